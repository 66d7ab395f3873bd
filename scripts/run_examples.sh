#!/usr/bin/env bash
# Runs Scenova over the bundled examples: in a window when there is a display, else as PNG files.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
"$build/scenova" "examples/*.RIP" || true
