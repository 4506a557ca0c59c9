#!/usr/bin/env bash
# Takes docs/windows-clk-switch.png: tavrelo.exe under Wine on a virtual X
# display, in a Wine desktop window (which draws the frame and caption), with
# the clock-switch panel (CLK entry 10) open and its default snippet copied.
# Run after a cross build (scripts/test-windows.sh or scripts/run-windows.sh).
# The click positions hold for the prefix's font substitute (WenQuanYi Micro
# Hei for 宋体) at 96 DPI on a 1024 x 768 desktop.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-docs/windows-clk-switch.png}
. app/win/wine-session.sh
trap wine_session_stop EXIT
unset DISPLAY
wine_session_start "${TAVRELO_WIN_BUILD:-build-win}" run
wine explorer /desktop=shot,1024x768 "${TAVRELO_WIN_BUILD:-build-win}"/app/win/tavrelo.exe &
sleep 5
xdotool mousemove 144 119 click 1   # expand 时钟管理; the tree scrolls it to the top
sleep 1
xdotool mousemove 220 263 click 1   # its tenth entry, 系统时钟切换配置
sleep 1
xdotool mousemove 827 463 click 1   # the panel's Copy
sleep 2
mkdir -p "$(dirname "$out")"
import -window root -crop 786x643+118+62 +repage "$out"
echo "wrote $out"
