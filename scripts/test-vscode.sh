#!/usr/bin/env bash
# Builds the VS Code extension (app/vscode) from the npm registry's packages
# as package-lock.json pins them, packages it as a .vsix and checks what the
# package holds. In $TAVRELO_VSCODE_BUILD (a fresh folder when unset); status
# 77 (skipped) without npm or without a reachable registry.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/app/vscode
command -v npm >/dev/null || { echo "no npm here"; exit 77; }
out=${TAVRELO_VSCODE_BUILD:-$(mktemp -d)}
mkdir -p "$out"
cp "$src/package.json" "$src/package-lock.json" "$src/extension.js" "$src/README.md" "$src/.vscodeignore" "$out/"
cd "$out"
if ! npm ci --no-audit --no-fund --loglevel=error; then
  npm ping >/dev/null 2>&1 || { echo "the npm registry cannot be reached"; exit 77; }
  exit 1
fi
rm -f tavrelo.vsix
npx --no-install vsce package --out tavrelo.vsix
python3 "$root/tests/vscode/manifest_test.py" "$out/tavrelo.vsix" "$src"
