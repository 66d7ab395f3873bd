#!/usr/bin/env bash
# `scenova --png` as a collector runs it, timed and weighed from outside (GNU time):
#   speed  - the corpus copied COPIES times into one directory: files per second of processor
#            time (user + system), REPS runs, shown as min / median / max;
#   memory - the peak resident size of one run over the corpus, over 2,000 files, and over one
#            50 MB script (the corpus scripts end to end), to show that it stays flat.
# Usage: bench/png_export.sh [BUILD_DIR] [COPIES] [REPS] [speed|memory|all]
# (SCENOVA_SHARED: the shared directory; default ../shared)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
copies=${2:-20}
reps=${3:-7}
parts=${4:-all}
scenova=$build/scenova
corpus=${SCENOVA_SHARED:-$here/../../shared}/corpus/rips
[ -x "$scenova" ] || { echo "no $scenova (build it first)" >&2; exit 1; }
[ -d "$corpus" ] || { echo "no corpus at $corpus (set SCENOVA_SHARED)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Numbered copies of the corpus (8.3 names), n files in all.
make_files() {  # dir n
  mkdir -p "$1"
  local i=0
  while [ "$i" -lt "$2" ]; do
    for f in "$corpus"/*; do
      [ "$i" -lt "$2" ] || break
      cp "$f" "$1/$(printf 'R%05d.RIP' "$i")"
      i=$((i + 1))
    done
  done
}

# Prints "seconds_of_cpu max_rss_kb" for one run over a mask.
run() {  # mask
  rm -rf "$work/out" && mkdir "$work/out"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$scenova" --png "$work/out" "$1" >/dev/null 2>&1
  awk '{printf "%.3f %d\n", $1 + $2, $3}' "$work/time"
}

if [ "$parts" != memory ]; then
files=$(( $(ls "$corpus" | wc -l) * copies ))
make_files "$work/speed" "$files"
for _ in $(seq "$reps"); do run "$work/speed/*.RIP"; done | sort -n |
  awk -v n="$files" '{t[NR] = $1} END {
    printf "speed: %d files, %d runs: %.0f / %.0f / %.0f files per second (min / median / max)\n",
           n, NR, n / t[NR], n / t[int((NR + 1) / 2)], n / t[1] }'
fi
[ "$parts" = speed ] && exit 0

echo "memory (peak resident size):"
printf '  corpus, %d files: %s KB\n' "$(ls "$corpus" | wc -l)" "$(run "$corpus/*.RIP" | cut -d' ' -f2)"
make_files "$work/many" 2000
printf '  2000 files: %s KB\n' "$(run "$work/many/*.RIP" | cut -d' ' -f2)"
mkdir "$work/big"
while [ "$(stat -c %s "$work/big/BIG.RIP" 2>/dev/null || echo 0)" -lt 52428800 ]; do
  cat "$corpus"/*.RIP | tr -d '\032' >>"$work/big/BIG.RIP"  # no Ctrl-Z: it would end the text
done
printf '  one script of %d MB: %s KB\n' "$(( $(stat -c %s "$work/big/BIG.RIP") / 1048576 ))" \
  "$(run "$work/big/BIG.RIP" | cut -d' ' -f2)"
