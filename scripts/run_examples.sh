#!/usr/bin/env bash
# Runs Scenova over the bundled examples: in a window when there is a display, else as PNG files
# in out/examples.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Scenova: Esc ends, Delete offers to erase the file shown, any other key shows the next."
  "$build/scenova" "examples/*.RIP"
else
  mkdir -p out/examples
  "$build/scenova" --png out/examples "examples/*.RIP"
  echo "No display: the pictures are in out/examples/"
fi
