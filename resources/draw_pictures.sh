#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. The PNG files it writes are
# committed; run it again only after changing a picture here.
#   resistor.png       300 x 70, the drawn resistor under the band controls
#   about_logo.png     150 x 60, the word "Quillora" and a small resistor
#   about_picture.png  120 x 120, a wheel of the twelve band colours
#   chip.png           120 x 50, a surface-mount chip resistor seen from above
# and each of them again at twice the resolution (resistor@2x.png 600 x 140,
# about_logo@2x.png 300 x 120, about_picture@2x.png 240 x 240, chip@2x.png
# 240 x 100), which Qt shows
# on a screen of device pixel ratio 2 in the same logical size.
# icon.svg is written by hand and is not generated here (packaging/ turns it
# into the desktop's PNG icons).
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

# The resistor at 2x. The softened rows above stand for a lead 4 pixels thick
# centred on row 32 (from 30.5 to 34.5); at twice the resolution that
# lead covers rows 61 to 68 whole and needs no softened row. The body keeps its
# one-pixel outline, two device pixels wide.
convert -size 600x140 "xc:$blue" +antialias \
    -fill 'rgb(213,213,227)' -draw 'rectangle 0,61 599,68' \
    -fill 'rgb(128,128,128)' -draw 'rectangle 98,4 501,127' \
    -fill 'rgb(247,219,247)' -draw 'rectangle 100,6 499,125' \
    "${png_options[@]}" "$(save resistor@2x.png)"

# The logo and the picture are drawn once per scale. At scale 2 every drawing
# command goes through "translate 0.5,0.5 scale 2,2": ImageMagick's whole
# numbers are pixel centres, and pixel x's centre at scale 1 lies on 2x + 0.5
# at scale 2. Stroke widths scale with it; the text's size is given apart.
transform() { [ "$1" = 1 ] && echo "" || echo "translate 0.5,0.5 scale $1,$1 "; }

# The logo: a small resistor with brown, black, red and gold bands above the
# program's name in white.
draw_logo() {
    local s=$1 t
    t=$(transform "$s")
    convert -size $((150 * s))x$((60 * s)) "xc:$blue" \
        -fill 'rgb(213,213,227)' -draw "${t}rectangle 30,12 120,14" \
        -fill 'rgb(247,219,247)' -stroke 'rgb(128,128,128)' -draw "${t}roundrectangle 52,5 98,21 5,5" \
        -stroke none \
        -fill 'rgb(192,96,0)' -draw "${t}rectangle 60,6 63,20" \
        -fill 'rgb(0,0,0)' -draw "${t}rectangle 67,6 70,20" \
        -fill 'rgb(255,0,0)' -draw "${t}rectangle 74,6 77,20" \
        -fill 'rgb(255,255,0)' -draw "${t}rectangle 87,6 90,20" \
        -font "$font" -pointsize $((22 * s)) -fill white -gravity south -annotate +0+$((4 * s)) 'Quillora' \
        "${png_options[@]}" "$(save "$2")"
}
draw_logo 1 about_logo.png
draw_logo 2 about_logo@2x.png

# The picture: twelve slices of 30 degrees, one per band colour in palette
# order, clockwise from the top, around a white hub.
colours=('rgb(236,236,236)' 'rgb(255,255,0)' 'rgb(0,0,0)' 'rgb(192,96,0)'
         'rgb(255,0,0)' 'rgb(255,128,0)' 'rgb(216,216,0)' 'rgb(128,224,0)'
         'rgb(0,0,255)' 'rgb(144,0,255)' 'rgb(128,128,128)' 'rgb(255,255,255)')
draw_picture() {
    local s=$1 t i x1 y1 x2 y2
    t=$(transform "$s")
    local slices=()
    for i in "${!colours[@]}"; do
        # Corner points of slice i on a circle of radius 56 around (60,60).
        read -r x1 y1 x2 y2 < <(awk -v i="$i" 'BEGIN {
            pi = atan2(0, -1); a = (i * 30 - 90) * pi / 180; b = ((i + 1) * 30 - 90) * pi / 180
            printf "%.3f %.3f %.3f %.3f\n", 60 + 56 * cos(a), 60 + 56 * sin(a), 60 + 56 * cos(b), 60 + 56 * sin(b) }')
        slices+=(-fill "${colours[$i]}" -draw "${t}path 'M 60,60 L $x1,$y1 A 56,56 0 0,1 $x2,$y2 Z'")
    done
    convert -size $((120 * s))x$((120 * s)) "xc:$blue" \
        "${slices[@]}" \
        -fill none -stroke 'rgb(128,128,128)' -strokewidth 1 -draw "${t}circle 60,60 60,4" \
        -fill white -draw "${t}circle 60,60 60,42" \
        -stroke none -fill 'rgb(0,136,255)' -draw "${t}circle 60,60 60,50" \
        "${png_options[@]}" "$(save "$2")"
}
draw_picture 1 about_picture.png
draw_picture 2 about_picture@2x.png

# The chip: two tinned end caps under a dark body, on which the page lays
# its marking box (its background the body's colour, 34,34,38, from x 19 to
# 100 and y 4 to 45). Rectangles only, without antialiasing: at scale 2 the
# pixels a..c of scale 1 are 2a..2c+1.
draw_chip() {
    local s=$1
    r() { echo "rectangle $(( $1 * s )),$(( $2 * s )) $(( ($3 + 1) * s - 1 )),$(( ($4 + 1) * s - 1 ))"; }
    convert -size $((120 * s))x$((50 * s)) "xc:$blue" +antialias \
        -fill 'rgb(128,128,128)' -draw "$(r 2 6 25 43)" -draw "$(r 94 6 117 43)" \
        -fill 'rgb(200,200,208)' -draw "$(r 3 7 24 42)" -draw "$(r 95 7 116 42)" \
        -fill 'rgb(16,16,18)' -draw "$(r 18 3 101 46)" \
        -fill 'rgb(34,34,38)' -draw "$(r 19 4 100 45)" \
        "${png_options[@]}" "$(save "$2")"
}
draw_chip 1 chip.png
draw_chip 2 chip@2x.png
