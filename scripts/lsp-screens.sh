#!/usr/bin/env bash
# Neovim's screen with tavrelo-cli lsp, captured as text: a hover and a
# completion menu on tests/lsp/main.c, Neovim started with the README's
# set-up (tests/lsp/init.lua) in a tmux window of 100 x 32.
# Usage: scripts/lsp-screens.sh BUILD_DIR [OUT_DIR]   (OUT_DIR: docs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(cd "${2:-$root/docs}" && pwd)
work=$(mktemp -d)
session=tavrelo-lsp-$$
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$root/tests/lsp/main.c" "$work/main.c"
cd "$work"
tmux new-session -d -s "$session" -x 100 -y 32 \
  "PATH=$build/app/cli:\$PATH nvim --clean -n -u $root/tests/lsp/init.lua -c 'set completeopt=menuone,noinsert' main.c"
keys() { tmux send-keys -t "$session" "$@"; sleep 1.5; }
capture() { tmux capture-pane -p -t "$session" | sed -e 's/[[:space:]]*$//' > "$out/$1"; }
sleep 2
keys 6G 6\| K                       # hover on GPIO_Init
capture lsp-neovim-hover.txt
keys Escape Escape 8G o
keys -l 'GPIO_Init(GPIOC, GPIO_PIN_1, '
keys C-x C-o                        # the values of GPIO_Mode, the default first
capture lsp-neovim-completion.txt
keys C-e Escape ':qa!' Enter
