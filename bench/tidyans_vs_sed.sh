#!/usr/bin/env bash
# Times Tidyans against `sed -i` stripping ESC [?7h in place from copies of the same large ANSI file,
# with peak memory from /usr/bin/time -v, and checks that both leave the same bytes.
#
#   bench/tidyans_vs_sed.sh [BUILD_DIR]      (SIZE_MB=200 by default; SMALL_MB=2 for the memory comparison)
set -euo pipefail

build=${1:-build}
size_mb=${SIZE_MB:-200}
small_mb=${SMALL_MB:-2}
tidyans=$(realpath "$build/tidyans")
[ -x "$tidyans" ] || { echo "no tidyans in $build (make build first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tidyans-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tidyans" "$work/sed" "$work/small"

# ANSI art lines with colour escapes; ESC [?7h about every 700 bytes, at every offset of the 1,000-byte blocks.
make_art() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import random, sys
path, megabytes = sys.argv[1], int(sys.argv[2])
rng = random.Random(7)
lines = []
for i in range(4000):
    text = "".join(rng.choice("\xb0\xb1\xb2\xdb\xdc\xdf .:;") for _ in range(rng.randrange(20, 120)))
    line = "\x1b[0;%d;%dm%s" % (30 + i % 8, 40 + i % 7, text)
    if i % 3 == 0:
        cut = rng.randrange(len(line))
        line = line[:cut] + "\x1b[?7h" + line[cut:]
    lines.append(line + "\r\n")
chunk = "".join(lines).encode("latin-1")
with open(path, "wb") as f:
    written = 0
    while written < megabytes * 1024 * 1024:
        f.write(chunk)
        written += len(chunk)
PY
}

peak_kb() { sed -n 's/^\tMaximum resident set size (kbytes): //p' "$1"; }
elapsed() { sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$1"; }
cpu() { awk '/User time|System time/ { s += $NF } END { printf "%.2f", s }' "$1"; }
seconds() { awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%.2f", s }' <<<"$(elapsed "$1")"; }

echo "Generating a ${size_mb} MB file..."
make_art "$work/tidyans/BIG.ANS" "$size_mb"
cp "$work/tidyans/BIG.ANS" "$work/sed/BIG.ANS"
make_art "$work/small/SMALL.ANS" "$small_mb"
bytes=$(stat -c %s "$work/tidyans/BIG.ANS")
occurrences=$(grep -c $'\x1b\\[?7h' "$work/tidyans/BIG.ANS" || true)
sync

(cd "$work/tidyans" && LC_ALL=C /usr/bin/time -v -o "$work/tidyans.time" "$tidyans" BIG.ANS >/dev/null)
(cd "$work/sed" && LC_ALL=C /usr/bin/time -v -o "$work/sed.time" sed -i 's/\x1b\[?7h//g' BIG.ANS)
(cd "$work/small" && LC_ALL=C /usr/bin/time -v -o "$work/small.time" "$tidyans" SMALL.ANS >/dev/null)

if cmp -s "$work/tidyans/BIG.ANS" "$work/sed/BIG.ANS"; then same="identical"; else same="DIFFERENT"; fi
left=$(grep -c $'\x1b\\[?7h' "$work/tidyans/BIG.ANS" || true)

printf '%s bytes, %s lines with ESC [?7h; results %s; lines still holding it: %s\n' \
    "$bytes" "$occurrences" "$same" "$left"
row() { printf '%-22s %10s %10s %16s\n' "$1" "$(seconds "$2")" "$(cpu "$2")" "$(peak_kb "$2")"; }
printf '%-22s %10s %10s %16s\n' "run" "wall s" "cpu s" "peak RSS (KB)"
row "tidyans, ${size_mb} MB" "$work/tidyans.time"
row "sed -i, ${size_mb} MB" "$work/sed.time"
row "tidyans, ${small_mb} MB" "$work/small.time"
echo "(tidyans also syncs the file to disk before it takes the name; sed -i does not)"
[ "$same" = identical ]
