#!/usr/bin/env bash
# Neovim (headless, no user configuration) drives tavrelo-cli lsp on a copy
# of main.c; the session it records goes to $3 when given.
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v nvim >/dev/null || { echo "no nvim here"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/main.c" "$work/main.c"
export TAVRELO_CLI=$cli TAVRELO_FILE=$work/main.c TAVRELO_RECORD=${2:-$work/session.txt}
timeout 60 nvim --headless --clean -n -c "luafile $here/nvim_test.lua"
