#!/usr/bin/env bash
# Cross-builds tavrelo.exe and its window tests with MinGW-w64 into build-win
# and runs the tests under Wine, on a virtual X display of their own (Xvfb).
# The Wine prefix lives in build-win/wine-prefix. With --measure, also times
# start-up and panel switches against a minimal dialog program; with --soak,
# also runs the soak (10,000 panel switches, tavrelo beside a bare program;
# --soak=N for N switches), which takes a while and prints figures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVRELO_WIN_BUILD:-build-win}
measure=no
soak=
case "${1:-}" in
  --measure) measure=yes ;;
  --soak) soak=10000 ;;
  --soak=*) soak=${1#--soak=} ;;
esac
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
if [ -n "$soak" ]; then
  echo "== soak: $soak panel switches"
  app/win/soak/soak.sh "$build" "$soak"
fi
