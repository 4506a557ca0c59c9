#!/usr/bin/env bash
# Start-up of the command-line tool beside a C hello-world program, measured
# side by side in each round (ratios hold better than times on a loaded
# machine): the mean wall time of N starts of each, their ratios, and the
# peak memory of one start of each (with GNU time) and its ratio.
# Usage: bench/startup.sh [BUILD_DIR] [N] [ROUNDS]
set -euo pipefail
build=${1:-build}
n=${2:-300}
rounds=${3:-3}
hello_world=("$build/bench/hello_world")
snippet=("$build/app/cli/tavrelo-cli" snippet GPIO:1)
search=("$build/app/cli/tavrelo-cli" search "uart1 中断")
measure() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < n; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $(( (end - start) / n / 1000 ))
}
peak_kb() {
  if [[ -x /usr/bin/time ]]; then /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; else echo 0; fi
}
ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
for ((round = 1; round <= rounds; round++)); do
  hello=$(measure "${hello_world[@]}")
  s=$(measure "${snippet[@]}")
  f=$(measure "${search[@]}")
  echo "round $round: hello world ${hello} us; snippet GPIO:1 ${s} us ($(ratio "$s" "$hello") x);" \
       "search \"uart1 中断\" ${f} us ($(ratio "$f" "$hello") x)"
done
hello_kb=$(peak_kb "${hello_world[@]}")
if [[ $hello_kb -gt 0 ]]; then
  s_kb=$(peak_kb "${snippet[@]}")
  f_kb=$(peak_kb "${search[@]}")
  echo "peak memory: hello world ${hello_kb} KB; snippet ${s_kb} KB ($(ratio "$s_kb" "$hello_kb") x);" \
       "search ${f_kb} KB ($(ratio "$f_kb" "$hello_kb") x)"
else
  echo "peak memory: needs GNU time (/usr/bin/time)"
fi
