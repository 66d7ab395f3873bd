#!/usr/bin/env bash
# Runs Scenova over the bundled examples: in a window when there is a display, else (or when the
# window cannot open) as PNG files in out/examples.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Scenova: Esc ends, Delete offers to erase the file shown, any other key shows the next."
  status=0
  "$build/scenova" "examples/*.RIP" || status=$?
  [ "$status" -ne 2 ] && exit "$status"
fi
mkdir -p out/examples
"$build/scenova" --png out/examples "examples/*.RIP"
echo "No window: the pictures are in out/examples/"
