#!/usr/bin/env bash
# Installs what is needed, builds Tavrelo and starts the Linux program.
# (The Windows program: scripts/run-windows.sh starts it under Wine.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/qt/tavrelo
fi
echo "No display: starting Tavrelo on a virtual X display (xvfb-run)." >&2
exec xvfb-run -a ./build/app/qt/tavrelo
