#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of two sets:
#   run   what building and running the two programs needs (make run, make install);
#   test  that, and what the tests, benchmarks and fuzzers need (make test, the default);
#   fonts that, and the fitting tools' modules (make fonts): numpy and PIL, and OpenCV for the heavy face.
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config
  zlib1g-dev libdeflate-dev libsdl2-dev libgif-dev
  hershey-fonts-data console-setup-linux
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev
  xvfb xdotool xauth x11-utils python3 python3-pyte
  clang clang-format libclang-rt-14-dev
  man-db groff-base
  file shared-mime-info xdg-utils libfile-mimeinfo-perl
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fonts) packages=("${run_packages[@]}" python3 python3-numpy python3-pil python3-opencv) ;;
  *) echo "usage: $0 [run|test|fonts]" >&2; exit 2 ;;
esac

# The web page (make web) and its browser tests: emscripten builds it, chromium runs it headless,
# and puppeteer-core from npm drives it, at the version web/package-lock.json pins (it downloads no
# browser). Node and npm first, when missing, so that the modules can be installed here.
if [ "${1:-test}" = test ]; then
  packages+=(emscripten chromium)
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    [ "$(id -u)" -ne 0 ] && node_sudo=(sudo) || node_sudo=()
    "${node_sudo[@]}" apt-get update -qq
    "${node_sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
  fi
  web_dir="$(dirname "$0")/../web"
  if [ ! -d "$web_dir/node_modules/puppeteer-core" ]; then
    npm ci --prefix "$web_dir" --no-audit --no-fund --ignore-scripts --loglevel=error
  fi
fi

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
