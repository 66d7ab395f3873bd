#!/usr/bin/env bash
# Kills Tidyans with SIGKILL at random moments of its run over a large file and checks, after each kill, that
# the folder holds the file alone, with either its original bytes or the stripped ones (no temporary file).
#
#   bench/tidyans_kill_trial.sh [BUILD_DIR]      (SIZE_MB=200, KILLS=20, SEED=1990 by default)
set -euo pipefail

build=${1:-build}
size_mb=${SIZE_MB:-200}
kills=${KILLS:-20}
seed=${SEED:-1990}
tidyans=$(realpath "$build/tidyans")
[ -x "$tidyans" ] || { echo "no tidyans in $build (make build first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tidyans-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/reference"

echo "Generating a ${size_mb} MB file..."
/usr/bin/python3 - "$work/reference/ORIGINAL" "$size_mb" <<'PY'
import random, sys
path, megabytes = sys.argv[1], int(sys.argv[2])
rng = random.Random(7)
# Art lines with colour escapes, ESC [?7h in every third line at a random place.
lines = []
for i in range(4000):
    text = "".join(rng.choice("\xb0\xb1\xb2\xdb .:;") for _ in range(rng.randrange(20, 120)))
    line = "\x1b[0;%dm%s" % (30 + i % 8, text)
    if i % 3 == 0:
        cut = rng.randrange(len(line))
        line = line[:cut] + "\x1b[?7h" + line[cut:]
    lines.append(line + "\r\n")
chunk = "".join(lines).encode("latin-1")
with open(path, "wb") as f:
    for _ in range(megabytes * 1024 * 1024 // len(chunk) + 1):
        f.write(chunk)
PY

# The stripped bytes, and how long a whole run takes.
cp "$work/reference/ORIGINAL" "$work/run/BIG.ANS"
started=$(date +%s.%N)
(cd "$work/run" && "$tidyans" BIG.ANS >/dev/null)
duration=$(awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { printf "%.3f", to - from }')
mv "$work/run/BIG.ANS" "$work/reference/STRIPPED"
echo "A whole run takes ${duration} s; killing ${kills} runs at random moments within it."

RANDOM=$seed
original=0
stripped=0
failures=0
for ((i = 1; i <= kills; i++)); do
    cp "$work/reference/ORIGINAL" "$work/run/BIG.ANS"
    sync
    moment=$(awk -v d="$duration" -v r="$RANDOM" 'BEGIN { printf "%.3f", d * r / 32767 }')
    (cd "$work/run" && exec "$tidyans" BIG.ANS >/dev/null) &
    pid=$!
    sleep "$moment"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    left=$(ls -A "$work/run" | tr '\n' ' ')
    if cmp -s "$work/run/BIG.ANS" "$work/reference/ORIGINAL"; then
        state=original
        original=$((original + 1))
    elif cmp -s "$work/run/BIG.ANS" "$work/reference/STRIPPED"; then
        state=stripped
        stripped=$((stripped + 1))
    else
        state=DAMAGED
    fi
    if [ "$left" != "BIG.ANS " ] || [ "$state" = DAMAGED ]; then failures=$((failures + 1)); fi
    printf 'kill %2d after %7.3f s: file %-8s folder: %s\n' "$i" "$moment" "$state" "$left"
done
echo "${kills} kills: ${original} left the original, ${stripped} the stripped file, ${failures} anything else"
[ "$failures" -eq 0 ]
