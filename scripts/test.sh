#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the core
# and module tests (also under AddressSanitizer and UndefinedBehaviorSanitizer),
# the command-line tool's tests, the Linux program's tests (Qt, offscreen),
# the Windows program's window tests (cross-built, under Wine on Xvfb) and the
# web page's tests (WebAssembly, in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core and module tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRELO_SANITIZE=ON -DTAVRELO_BENCH=OFF
cmake --build build-sanitize -j "$jobs" --target tavrelo_core_test_programs
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L core

echo "== Windows program"
scripts/test-windows.sh

echo "== web page"
TAVRELO_CLI=build/app/cli/tavrelo-cli TAVRELO_WEB_BUILD=build/app/web scripts/test-web.sh
