#!/usr/bin/env bash
# The soak under the running Wine session: tavrelo and the bare program, each
# over SWITCHES panel switches (10,000 by default) with the same random
# control states and copies, then both selecting module nodes only. Prints
# memory and GDI/USER objects as they grow, and the switch times side by side.
set -euo pipefail
build=${1:-build-win}
switches=${2:-10000}
soak=$build/app/win/soak/tavrelo_soak.exe
for mode in bare tavrelo; do wine "$soak" "$mode" "$switches"; done
for mode in bare tavrelo; do wine "$soak" "$mode" "$switches" --nodes | grep -v '^ '; done
