#!/usr/bin/env bash
# Every output command into a full disk: "write error: ..." on standard error
# and status 3, as the program itself meets it (its own buffered stdout).
cli=$1
[ -w /dev/full ] || { echo "no /dev/full here"; exit 77; }
failed=0
for args in "list" "snippet GPIO_Init" "export" "export --format=vscode" "show GPIO:2" "search init" "--help"; do
  # shellcheck disable=SC2086
  err=$("$cli" $args 2>&1 >/dev/full)
  status=$?
  if [ "$status" -ne 3 ] || [ "$err" != "tavrelo-cli: write error: No space left on device" ]; then
    echo "tavrelo-cli $args >/dev/full: status $status, stderr: $err"
    failed=1
  fi
done
exit $failed
