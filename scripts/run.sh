#!/usr/bin/env bash
# Installs what is needed, builds Tavrelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
exec ./build/app/cli/tavrelo-cli list
