#!/usr/bin/env bash
# Reports, under the running Wine session: start-up time of tavrelo's main
# window against a minimal dialog program and against the bare window (the
# main window's resource with no program behind it), the time per panel
# switch against replacing a minimal child dialog, and the size of
# tavrelo.exe. Figures, not a test.
#
# Start-up is timed in rounds, each running the three programs once in turn,
# so that a machine that slows down or speeds up meanwhile weighs on all
# three alike; the medians are compared. Per process: from the shell's
# launch to the painted window (what a user waits for), from process creation
# to the painted window (the program's own account), and from launch to exit.
#
# Everything Wine runs here is held to one CPU (TAVRELO_MEASURE_CPU, 0 by
# default; empty: not held). On a virtual machine, a Wine program and its
# server on two CPUs wait for each other's wake-up at every window call, a
# call Windows makes in its kernel: not held, this machine's figures swing
# several-fold from hour to hour, and most for the program with the most
# window calls; held, they hold still.
set -euo pipefail
build=${1:-build-win}
bin=$build/app/win
runs=${TAVRELO_MEASURE_RUNS:-21}
cpu=${TAVRELO_MEASURE_CPU-0}

wine() { if [ -n "$cpu" ]; then taskset -c "$cpu" wine "$@"; else command wine "$@"; fi; }  # taskset runs the program, not this
if [ -n "$cpu" ]; then
  wineserver -k || true
  wineserver -w
  xvfb=$(pgrep -f "^Xvfb ${DISPLAY:-none} " || true)
  [ -z "$xvfb" ] || taskset -a -p -c "$cpu" "$xvfb" >/dev/null
  taskset -c "$cpu" wineserver -p >/dev/null 2>&1  # a server that lives on: not on our output
  taskset -c "$cpu" wineboot >/dev/null 2>&1  # Wine's services start now, not inside a timed run
  echo "held to CPU $cpu: the Wine server, the X server and every program"
fi
# Each run of tavrelo starts as a first run does: nothing kept in the prefix.
wine reg delete 'HKCU\Software\Tavrelo' /f >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Tavrelo
programs=("$bin/measure/tavrelo_measure.exe" "$bin/measure/minimal_dialog.exe" "$bin/measure/bare_window.exe")
names=(tavrelo minimal bare)

median() { printf '%s\n' "$@" | sort -n | awk -v f="${precision:-%.1f}" '{a[NR]=$1} END {printf f, a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

for program in "${programs[@]}"; do wine "$program" >/dev/null; done  # warm the caches once
declare -A painted wall own window
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    t0=$(date +%s%N)
    line=$(wine "${programs[$i]}")
    t1=$(date +%s%N)
    at=$(grep -o 'painted at [0-9]*' <<<"$line" | cut -d' ' -f3)
    painted[$i]+="$(awk -v d=$((at - t0 / 1000)) 'BEGIN {printf "%.1f", d / 1e3}') "
    wall[$i]+="$(awk -v d=$((t1 - t0)) 'BEGIN {printf "%.1f", d / 1e6}') "
    own[$i]+="$(grep -o '[0-9.]* ms from' <<<"$line" | cut -d' ' -f1) "
    window[$i]+="$(grep -o 'alone [0-9.]*' <<<"$line" | cut -d' ' -f2) "
  done
done
declare -A m
for i in "${!programs[@]}"; do
  # shellcheck disable=SC2086  # the lists split on purpose
  m[painted$i]=$(median ${painted[$i]}) m[own$i]=$(median ${own[$i]}) m[window$i]=$(median ${window[$i]}) m[wall$i]=$(median ${wall[$i]})
  echo "start-up of ${names[$i]} (median of $runs rounds): launch to painted ${m[painted$i]} ms," \
    "process creation to painted ${m[own$i]} ms, window alone ${m[window$i]} ms, launch to exit ${m[wall$i]} ms"
done
ratios() {
  echo "ratio $3: launch to painted $(ratio "${m[painted$1]}" "${m[painted$2]}")," \
    "process creation to painted $(ratio "${m[own$1]}" "${m[own$2]}"), launch to exit $(ratio "${m[wall$1]}" "${m[wall$2]}")"
}
ratios 0 1 "tavrelo / minimal dialog"
ratios 2 1 "bare window / minimal dialog"
ratios 0 2 "tavrelo / bare window"
# Panel switches in rounds too, tavrelo's walk over every entry and the
# minimal child-dialog swap in turn; each round's ratios, then the medians'.
switch_rounds=${TAVRELO_MEASURE_SWITCH_ROUNDS:-5}
figure() { grep "^$1:" <<<"$2" | grep -o "$3 [0-9.]* ms" | cut -d' ' -f2; }
declare -A sw
for round in $(seq "$switch_rounds"); do
  ours=$(wine "$bin/measure/tavrelo_measure.exe" switch)
  yard=$(wine "$bin/measure/minimal_dialog.exe" switch)
  printf '%s\n%s\n' "$ours" "$yard"
  line="round $round, tavrelo / child-dialog swap:"
  for what in median 95th max; do
    for pass in "tavrelo panel switch, first pass" "tavrelo panel switch"; do
      sw["$pass $what"]+="$(figure "$pass" "$ours" "$what") "
    done
    sw["minimal $what"]+="$(figure "minimal child-dialog switch" "$yard" "$what") "
    line+=" $what $(ratio "$(figure "tavrelo panel switch" "$ours" "$what")" "$(figure "minimal child-dialog switch" "$yard" "$what")"),"
  done
  echo "${line%,}"
done
for pass in "tavrelo panel switch, first pass" "tavrelo panel switch"; do
  line="$pass over $switch_rounds rounds (median of the rounds):"
  for what in median 95th max; do
    # shellcheck disable=SC2086  # the lists split on purpose
    ours=$(precision=%.3f median ${sw["$pass $what"]}) yard=$(precision=%.3f median ${sw["minimal $what"]})
    line+=" $what $ours ms against $yard ms, ratio $(ratio "$ours" "$yard");"
  done
  echo "${line%;}"
done
echo "size: tavrelo.exe $(stat -c %s "$bin/tavrelo.exe") bytes (stripped, static runtime);" \
  "minimal_dialog.exe $(stat -c %s "$bin/measure/minimal_dialog.exe") bytes (not stripped)"
echo "imports of tavrelo.exe: $(x86_64-w64-mingw32-objdump -p "$bin/tavrelo.exe" | awk '/DLL Name/ {print $3}' | sort -u | tr '\n' ' ')"
