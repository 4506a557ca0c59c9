#!/usr/bin/env bash
# Runs a window test program under Wine at another DPI (LogPixels), then puts
# the default back, so the tests after it run at 96 DPI again.
#   at_dpi.sh DPI PROGRAM [ARGS...]
set -u
dpi=$1
shift
keys=('HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts')
restore() {
  for key in "${keys[@]}"; do wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1; done
}
trap restore EXIT
for key in "${keys[@]}"; do wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1; done
wine "$@"
