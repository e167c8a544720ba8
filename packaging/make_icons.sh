#!/usr/bin/env bash
# Renders the desktop icons from resources/icon.svg with rsvg-convert (Debian
# package librsvg2-bin), one square PNG per size that the desktop's hicolor
# theme asks for. The PNG files it writes are committed; run it again only
# after changing the icon.
set -euo pipefail
cd "$(dirname "$0")"

command -v rsvg-convert >/dev/null || { echo "make_icons.sh needs rsvg-convert: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png ../resources/icon.svg --output "icons/${size}x${size}.png"
done
