#!/usr/bin/env bash
# Builds the web page with Emscripten into BUILD_DIR/site (default build-web).
#
#     app/web/build.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-web}
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser needs acorn from there
if [ ! -f "$build/wasm/build.ninja" ]; then
  emcmake cmake -S app/web/wasm -B "$build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build/wasm"
