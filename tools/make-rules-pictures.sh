#!/bin/bash
# Regenerates resources/rules/page1.bmp .. page9.bmp, the rules-page pictures (8-bit RLE bitmaps).
#   tools/make-rules-pictures.sh [--preview DIR]
# Needs g++, ImageMagick and fonts-liberation2. With --preview, also writes DIR/previewN.png: each picture
# with the page texts of resources/rules.lit laid over it, scaled to the 800 x 600 window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fonts=/usr/share/fonts/truetype/liberation2
preview=""
if [ "${1:-}" = "--preview" ]; then preview=${2:?preview directory}; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra -Werror -o "$work/rulespictures" "$root/tools/rulespictures.cpp"
if [ -n "$preview" ]; then
  "$work/rulespictures" "$work" "$fonts" "$root/resources/rules.lit"
else
  "$work/rulespictures" "$work" "$fonts"
fi
mkdir -p "$root/resources/rules"
for p in 1 2 3 4 5 6 7 8 9; do
  # Few flat colours without dithering keep the runs long; RLE8 needs 8 bits per pixel.
  convert -size 2364x1771 "mvg:$work/page$p.mvg" +dither -colors 96 -type Palette -compress RLE \
          "BMP3:$root/resources/rules/page$p.bmp"
  if [ -n "$preview" ]; then
    mkdir -p "$preview"
    convert -size 2364x1771 "mvg:$work/preview$p.mvg" -resize 800x600\! "$preview/preview$p.png"
  fi
done
ls -l "$root/resources/rules"
