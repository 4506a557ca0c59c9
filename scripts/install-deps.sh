#!/usr/bin/env bash
# Installs what building and testing Tavrelo needs on Debian 12 (as root, or
# through sudo). Packages already present are left as they are.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev nlohmann-json3-dev  # core, CLI, tests
  g++-mingw-w64-x86-64-win32 wine wine64 xvfb xauth fonts-wqy-microhei fonts-wine   # Windows program under Wine
  qt6-base-dev qt6-translations-l10n                                                # Linux program, Qt's own Chinese texts
  imagemagick xdotool                                                               # screenshots
  emscripten node-acorn chromium chromium-driver python3-selenium                   # web page and its browser tests
  man-db groff-base bash-completion                                                 # the command line's manual page and completion
  node-typescript                                                                   # the web page's scripts type-checked
  neovim                                                                            # the language server driven by a real editor
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
