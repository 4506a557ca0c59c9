#!/usr/bin/env bash
# Cross-builds tavrelo.exe and its window tests with MinGW-w64 into build-win
# and runs the tests under Wine, on a virtual X display of their own (Xvfb).
# The Wine prefix lives in build-win/wine-prefix. With --measure, also times
# start-up and panel switches against a minimal dialog program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVRELO_WIN_BUILD:-build-win}
measure=no
[ "${1:-}" = --measure ] && measure=yes
scripts/install-deps.sh

echo "== cross build (MinGW-w64) in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"

echo "== window tests under Wine"
. app/win/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$build" tests
ctest --test-dir "$build/app/win" --output-on-failure

if [ "$measure" = yes ]; then
  echo "== measuring run"
  app/win/measure/measure.sh "$build"
fi
