#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says; prints the places.
# `clang-format -i` on the files named fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -E '^(viewer|stripper|common|web|tests|fuzz|bench)/')
clang-format --dry-run -Werror "${files[@]}"
echo "layout: ${#files[@]} files as .clang-format says"
