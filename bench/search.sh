#!/usr/bin/env bash
# Search against one 16 ms frame, in each round: 1,000 searches typed as
# prefixes (names, initials, typos, Chinese, tokens), 1,000 typed as tasks in
# the developer's own words, and the first search of each edition (its index
# read from the tables compiled in), as CPU time and its ratio to the frame.
# CPU time still grows on a loaded machine; there, callgrind's instruction
# counts of the same benchmark compare runs better.
# Usage: bench/search.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-3}
for ((round = 1; round <= rounds; round++)); do
  "$build/bench/tavrelo_bench" --benchmark_format=csv \
    --benchmark_filter='BM_ThousandSearches$|BM_ThousandTaskSearches|BM_FirstSearchOfAnEdition' 2>/dev/null |
    awk -F, -v round="$round" '
      /^"BM_/ {
        name = $1; gsub(/"/, "", name); sub(/^BM_/, "", name); sub(/\/iterations:.*/, "", name)
        ms = $4 / ($5 == "ns" ? 1e6 : $5 == "us" ? 1e3 : $5 == "s" ? 1e-3 : 1)
        line = line sprintf("%s%s %.2f ms (%.2f frame)", line == "" ? "" : "; ", name, ms, ms / 16)
      }
      END { print "round " round ": " line }'
done
