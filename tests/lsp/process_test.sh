#!/usr/bin/env bash
# tavrelo-cli lsp as a process: how it ends. Exit after shutdown is status 0,
# exit alone 1; a closed input ends it (0); random bytes are skipped to their
# end; a client that stops reading (its end of the pipe closed) makes writes
# fail, which ends it rather than killing it by a signal or leaving it
# spinning.
cli=$1
failed=0
frame() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
init='{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}'
expect() {  # what, wanted status, status
  if [ "$3" != "$2" ]; then echo "$1: status $3, not $2"; failed=1; fi
}

{ frame "$init"; frame '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'; frame '{"jsonrpc":"2.0","method":"exit"}'; } |
  timeout 10 "$cli" lsp >/dev/null
expect "shutdown, exit" 0 $?
{ frame "$init"; frame '{"jsonrpc":"2.0","method":"exit"}'; } | timeout 10 "$cli" lsp >/dev/null
expect "exit without shutdown" 1 $?
{ frame "$init"; } | timeout 10 "$cli" lsp >/dev/null
expect "input closed" 0 $?
head -c 2000000 /dev/urandom | timeout 20 "$cli" lsp >/dev/null
expect "random bytes" 0 $?

# A reader that takes a few bytes and goes; the server keeps being asked.
asks() {
  frame "$init"
  for i in $(seq 2 2000); do
    frame '{"jsonrpc":"2.0","id":'"$i"',"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///a.c"},"position":{"line":0,"character":0}}}'
  done
}
asks | { timeout 20 "$cli" lsp; echo $? > "${TMPDIR:-/tmp}/tavrelo-lsp-$$"; } | head -c 10 >/dev/null
status=$(cat "${TMPDIR:-/tmp}/tavrelo-lsp-$$"); rm -f "${TMPDIR:-/tmp}/tavrelo-lsp-$$"
expect "reader gone" 1 "$status"
exit $failed
