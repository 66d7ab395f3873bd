#!/usr/bin/env bash
# The heavy face's held-out check: for each size given, the face is read without that size's
# sightings (build_heavy_face.py --hold-out), a build of its own draws with it, and the glyph atlas
# gives the agreement of that size's clean sightings, which the face never saw.
#   heavy_holdout.sh SHARED_DIR WORK_DIR SIZE...   (WORK_DIR gets the build, a few minutes the first time)
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$tools/../../../.." && pwd)
shared=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
shift 2
python=/usr/bin/python3  # Debian's modules load only here
hershey=${SCENOVA_HERSHEY_DIR:-/usr/share/hershey-fonts}

# The other faces as they are; the heavy face's file is rewritten for each size.
mkdir -p "$work/faces"
for f in "$tools"/overrides/*.txt; do ln -sf "$f" "$work/faces/"; done
rm -f "$work/faces/bold.txt"
cp "$tools/overrides/bold.txt" "$work/faces/bold.txt"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f "$work/build/CMakeCache.txt" ] || cmake -S "$source_dir" -B "$work/build" -DSCENOVA_TESTS=OFF -DSCENOVA_BENCH=OFF \
  -DSCENOVA_FONT_OVERRIDES="$work/faces" "${launcher[@]}" >/dev/null

for size in "$@"; do
  (cd "$tools" && "$python" build_heavy_face.py "$shared" "$hershey" "$work/faces/bold.txt" --hold-out "$size")
  cmake --build "$work/build" -j "${JOBS:-2}" --target scenova >/dev/null
  rm -rf "$work/atlas"
  (cd "$tools" && "$python" glyph_atlas.py "$work/build/scenova" "$shared" "$work/atlas" --fonts 10 --min-size 1 --show) |
    awk -v s="$size" '$1 == "font" && $3 == "size" && $4 == s { sum += $6; n++ }
      END { if (n) printf "size %d held out: %d clean sightings, mean %.2f %%\n", s, n, sum / n }'
done
