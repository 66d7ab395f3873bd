#!/usr/bin/env bash
# `make install` and `make uninstall` into a scratch DESTDIR, for two prefixes: the two programs, stripped,
# and their manual pages land where man finds them, the pages render without a single groff warning, the
# MIME type and thumbnailer files are in place, and uninstall leaves no file behind (and refuses a prefix
# that the install did not use).
# Usage: install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
export LC_ALL=C.UTF-8 MANWIDTH=80

scratch=$(mktemp -d)
# The build folder's install manifest is what `make uninstall` goes by: a user's own is put back after.
manifest="$build_dir/install_manifest.txt"
if [ -f "$manifest" ]; then cp "$manifest" "$scratch/manifest"; fi
trap 'if [ -f "$scratch/manifest" ]; then cp "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for prefix in /usr/local /opt/scenova; do
  destdir="$scratch/root${prefix//\//_}"
  root="$destdir$prefix"
  # `make install` with the programs taken as built (the build folder is the suite's own: the test must
  # not configure it again while the other tests run).
  make --no-print-directory -s -C "$source_dir" -o programs install BUILD="$build_dir" DESTDIR="$destdir" \
    PREFIX="$prefix" >/dev/null
  installed=$(cd "$root" && find . ! -type d | sort | tr '\n' ' ')
  expected="./bin/scenova ./bin/tidyans ./share/man/man1/scenova.1 ./share/man/man1/tidyans.1 \
./share/mime/packages/scenova-rip.xml ./share/thumbnailers/scenova.thumbnailer "
  [ "$installed" = "$expected" ] || fail "$prefix: installed $installed"

  for program in scenova tidyans; do
    [ -x "$root/bin/$program" ] || fail "$prefix: bin/$program is not installed"
    version=$("$root/bin/$program" --version)
    [ "$version" = "$program 0.1.0" ] || fail "$prefix: $program --version says '$version'"
    # Stripped, as packages install programs: no symbol table is left.
    if readelf -S "$root/bin/$program" | grep -q '\.symtab'; then fail "$prefix: bin/$program is not stripped"; fi
    file "$root/bin/$program" | grep -q ', stripped' || fail "$prefix: file does not call bin/$program stripped"

    page="$root/share/man/man1/$program.1"
    [ -f "$page" ] || fail "$prefix: the page $program(1) is not installed"
    # man finds it by its name in the installed tree.
    found=$(MANPATH="$root/share/man" man -w "$program")
    [ "$found" = "$page" ] || fail "$prefix: man -w $program gives '$found'"
    # Rendered by man, then by groff itself, with every warning on: not one may come.
    warnings=$( { man --warnings=w -E UTF-8 -l "$page" >"$scratch/$program.txt"; } 2>&1)
    [ -z "$warnings" ] || fail "$program(1) rendered by man -l: $warnings"
    warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$program(1) rendered by groff: $warnings"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
      grep -qx "$section" "$scratch/$program.txt" || fail "$program(1) has no section $section"
    done
  done

  # Another prefix than the install's is refused, and nothing is removed.
  if make --no-print-directory -s -C "$source_dir" uninstall BUILD="$build_dir" DESTDIR="$destdir" \
    PREFIX=/usr/other >/dev/null 2>&1; then fail "$prefix: uninstall with another prefix went ahead"; fi
  [ "$(cd "$root" && find . ! -type d | sort | tr '\n' ' ')" = "$expected" ] || fail "$prefix: a refused uninstall removed files"
  make --no-print-directory -s -C "$source_dir" uninstall BUILD="$build_dir" DESTDIR="$destdir" \
    PREFIX="$prefix" >/dev/null
  left=$(find "$destdir" ! -type d)
  [ -z "$left" ] || fail "$prefix: uninstall left $left"
done
echo "install and uninstall: both programs stripped, both pages, the MIME type and thumbnailer, for /usr/local and /opt/scenova"
