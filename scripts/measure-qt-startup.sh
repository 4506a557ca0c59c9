#!/usr/bin/env bash
# Start-up of the Linux program, from launch to its main window shown with the
# tree filled and painted, against a minimal Qt window of the same size (a
# tree of 530 items and a text pane), run side by side: in each round both
# alternate (after one warm-up run each) and the round prints their medians
# and the ratio. Both programs end as soon as their window is painted.
# Offscreen unless QT_QPA_PLATFORM says otherwise.
#
# Times swing with the load of a shared machine. Beside the ratio of the
# medians each round prints the median of the run-by-run ratios (a start and
# the yardstick's next to it meet the same load) and the ratio of the fastest
# runs, both steadier under load. The instructions each start executes do not
# swing at all, so where valgrind is installed the script also counts them
# (one start of each) and prints their ratio.
#
#     scripts/measure-qt-startup.sh [BUILD_DIR] [RUNS] [ROUNDS]     (defaults: build 30 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
rounds=${3:-3}

cmake --build "$build" --target tavrelo-qt-startup qt-minimal-window >/dev/null
tavrelo=$build/app/qt/tavrelo-qt-startup
minimal=$build/app/qt/qt-minimal-window

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_RUNTIME_DIR=$work/runtime  # private to the user, as Qt wants it
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# Wall time of one run in microseconds; tavrelo gets an empty folder for its
# kept state each time, made before the clock starts and removed after it.
run_once() {
  local state=$work/state start end
  mkdir "$state"
  start=${EPOCHREALTIME/./}
  if [[ $1 == "$tavrelo" ]]; then "$1" "$state" >/dev/null 2>&1; else "$1" >/dev/null 2>&1; fi
  end=${EPOCHREALTIME/./}
  rm -rf "$state"
  echo $((end - start))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "start-up to a shown, filled, painted window ($QT_QPA_PLATFORM; median of $runs runs each, side by side)"
run_once "$tavrelo" >/dev/null
run_once "$minimal" >/dev/null
for ((round = 1; round <= rounds; round++)); do
  tavrelo_times=() minimal_times=()
  for ((i = 0; i < runs; i++)); do
    tavrelo_times+=("$(run_once "$tavrelo")")
    minimal_times+=("$(run_once "$minimal")")
  done
  t=$(printf '%s\n' "${tavrelo_times[@]}" | median)
  m=$(printf '%s\n' "${minimal_times[@]}" | median)
  pairwise=$(for ((i = 0; i < runs; i++)); do echo "${tavrelo_times[i]} ${minimal_times[i]}"; done |
    awk '{ print $1 / $2 }' | median)
  fastest_t=$(printf '%s\n' "${tavrelo_times[@]}" | sort -n | head -1)
  fastest_m=$(printf '%s\n' "${minimal_times[@]}" | sort -n | head -1)
  awk -v r="$round" -v t="$t" -v m="$m" -v p="$pairwise" -v ft="$fastest_t" -v fm="$fastest_m" 'BEGIN {
    printf "  round %d: tavrelo %6.1f ms, minimal Qt window %6.1f ms, ratio %.2f (run by run %.2f, fastest %.2f)\n",
      r, t / 1000, m / 1000, t / m, p, ft / fm }'
done

if command -v valgrind >/dev/null; then
  instructions() {
    local out=$work/callgrind
    mkdir -p "$work/state"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    rm -rf "$work/state"
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
  }
  t=$(instructions "$tavrelo" "$work/state")
  m=$(instructions "$minimal")
  awk -v t="$t" -v m="$m" 'BEGIN {
    printf "  instructions: tavrelo %.1f M, minimal Qt window %.1f M, ratio %.2f\n", t / 1e6, m / 1e6, t / m }'
fi
