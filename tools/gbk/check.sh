#!/usr/bin/env bash
# Asks Windows (Wine here) what code page 936 does with every character of
# the basic plane, writes catalogue/gbk_table.cpp from the answer, and prints
# the digest that tests/gbk_test.cpp expects. Needs x86_64-w64-mingw32-gcc,
# wine and python3. Usage: tools/gbk/check.sh [work folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(realpath -m "${1:-build-gbk}")
mkdir -p "$work"
x86_64-w64-mingw32-gcc -O2 -Wall -o "$work/dump_cp936.exe" tools/gbk/dump_cp936.c
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wine "$work/dump_cp936.exe" "$(winepath -w "$work/cp936.txt")"
wineserver -k || true
python3 tools/gbk/make_table.py "$work/cp936.txt" > catalogue/gbk_table.cpp
python3 - "$work/cp936.txt" <<'PY'
import sys
digest = 0xCBF29CE484222325  # FNV-1a, 64 bits, over every non-surrogate character's bytes
for line in open(sys.argv[1]):
    fields = line.split()
    if fields[0] != "U" or 0xD800 <= int(fields[1], 16) <= 0xDFFF:
        continue
    for b in fields[2:]:
        digest = ((digest ^ int(b, 16)) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
print("digest of Windows' code page 936 over the basic plane: 0x%016X" % digest)
PY
git diff --stat -- catalogue/gbk_table.cpp
