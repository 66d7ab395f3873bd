#!/usr/bin/env bash
# `scenova --gif` against `scenova --png` on scripts made to stress the animation, timed from
# outside (GNU time, processor time = user + system, REPS runs shown as min / median / max):
#   still    - 1,000,000 and 10,000,000 commands that change nothing (a colour chosen again and
#              again): --gif should cost about what --png does, since no frame changes;
#   changing - 1,000,000 pixels, each in a colour and place of its own (some 7 MB): the frame
#              bound keeps the GIF's size and time in check; its size and frames are shown.
# Usage: bench/gif_export.sh [BUILD_DIR] [REPS] [still|changing|all]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
reps=${2:-7}
parts=${3:-all}
scenova=$build/scenova
[ -x "$scenova" ] || { echo "no $scenova (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the processor seconds of one run: run OPTION SCRIPT
run() {
  rm -rf "$work/out" && mkdir "$work/out"
  /usr/bin/time -f '%U %S' -o "$work/time" "$scenova" "$1" "$work/out" "$2" >/dev/null 2>&1
  awk '{printf "%.3f\n", $1 + $2}' "$work/time"
}

# min / median / max of REPS runs, the runs of the two options taken in turn: times SCRIPT
times() {
  for _ in $(seq "$reps"); do
    printf 'png %s\n' "$(run --png "$1")"
    printf 'gif %s\n' "$(run --gif "$1")"
  done | sort -k1,1 -k2n | awk '
    { t[$1, ++n[$1]] = $2 }
    END { for (k in n) printf "  --%s: %.2f / %.2f / %.2f s (min / median / max of %d runs)\n",
                                k, t[k, 1], t[k, int((n[k] + 1) / 2)], t[k, n[k]], n[k] }' | sort
}

# Frames of a GIF: image separators after the header, counted by walking its blocks.
frames() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
d = open(sys.argv[1], "rb").read()
i, n = 13 + (3 * (2 << (d[10] & 7)) if d[10] & 0x80 else 0), 0
while i < len(d) and d[i] != 0x3B:
    if d[i] == 0x2C:
        n += 1
        f = d[i + 9]
        i += 11 + (3 * (2 << (f & 7)) if f & 0x80 else 0)
    else:
        i += 2
    while d[i]:
        i += d[i] + 1
    i += 1
print(n)
PY
}

if [ "$parts" != changing ]; then
  # 1,000,000 as asked, and ten times as many: one run of the first is near the timer's 10 ms.
  for lines in 10000 100000; do
    awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) { printf "!"; for (j = 0; j < 100; j++) printf "|c0%X", j % 16; print "" } }' \
      >"$work/STILL.RIP"
    echo "still: $((lines * 100)) commands that change nothing ($(( $(stat -c %s "$work/STILL.RIP") / 1048576 )) MB)"
    times "$work/STILL.RIP"
  done
fi
[ "$parts" = still ] && exit 0

# |X x y: a pixel; the colour changes with every one, the place walks over the whole screen.
awk 'BEGIN { d = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"; n = 0
  for (i = 0; i < 10000; i++) { printf "!"
    for (j = 0; j < 100; j++) { x = (n * 7) % 640; y = (n * 13) % 350; n++
      printf "|c%s%s|X%s%s%s%s", substr(d, 1, 1), substr(d, n % 15 + 2, 1),
             substr(d, int(x / 36) + 1, 1), substr(d, x % 36 + 1, 1), substr(d, int(y / 36) + 1, 1), substr(d, y % 36 + 1, 1) }
    print "" } }' >"$work/CHANGING.RIP"
echo "changing: 1,000,000 pixels of changing colours ($(( $(stat -c %s "$work/CHANGING.RIP") / 1048576 )) MB)"
times "$work/CHANGING.RIP"
rm -rf "$work/out" && mkdir "$work/out"
"$scenova" --gif "$work/out" "$work/CHANGING.RIP" >/dev/null 2>&1
echo "  the GIF: $(( $(stat -c %s "$work/out/CHANGING.gif") / 1024 )) KB, $(frames "$work/out/CHANGING.gif") frames"
