#!/usr/bin/env bash
# Builds the web page with Emscripten (into build-web) and runs its tests:
# the scripts type-checked, the WebAssembly interface under node against
# `tavrelo-cli export`, then the page in headless Chromium (every entry
# against `tavrelo-cli snippet`, the session's behaviour cases, damaged kept
# state, keys, themes and accessible names).
# TAVRELO_CLI names a tavrelo-cli already built; without it one is built in
# build-web/native. TAVRELO_WEB_BUILD=build/app/web reuses the page that the
# main build made (there it lives in build/app/web/wasm/site). With --measure, also the size and speed benchmark; with
# --screenshots, also the pictures of the page in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVRELO_WEB_BUILD:-build-web}
measure=no screenshots=no
for arg in "$@"; do
  case $arg in
    --measure) measure=yes ;;
    --screenshots) screenshots=yes ;;
    *) echo "usage: scripts/test-web.sh [--measure] [--screenshots]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh

echo "== the page's scripts type-checked (tsc --checkJs, their JSDoc types)"
tsc -p app/web/page/tsconfig.json

echo "== web page (Emscripten) in $build"
app/web/build.sh "$build"

cli=${TAVRELO_CLI:-}
if [ -z "$cli" ]; then
  echo "== tavrelo-cli for the comparisons, in $build/native"
  cmake -S . -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAVRELO_TESTS=OFF -DTAVRELO_BENCH=OFF -DTAVRELO_WEB=OFF >/dev/null
  cmake --build "$build/native" --target tavrelo-cli
  cli=$build/native/app/cli/tavrelo-cli
fi

echo "== interface under node against tavrelo-cli export"
node app/web/tests/export_check.js "$build/wasm" "$cli"

echo "== the page in headless Chromium"
/usr/bin/python3 app/web/tests/browser_test.py "$build/wasm/site" "$cli"
echo "== the session's behaviour cases through the page's widgets, in headless Chromium"
c++ -std=c++20 -Werror=switch -I. -o "$build/session-cases" app/web/tests/session_cases_json.cpp
"$build/session-cases" > "$build/session-cases.json"
/usr/bin/python3 app/web/tests/session_test.py "$build/wasm/site" "$build/session-cases.json"
echo "== kept code and settings against damage, in headless Chromium"
/usr/bin/python3 app/web/tests/keeping_test.py "$build/wasm/site" "$cli"
echo "== themes, keys, status texts, names and focus, in headless Chromium"
/usr/bin/python3 app/web/tests/access_test.py "$build/wasm/site"

if [ "$measure" = yes ]; then
  echo "== size and speed against a trivial page"
  /usr/bin/python3 app/web/tests/benchmark.py "$build/wasm/site"
fi
if [ "$screenshots" = yes ]; then
  echo "== screenshots in docs/"
  /usr/bin/python3 app/web/tests/screenshots.py "$build/wasm/site" docs
fi
