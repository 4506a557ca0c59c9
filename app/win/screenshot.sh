#!/usr/bin/env bash
# Takes the Windows program's pictures in docs/: tavrelo.exe under Wine on a
# virtual X display, in a Wine desktop window (which draws the frame and
# caption). Run after a cross build (scripts/test-windows.sh or
# scripts/run-windows.sh).
#   app/win/screenshot.sh clk-switch   the clock-switch panel (CLK entry 10)
#                                      open and its default snippet copied
#   app/win/screenshot.sh search       "timebase" typed in the search field,
#                                      the first hit opened
#   app/win/screenshot.sh search-task  "invert pin" typed in the search field,
#                                      the hit with the word that carried it
#   app/win/screenshot.sh frame-100-small, frame-100-max, frame-150-small,
#   frame-150-max                      GPIO_Init open, at 96 or 144 DPI, at
#                                      the smallest size or maximised
#   app/win/screenshot.sh can-filter, can-filter-150   CAN_FilterInit
#                                      open at 96 or 144 DPI: its long group
#                                      captions on two lines
#   app/win/screenshot.sh device-stm8s003   the tree as the 芯片 setting
#                                      STM8S003 offers it
#   app/win/screenshot.sh pick-several I2C_ITConfig as left with two
#                                      interrupts picked: the box shows
#                                      their texts, its tooltip the tokens
#   app/win/screenshot.sh read-in      a GPIO_Init call in the code pane,
#                                      selected and read in (Ctrl+Shift+V):
#                                      its panel with the values read
#   app/win/screenshot.sh clipboard-busy  clk-switch's Copy while another
#                                      program holds the clipboard (the
#                                      tests' clipboard_holder.exe): what
#                                      the user is told
# Each picture starts as a first run does: the prefix's kept pane, settings
# and window position are removed first. The click positions hold for the prefix's font substitute (WenQuanYi Micro
# Hei for 宋体) at 96 DPI on a 1024 x 768 desktop.
set -euo pipefail
cd "$(dirname "$0")/../.."
scene=${1:-clk-switch}
out=${2:-docs/windows-$scene.png}
. app/win/wine-session.sh
trap wine_session_stop EXIT
unset DISPLAY
wine_session_start "${TAVRELO_WIN_BUILD:-build-win}" run
wine reg delete 'HKCU\Software\Tavrelo' /f >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Tavrelo
desktop=1024x768
crop=(-crop 789x687+117+50 +repage)
dpi_keys=('HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts')
case "$scene" in
  frame-* | can-filter*)
    desktop=1920x1080
    crop=(-trim +repage)
    dpi=96
    case "$scene" in frame-150-* | can-filter-150) dpi=144 ;; esac
    for key in "${dpi_keys[@]}"; do wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1; done
    trap 'for key in "${dpi_keys[@]}"; do wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1; done; wine_session_stop' EXIT
    entry=GPIO:2
    case "$scene" in can-filter*) entry=CAN:3 ;; esac
    wine reg add 'HKCU\Software\Tavrelo' /v LastEntry /d "$entry" /f >/dev/null 2>&1
    case "$scene" in
      *-max) wine reg add 'HKCU\Software\Tavrelo' /v WindowMaximized /t REG_DWORD /d 1 /f >/dev/null 2>&1 ;;
    esac
    ;;
  device-stm8s003)
    wine reg add 'HKCU\Software\Tavrelo' /v Device /d STM8S003 /f >/dev/null 2>&1
    ;;
  pick-several)
    # The kept state is one multi-line REG_SZ, which `reg add` cannot write:
    # a .reg file holds it as UTF-16 bytes.
    reg_file=$(mktemp --suffix=.reg)
    python3 - "$reg_file" <<'PY'
import sys
state = "version=1\nentry=I2C:11\nvalues.I2C:11=classic\t1004=I2C_IT_ERR|I2C_IT_BUF\n"
data = (state + "\0").encode("utf-16-le")
with open(sys.argv[1], "w", encoding="utf-16") as reg:
    reg.write('Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Tavrelo]\r\n')
    reg.write('"State"=hex(1):' + ",".join(f"{b:02x}" for b in data) + "\r\n")
PY
    wine regedit /s "$(winepath -w "$reg_file")" >/dev/null 2>&1
    rm -f "$reg_file"
    ;;
  read-in)
    pane_folder="$WINEPREFIX/drive_c/users/root/AppData/Roaming/Tavrelo"
    mkdir -p "$pane_folder"
    printf '// LED on PB5\r\nGPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);\r\n' > "$pane_folder/pane.txt"
    ;;
esac
wine explorer /desktop=shot,$desktop "${TAVRELO_WIN_BUILD:-build-win}"/app/win/tavrelo.exe &
sleep 5
case "$scene" in
  frame-* | device-* | can-filter*) ;;
  pick-several)
    xdotool mousemove 480 216 sleep 1 mousemove 482 217   # rest on the box: its tooltip
    ;;
  clk-switch | clipboard-busy)
    if [ "$scene" = clipboard-busy ]; then
      wine "${TAVRELO_WIN_BUILD:-build-win}"/app/win/tests/clipboard_holder.exe shot-held shot-release 30000 &
      sleep 2
    fi
    xdotool mousemove 145 156 click 1   # expand 时钟管理; the tree scrolls it to the top
    sleep 1
    xdotool mousemove 220 300 click 1   # its tenth entry, 系统时钟切换配置
    sleep 1
    xdotool mousemove 826 470 click 1   # the panel's Copy
    ;;
  read-in)
    xdotool mousemove 420 600 click 1   # into the code pane
    xdotool key ctrl+Home ctrl+shift+End ctrl+shift+v
    ;;
  search | search-task)
    xdotool key ctrl+f
    if [ "$scene" = search ]; then xdotool type --delay 120 timebase; else xdotool type --delay 120 'invert pin'; fi
    sleep 1
    xdotool key Down                    # into the hits: the first opens
    ;;
  *) echo "unknown scene '$scene'" >&2; exit 2 ;;
esac
sleep 2
mkdir -p "$(dirname "$out")"
import -window root "${crop[@]}" "$out"
echo "wrote $out"
