#!/usr/bin/env bash
# What a desktop makes of `make install`: into a scratch prefix (with a space in it, as a home folder may
# have), the MIME database that install rebuilds names the RIPscrip type for a .RIP file (by its name) and
# for a file without extension (by its first bytes), as xdg-mime reports it; the installed thumbnailer, run
# as its Exec line says with %s %i %o filled in, writes a picture of the drawing; after uninstall the type
# is gone again. The art is a corpus file, or an example script when the corpus is absent.
# Usage: desktop_test.sh SOURCE_DIR BUILD_DIR SHARED_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
shared_dir=$3
export LC_ALL=C.UTF-8

scratch=$(mktemp -d)
# The build folder's install manifest is what `make uninstall` goes by: a user's own is put back after.
manifest="$build_dir/install_manifest.txt"
if [ -f "$manifest" ]; then cp "$manifest" "$scratch/manifest"; fi
trap 'if [ -f "$scratch/manifest" ]; then cp "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v update-mime-database >/dev/null || fail "update-mime-database is missing (scripts/setup.sh test)"
command -v xdg-mime >/dev/null || fail "xdg-mime is missing (scripts/setup.sh test)"
command -v mimetype >/dev/null || fail "mimetype is missing (scripts/setup.sh test)"

prefix="$scratch/desk top/usr"
mime=image/x-ripscrip
entry="$prefix/share/thumbnailers/scenova.thumbnailer"
make_in_source() {
  XDG_DATA_DIRS="$prefix/share:/usr/share" make --no-print-directory -s -C "$source_dir" BUILD="$build_dir" \
    PREFIX="$prefix" "$@" >/dev/null
}

# Installed straight into the prefix (no DESTDIR), so install itself rebuilds the MIME database there.
make_in_source -o programs install
[ -f "$prefix/share/mime/mime.cache" ] || fail "make install did not rebuild $prefix/share/mime"

art="$source_dir/examples/02_SHAPES.RIP"
if [ -d "$shared_dir/corpus/rips" ]; then
  first=$(find "$shared_dir/corpus/rips" -maxdepth 1 -name '*.RIP' | sort | head -n 1)
  [ -z "$first" ] || art=$first
fi
mkdir "$scratch/art"
cp "$art" "$scratch/art/THE ART.RIP"
printf '!|c0E|L00001Z0Z|\n' >"$scratch/art/artwork"  # no extension: the magic !| at the start decides

# xdg-mime without a desktop takes its generic path, the shared-mime-info database through mimetype;
# X-Generic says so, so that no desktop found on the machine changes the way.
query() {
  XDG_CURRENT_DESKTOP=X-Generic XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$prefix/share:/usr/share" \
    xdg-mime query filetype "$1"
}
for name in "THE ART.RIP" artwork; do
  type=$(query "$scratch/art/$name")
  [ "$type" = "$mime" ] || fail "xdg-mime calls $name $type, not $mime"
done

# The thumbnailer, as a file manager runs it; then the picture against the --extended export of the art.
(cd "$scratch/art" && "$build_dir/scenova" --extended --png "$scratch/screen" "THE ART.RIP" >/dev/null)
(cd "$scratch/art" && "$build_dir/scenova" --extended --aspect --png "$scratch/aspect" "THE ART.RIP" >/dev/null)
for size in 128 640 1000; do
  out="$scratch/thumbs/$size/the art.png"
  mkdir -p "$(dirname "$out")"
  (cd "$scratch" && /usr/bin/python3 "$source_dir/tests/install/desktop_entry.py" run "$entry" "$mime" "$size" \
    "$scratch/art/THE ART.RIP" "$out") || fail "the thumbnailer failed at size $size"
  /usr/bin/python3 "$source_dir/tests/install/desktop_entry.py" compare "$out" "$scratch/screen/THE ART.png" "$size" ||
    fail "the thumbnail at size $size"
  left=$(ls -A "$(dirname "$out")")
  [ "$left" = "the art.png" ] || fail "the thumbnailer left $left"
done
cmp -s "$scratch/thumbs/640/the art.png" "$scratch/aspect/THE ART.png" ||
  fail "the thumbnail at 640 differs from the --aspect picture"
# A file manager is told of a failure by the exit status alone, and no picture is left.
if (cd "$scratch" && /usr/bin/python3 "$source_dir/tests/install/desktop_entry.py" run "$entry" "$mime" 128 \
  "$scratch/art/MISSING.RIP" "$scratch/thumbs/missing.png" 2>/dev/null); then
  fail "the thumbnailer succeeded for a missing file"
fi
[ ! -e "$scratch/thumbs/missing.png" ] || fail "a failed thumbnail left a picture"

# Uninstall rebuilds the database without the type.
make_in_source uninstall
[ ! -e "$entry" ] || fail "uninstall left the thumbnailer"
type=$(query "$scratch/art/THE ART.RIP")
[ "$type" != "$mime" ] || fail "after uninstall xdg-mime still calls a .RIP file $mime"
echo "desktop: xdg-mime names $mime, the thumbnailer draws $(basename "$art") at 128, 640 and 1000, uninstall removes the type"
