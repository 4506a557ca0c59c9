#!/usr/bin/env bash
# Cross-builds tavrelo.exe with MinGW-w64 into build-win and starts it under
# Wine: on your display, or on a virtual one (Xvfb) when DISPLAY is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVRELO_WIN_BUILD:-build-win}
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target tavrelo

. app/win/wine-session.sh
trap wine_session_stop EXIT
trap 'exit 130' INT TERM
had_display=${DISPLAY:-}
wine_session_start "$build" run
[ -n "$had_display" ] || echo "No DISPLAY: tavrelo.exe runs on the virtual display $DISPLAY; Ctrl+C ends it."
wine "$build/app/win/tavrelo.exe" &
wait $!
