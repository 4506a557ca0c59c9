#!/usr/bin/env bash
# Reports, under the running Wine session: start-up time of tavrelo's main
# window against a minimal dialog program (wall clock per process, median of
# runs, and in-process time), the time per panel switch against replacing a
# minimal child dialog, and the size of tavrelo.exe. Figures, not a test.
set -euo pipefail
build=${1:-build-win}
bin=$build/app/win
runs=${TAVRELO_MEASURE_RUNS:-15}

median_wall_ms() {  # median wall-clock time of `runs` runs of the command, in ms
  local times=() t0 t1
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

wine "$bin/measure/tavrelo_measure.exe" >/dev/null  # warm the caches once
wine "$bin/measure/minimal_dialog.exe" >/dev/null
tav=$(median_wall_ms wine "$bin/measure/tavrelo_measure.exe")
min=$(median_wall_ms wine "$bin/measure/minimal_dialog.exe")
echo "start-up, wall clock per process (median of $runs): tavrelo $tav ms, minimal dialog $min ms," \
  "ratio $(awk -v a="$tav" -v b="$min" 'BEGIN {printf "%.2f", a/b}')"
wine "$bin/measure/tavrelo_measure.exe"
wine "$bin/measure/minimal_dialog.exe"
wine "$bin/measure/tavrelo_measure.exe" switch
wine "$bin/measure/minimal_dialog.exe" switch
echo "size: tavrelo.exe $(stat -c %s "$bin/tavrelo.exe") bytes (stripped, static runtime);" \
  "minimal_dialog.exe $(stat -c %s "$bin/measure/minimal_dialog.exe") bytes (not stripped)"
echo "imports of tavrelo.exe: $(x86_64-w64-mingw32-objdump -p "$bin/tavrelo.exe" | awk '/DLL Name/ {print $3}' | sort -u | tr '\n' ' ')"
