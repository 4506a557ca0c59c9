#!/usr/bin/env bash
# Draws the About picture and the program icon with ImageMagick, for both
# programs: about.bmp (434 x 348, 256 colours) and tavrelo.ico (eight sizes)
# for Windows; linux/about.png (and the same as plain pixels, linux/about.ppm),
# linux/tavrelo.png, linux/tavrelo-48.png for Linux. The files are committed;
# run this only to change them. Needs the DejaVu and WenQuanYi Micro Hei fonts
# (fonts-dejavu-core, fonts-wqy-microhei).
set -euo pipefail
cd "$(dirname "$0")"

sans=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
sans_bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mono=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
hei=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
for f in "$sans" "$sans_bold" "$mono" "$hei"; do
  [ -r "$f" ] || { echo "make-art.sh: missing font $f" >&2; exit 1; }
done

navy='#1d3557' teal='#2a9d8f' paper='#f7f9fc' ink='#1d2733' grey='#5b6675' code_bg='#e9eef5'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No timestamps or other varying chunks, so the same run gives the same bytes.
png_out=(-depth 8 -define png:exclude-chunks=date,time -strip)

# A chip seen from above: a body with four pins on each side, as the program's mark.
# $1 size in pixels, $2 body colour, $3 pin colour, $4 output file.
chip() {
  local s=$1 body=$2 pin=$3 out=$4
  local m=$((s / 5)) b=$((s - s / 5 - 1)) pw=$((s / 10 > 0 ? s / 10 : 1))
  local draw=()
  for i in 0 1 2 3; do
    local c=$((m + (b - m) * (2 * i + 1) / 8))
    draw+=(-draw "rectangle $((c - pw / 2)),0 $((c + (pw - 1) / 2)),$((m - 1))")
    draw+=(-draw "rectangle $((c - pw / 2)),$((b + 1)) $((c + (pw - 1) / 2)),$((s - 1))")
    draw+=(-draw "rectangle 0,$((c - pw / 2)) $((m - 1)),$((c + (pw - 1) / 2))")
    draw+=(-draw "rectangle $((b + 1)),$((c - pw / 2)) $((s - 1)),$((c + (pw - 1) / 2))")
  done
  convert -size "${s}x${s}" xc:none -fill "$pin" "${draw[@]}" \
    -fill "$body" -draw "roundrectangle $m,$m $b,$b $((s / 16 + 1)),$((s / 16 + 1))" \
    -fill white -font "$sans_bold" -pointsize $(((b - m) * 3 / 4)) -gravity center -annotate +0+0 'T' \
    "$out"
}

# ---- About picture ------------------------------------------------------------
chip 84 "$teal" '#c9d6e3' "$work/mark.png"
convert -size 434x348 "xc:$paper" \
  -fill "$navy" -draw 'rectangle 0,0 433,131' \
  -fill "$teal" -draw 'rectangle 0,132 433,135' \
  "$work/mark.png" -geometry +26+24 -composite \
  -fill white -font "$sans_bold" -pointsize 46 -annotate +128+78 'Tavrelo' \
  -fill '#c9d6e3' -font "$sans" -pointsize 14 -annotate +131+106 'STM8S library reference  ·  v1.0' \
  -fill "$ink" -font "$hei" -pointsize 19 -annotate +26+176 'STM8S 标准外设库函数参考与代码生成' \
  -fill "$grey" -font "$sans" -pointsize 12 -annotate +26+200 'Pick a function, pick its arguments, get a ready C call.' \
  -fill "$code_bg" -draw 'roundrectangle 26,220 407,282 6,6' \
  -fill "$teal" -draw 'rectangle 26,220 29,282' \
  -fill "$ink" -font "$mono" -pointsize 13 \
    -annotate +40+244 'CLK_HSECmd(ENABLE);' \
    -annotate +40+266 'CLK_ITConfig(CLK_IT_CSSD, DISABLE);' \
  -fill "$grey" -font "$hei" -pointsize 14 -annotate +26+318 '选择函数  →  选择参数  →  复制代码' \
  "$work/about.png"
convert "$work/about.png" -dither None -colors 256 -type Palette -depth 8 -compress None BMP3:about.bmp
convert "$work/about.png" -alpha off "${png_out[@]}" linux/about.png
# The Linux program's copy as plain pixels (binary PPM): shown with no decoding.
convert linux/about.png -depth 8 ppm:linux/about.ppm

# ---- icon: eight sizes in one group ---------------------------------------------
sizes=(16 20 24 32 40 48 64 256)
images=()
for s in "${sizes[@]}"; do
  chip "$s" "$navy" "$teal" "$work/icon-$s.png"
  images+=("$work/icon-$s.png")
done
convert "${images[@]}" tavrelo.ico

# ---- the Linux program's icons, for the window and the desktop's menus --------
chip 256 "$navy" "$teal" "$work/icon-linux.png"
convert "$work/icon-linux.png" "${png_out[@]}" linux/tavrelo.png
chip 48 "$navy" "$teal" "$work/icon-linux.png"
convert "$work/icon-linux.png" "${png_out[@]}" linux/tavrelo-48.png
