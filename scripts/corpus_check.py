#!/usr/bin/env python3
"""Renders every corpus script with `scenova --png` and compares each picture with its reference.

Fails when a file's agreement falls below the floor recorded for it in tests/corpus/floors.txt
(or, with --extended, the extended mode's floors in tests/corpus/floors_extended.txt).
With --raise-floors, floors that the current build beats are raised to its figures (floors only go up).
Exits 77 (skipped) when the corpus folder is absent, as it is in a user's clone.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

SKIP = 77


def read_floors(path):
    floors = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                line = line.split("#", 1)[0].split()
                if len(line) == 2:
                    floors[line[0].upper()] = float(line[1])
    return floors


def write_floors(path, floors):
    with open(path, "w") as f:
        f.write("# Lowest agreement (%) each corpus picture may reach with its reference; floors only go up.\n")
        for name in sorted(floors):
            f.write(f"{name} {floors[name]:.2f}\n")


def render(scenova, corpus, out_dir, extended=False):
    """Renders from a folder that holds the icons, as the scripts name them relative to it (the
    corpus has no icons of its own any more: the folder is then empty)."""
    with tempfile.TemporaryDirectory(prefix="scenova-icons-") as icons_dir:
        icons = os.path.join(corpus, "icons")
        for name in os.listdir(icons) if os.path.isdir(icons) else []:
            os.symlink(os.path.join(corpus, "icons", name), os.path.join(icons_dir, name))
        mask = os.path.join(corpus, "rips", "*.*")
        mode = ["--extended"] if extended else []
        subprocess.run([scenova, *mode, "--png", out_dir, mask], cwd=icons_dir, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)


def compare(ripcompare, out_dir, ref_dir, diff_dir):
    cmd = [sys.executable, ripcompare, "--dir", out_dir, "--ref", ref_dir]
    if diff_dir:
        cmd += ["--diff-dir", diff_dir]
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    scores = {}
    for line in text.splitlines():
        m = re.match(r"\s*(\S+)\s+([0-9.]+)\s+(\d+)\s*$", line)
        if m:
            scores[m.group(1).upper()] = float(m.group(2))
        elif line.startswith("missing:") and line.count(":") >= 2:
            for name in line.split(":", 2)[2].split():
                scores[name.upper()] = 0.0
    return scores, text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenova", required=True)
    parser.add_argument("--shared", required=True)
    parser.add_argument("--floors", required=True)
    parser.add_argument("--out", help="keep the pictures here (default: a temporary folder)")
    parser.add_argument("--diff-dir")
    parser.add_argument("--raise-floors", action="store_true")
    parser.add_argument("--extended", action="store_true", help="render in the extended mode")
    args = parser.parse_args()

    corpus = os.path.join(os.path.abspath(args.shared), "corpus")
    ripcompare = os.path.join(args.shared, "tools", "ripcompare")
    needed = [os.path.join(corpus, "rips"), os.path.join(corpus, "reference"), ripcompare]
    missing = [path for path in needed if not os.path.exists(path)]
    if missing:
        print("skipped: not found: " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory(prefix="scenova-corpus-") as tmp:
        out_dir = os.path.abspath(args.out or tmp)
        os.makedirs(out_dir, exist_ok=True)
        render(os.path.abspath(args.scenova), corpus, out_dir, args.extended)
        scores, table = compare(ripcompare, out_dir, os.path.join(corpus, "reference"), args.diff_dir)
    print(table)

    floors = read_floors(args.floors)
    failures = [f"{n}: {scores.get(n, 0.0):.2f}% is below its floor {f:.2f}%"
                for n, f in sorted(floors.items()) if scores.get(n, 0.0) + 1e-9 < f]
    if args.raise_floors:
        for name, score in scores.items():
            floors[name] = max(floors.get(name, 0.0), score)
        write_floors(args.floors, floors)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
