#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need; only what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libpng-dev libsdl2-dev libdeflate-dev
  hershey-fonts-data console-setup-linux
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xauth x11-utils python3 python3-pyte
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
