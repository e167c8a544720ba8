# Installs the Debian packages that building, running and testing Quillora
# need, and only those that are missing. Sourced by ./run and ./test.

build_packages=(cmake ninja-build ccache g++ clang-format clang libclang-rt-14-dev libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev libfontconfig-dev qt6-translations-l10n)
run_packages=(fonts-wqy-microhei)
test_packages=(xvfb xauth openbox xdotool xclip imagemagick poppler-utils dbus x11-utils valgrind desktop-file-utils appstream python3-pyatspi at-spi2-core
               qt6-wayland sway grim qt6-gtk-platformtheme gnome-themes-extra orca python3-gi gir1.2-atspi-2.0)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
