#!/usr/bin/env bash
# Start-up of the command-line tool against a hello-world program: each is
# started N times in a row and the mean wall time per start is reported.
# Usage: bench/startup.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
n=${2:-500}
measure() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < n; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $(( (end - start) / n / 1000 ))
}
hello=$(measure "$build/bench/hello_world")
snippet=$(measure "$build/app/cli/tavrelo-cli" snippet CLK:10)
list=$(measure "$build/app/cli/tavrelo-cli" list)
echo "hello world:                 ${hello} us per start"
echo "tavrelo-cli snippet CLK:10:  ${snippet} us per start ($(awk "BEGIN{printf \"%.2f\", $snippet/$hello}") x)"
echo "tavrelo-cli list:            ${list} us per start ($(awk "BEGIN{printf \"%.2f\", $list/$hello}") x)"
