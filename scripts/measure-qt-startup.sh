#!/usr/bin/env bash
# Start-up of the Linux program, from launch to its main window shown with the
# tree filled and painted, against a minimal Qt window of the same size, run
# side by side (alternating, after one warm-up run each) and printed as medians
# and their ratio. Offscreen unless QT_QPA_PLATFORM says otherwise.
#
#     scripts/measure-qt-startup.sh [BUILD_DIR] [RUNS]     (defaults: build 30)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}

cmake --build "$build" --target tavrelo-qt-startup qt-minimal-window >/dev/null
tavrelo=$build/app/qt/tavrelo-qt-startup
minimal=$build/app/qt/qt-minimal-window

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
XDG_RUNTIME_DIR=$(mktemp -d)  # private to the user, as Qt wants it
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Wall time of one run in microseconds.
run_once() {
  local start=${EPOCHREALTIME/./} end
  "$1" >/dev/null 2>&1
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

run_once "$tavrelo" >/dev/null
run_once "$minimal" >/dev/null
tavrelo_times=() minimal_times=()
for ((i = 0; i < runs; i++)); do
  tavrelo_times+=("$(run_once "$tavrelo")")
  minimal_times+=("$(run_once "$minimal")")
done

t=$(printf '%s\n' "${tavrelo_times[@]}" | median)
m=$(printf '%s\n' "${minimal_times[@]}" | median)
awk -v t="$t" -v m="$m" -v n="$runs" -v p="$QT_QPA_PLATFORM" 'BEGIN {
  printf "start-up to a shown, filled window (%s, median of %d runs)\n", p, n
  printf "  tavrelo               %7.1f ms\n", t / 1000
  printf "  minimal Qt window     %7.1f ms\n", m / 1000
  printf "  ratio                 %7.2f\n", t / m
}'
