# Sourced by scripts/test-windows.sh and scripts/run-windows.sh: a Wine prefix
# inside the build folder, Chinese fonts for it, and an X display when needed.
#
#   wine_session_start BUILD_DIR [tests|run]   prepare, start wineserver (and Xvfb)
#   wine_session_stop                          stop wineserver and our Xvfb
#
# Chinese: the dialogs ask for 宋体, which Wine does not have; a font
# substitute in the prefix maps it to WenQuanYi Micro Hei (fonts-wqy-microhei).

wine_session_xvfb_pid=

wine_session_start() {
  local build_dir=$1 mode=${2:-tests}
  export WINEPREFIX="$(cd "$build_dir" && pwd)/wine-prefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts
  local own_display=no
  if [ "$mode" = tests ] || [ -z "${DISPLAY:-}" ]; then
    wine_session_start_xvfb
    own_display=yes
  fi
  mkdir -p "$WINEPREFIX"
  # A persistent server: otherwise each Wine program waits for its helpers to exit.
  wineserver -p
  wineboot -i >/dev/null 2>&1
  # Wine's own fonts (fonts-wine), which this Wine does not find where the
  # package puts them: Marlett draws the caption buttons, Tahoma the menus
  # and the status bar, as on Windows.
  local font
  for font in /usr/share/wine/fonts/*; do
    [ -e "$font" ] && [ ! -e "$WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ] &&
      ln -s "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
  if [ ! -e "$WINEPREFIX/.tavrelo-fonts" ]; then
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v 宋体 /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v SimSun /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
    touch "$WINEPREFIX/.tavrelo-fonts"
  fi
  # A crash prints its backtrace and ends the program, rather than waiting
  # for a click on Wine's crash dialog.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  # Our Xvfb has no window manager: unmanaged windows spare Wine its two-second
  # wait for one each time a window is hidden. A user's own desktop keeps managing them.
  local x11='HKCU\Software\Wine\X11 Driver'
  if [ "$own_display" = yes ]; then
    wine reg add "$x11" /v Managed /d N /f >/dev/null 2>&1
  else
    wine reg delete "$x11" /v Managed /f >/dev/null 2>&1 || true
  fi
}

# Starts Xvfb on the first free display from :97 and exports DISPLAY.
wine_session_start_xvfb() {
  local n=97
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  wine_session_xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
  done
  export DISPLAY=":$n"
}

wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$wine_session_xvfb_pid" ]; then
    kill "$wine_session_xvfb_pid" 2>/dev/null || true
    wait "$wine_session_xvfb_pid" 2>/dev/null || true
    wine_session_xvfb_pid=
  fi
}
