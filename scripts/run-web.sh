#!/usr/bin/env bash
# Builds the web page with Emscripten (into build-web) and serves it on
# 127.0.0.1; prints the address. Ctrl+C stops the server.
#
#     scripts/run-web.sh [PORT]      (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVRELO_WEB_BUILD:-build-web}
port=${1:-8000}
scripts/install-deps.sh
app/web/build.sh "$build"
echo
echo "Tavrelo web page: http://127.0.0.1:$port/"
echo "(serving $build/wasm/site; Ctrl+C stops it)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$build/wasm/site" "$port"
