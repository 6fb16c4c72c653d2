#!/usr/bin/env bash
# How the photographs with an Exif turn were made (ImageMagick and exiftool, Debian's
# imagemagick and libimage-exiftool-perl): a 64 x 40 picture with a red block at its top left
# and a blue one at its bottom right, then the same bytes with the orientation a camera writes
# when it was held turned: 3 (upside down), 6 (a quarter clockwise, big-endian Exif) and 8 (a
# quarter anticlockwise, little-endian Exif). Run in this folder to make them again.
set -euo pipefail
convert -size 64x40 xc:white -fill "#d01010" -draw "rectangle 0,0 15,9" -fill "#1010d0" -draw "rectangle 48,30 63,39" \
    -quality 95 -strip upright.jpg
for o in 3 6 8; do cp upright.jpg turned-$o.jpg; done
exiftool -q -overwrite_original -n -Orientation=3 turned-3.jpg
exiftool -q -overwrite_original -n -Orientation=6 turned-6.jpg
exiftool -q -overwrite_original -n -ExifByteOrder=II -Orientation=8 turned-8.jpg
