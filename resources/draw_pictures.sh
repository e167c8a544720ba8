#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. The PNG files it writes are
# committed; run it again only after changing a picture here.
#   resistor.png       300 x 70, the drawn resistor under the band controls
#   about_logo.png     150 x 60, the word "Quillora" and a small resistor
#   about_picture.png  120 x 120, a wheel of the twelve band colours
# icon.svg is written by hand and is not generated here.
set -euo pipefail
cd "$(dirname "$0")"

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
blue='rgb(0,136,255)'  # the windows' background colour

# Truecolour PNG without time stamps, so that a redraw gives the same bytes.
save() { echo "PNG24:$1"; }
png_options=(-strip -define png:exclude-chunks=date,time)

# The resistor: every pixel matters (the band controls sit on the body and the
# tests read pixels), so it is drawn without antialiasing.
# Lead rows 30 and 34 are halfway between the lead grey (213,213,227) and the
# background (0,136,255), rounded half up.
convert -size 300x70 "xc:$blue" +antialias \
    -fill 'rgb(107,175,241)' -draw 'rectangle 0,30 299,34' \
    -fill 'rgb(213,213,227)' -draw 'rectangle 0,31 299,33' \
    -fill 'rgb(128,128,128)' -draw 'rectangle 49,2 250,63' \
    -fill 'rgb(247,219,247)' -draw 'rectangle 50,3 249,62' \
    "${png_options[@]}" "$(save resistor.png)"

# The logo: a small resistor with brown, black, red and gold bands above the
# program's name in white.
convert -size 150x60 "xc:$blue" \
    -fill 'rgb(213,213,227)' -draw 'rectangle 30,12 120,14' \
    -fill 'rgb(247,219,247)' -stroke 'rgb(128,128,128)' -draw 'roundrectangle 52,5 98,21 5,5' \
    -stroke none \
    -fill 'rgb(192,96,0)' -draw 'rectangle 60,6 63,20' \
    -fill 'rgb(0,0,0)' -draw 'rectangle 67,6 70,20' \
    -fill 'rgb(255,0,0)' -draw 'rectangle 74,6 77,20' \
    -fill 'rgb(255,255,0)' -draw 'rectangle 87,6 90,20' \
    -font "$font" -pointsize 22 -fill white -gravity south -annotate +0+4 'Quillora' \
    "${png_options[@]}" "$(save about_logo.png)"

# The picture: twelve slices of 30 degrees, one per band colour in palette
# order, clockwise from the top, around a white hub.
colours=('rgb(236,236,236)' 'rgb(255,255,0)' 'rgb(0,0,0)' 'rgb(192,96,0)'
         'rgb(255,0,0)' 'rgb(255,128,0)' 'rgb(216,216,0)' 'rgb(128,224,0)'
         'rgb(0,0,255)' 'rgb(144,0,255)' 'rgb(128,128,128)' 'rgb(255,255,255)')
slices=()
for i in "${!colours[@]}"; do
    # Corner points of slice i on a circle of radius 56 around (60,60).
    read -r x1 y1 x2 y2 < <(awk -v i="$i" 'BEGIN {
        pi = atan2(0, -1); a = (i * 30 - 90) * pi / 180; b = ((i + 1) * 30 - 90) * pi / 180
        printf "%.3f %.3f %.3f %.3f\n", 60 + 56 * cos(a), 60 + 56 * sin(a), 60 + 56 * cos(b), 60 + 56 * sin(b) }')
    slices+=(-fill "${colours[$i]}" -draw "path 'M 60,60 L $x1,$y1 A 56,56 0 0,1 $x2,$y2 Z'")
done
convert -size 120x120 "xc:$blue" \
    "${slices[@]}" \
    -fill none -stroke 'rgb(128,128,128)' -strokewidth 1 -draw 'circle 60,60 60,4' \
    -fill white -draw 'circle 60,60 60,42' \
    -stroke none -fill 'rgb(0,136,255)' -draw 'circle 60,60 60,50' \
    "${png_options[@]}" "$(save about_picture.png)"
