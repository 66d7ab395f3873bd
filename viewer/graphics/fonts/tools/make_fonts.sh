#!/usr/bin/env bash
# Regenerates every font from its sources (`make fonts`): the glyph files in overrides/, fitted to
# the art corpus by the Python tools, then the C++ data the build makes from them.
#   make_fonts.sh BUILD_DIR [SHARED_DIR]   (BUILD_DIR configured; a second build goes in BUILD_DIR/fonts-bare)
# SHARED_DIR (default $SCENOVA_SHARED_DIR, else ../shared beside the source tree) holds corpus/ and
# tools/ripcompare. Installs the Python modules the tools need when they are missing.
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$tools/../../../.." && pwd)
build=$(cd "$1" && pwd)
shared=${2:-${SCENOVA_SHARED_DIR:-$source_dir/../shared}}
python=/usr/bin/python3  # Debian's modules load only here
console_fonts=${SCENOVA_CONSOLE_FONT_DIR:-/usr/share/consolefonts}
hershey=${SCENOVA_HERSHEY_DIR:-/usr/share/hershey-fonts}
overrides=$tools/overrides
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f "$build/CMakeCache.txt" ] || { echo "make fonts: $build is not configured (make programs does it)" >&2; exit 1; }

if [ ! -d "$shared/corpus/rips" ] || [ ! -d "$shared/corpus/reference" ] || [ ! -x "$shared/tools/ripcompare" ]; then
  echo "make fonts: needs the art corpus: $shared/corpus/{rips,reference} and $shared/tools/ripcompare" >&2
  echo "(set SCENOVA_SHARED_DIR to the folder that holds them)" >&2
  exit 1
fi
shared=$(cd "$shared" && pwd)

# The fitting tools' modules, installed when missing.
"$source_dir/scripts/setup.sh" fonts

work=$build/fonts-work
rm -rf "$work"
mkdir -p "$work"
jobs=${JOBS:-$(nproc)}

# 1. The heavy font, read from the reference screens alone.
(cd "$tools" && "$python" build_heavy_face.py "$shared" "$hershey" "$overrides/bold.txt")

# 2. The thin stroked fonts are fitted against the Hershey faces as they are: a build of its own
#    whose thin fonts' files are empty. It keeps the heavy font: scripts seed fills in its letters,
#    and where its bare face lets them flood, the texts around them are lost to the fit.
bare=$build/fonts-bare
mkdir -p "$bare/faces"
for name in trip litt sans goth scri simp tscr lcom euro; do
  [ -f "$bare/faces/$name.txt" ] || : > "$bare/faces/$name.txt"
done
ln -sf "$overrides/bold.txt" "$bare/faces/bold.txt"
cmake -S "$source_dir" -B "$bare" -DSCENOVA_TESTS=OFF -DSCENOVA_BENCH=OFF -DSCENOVA_FONT_OVERRIDES="$bare/faces" \
  "${launcher[@]}" >/dev/null
cmake --build "$bare" -j "$jobs" --target scenova
(cd "$tools" && "$python" fit_glyph_shapes.py "$bare" "$shared" "$work/shapes" "$overrides")
#    The European glyphs the screens show are read pixel for pixel over the fitted ones.
(cd "$tools" && "$python" euro_face.py "$bare/scenova" "$shared" "$work/euro" "$overrides/euro.txt")

# 3. The 8 x 8 font, read off the screens where the build (with the fonts above) draws it clear.
cmake --build "$build" -j "$jobs" --target scenova
if ! (cd "$tools" && "$python" fit_console_glyphs.py "$build/scenova" "$shared" "$work/console" \
      "$console_fonts"/*-VGA8.psf.gz > "$work/console.txt" 2> "$work/console.log"); then
  cat "$work/console.log" >&2
  exit 1
fi
mv "$work/console.txt" "$overrides/console.txt"

# 4. The C++ data from them all: the generators run again where their inputs changed.
cmake --build "$build" -j "$jobs" --target scenova
rm -rf "$work"
echo "Fonts regenerated in $overrides; the build's data in $build"
