#!/usr/bin/env python3
"""Scores every corpus picture against its reference and writes the agreement table of docs/fidelity.md.

Each script is also classified: which commands it uses that Scenova does not know (the reference
program knew more), whether it draws text in the stroked fonts, and whether it holds plain text
outside command groups (which the reference program showed and Scenova does not). The goal figures
are computed over those classes. Causes for low files come from docs/fidelity-notes.txt (NAME: text).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

LEVEL0 = set("=@ABCEFILOPQRSTVWXYZacimopsv")
LEVEL1 = set("CIPBU")
HARMLESS = {"0#", "0w", "1K", "1M"}  # end marks, text windows, mouse fields: nothing drawn
FILLERS = set("BFIiop")  # level-0 commands that paint with the fill style


def reset_matters(commands):
    """The reference program's `*` reset set the fill colour to 15, where Scenova's reset leaves 7: a file
    that paints with the fill style after `*` before choosing its own relies on that reset."""
    after_reset = False
    for level, letter, _ in commands:
        if level != 0:
            continue
        if letter == "*":
            after_reset = True
        elif letter in "Ss":
            after_reset = False
        elif after_reset and letter in FILLERS:
            return True
    return False


def read_commands(data):
    """The reader's framing: each command's level, letter and argument, and whether any printable
    text stands outside command groups."""
    data = data.replace(b"\r", b"").split(b"\x1a", 1)[0]
    commands, outside_text, pos, cur = [], False, 0, 10

    def next_byte():
        nonlocal pos
        if pos >= len(data):
            return -1
        pos += 1
        return data[pos - 1]

    while cur != -1:
        prev, cur = cur, next_byte()
        if not ((cur == 33 and prev in (10, 13)) or cur in (1, 2)):
            outside_text |= cur > 32 and cur != 33
            continue
        cur = next_byte()
        while cur == 124:
            level, cur = 0, next_byte()
            while 48 <= cur <= 57:
                level, cur = level * 10 + cur - 48, next_byte()
            letter, arg = cur, bytearray()
            while cur not in (10, 13, 124, -1):
                cur = next_byte()
                if cur == 92:
                    cur = next_byte()
                    if cur in (10, 13):
                        cur = next_byte()
                if cur not in (10, 13, 124, -1):
                    arg.append(cur)
            if letter != -1:
                commands.append((level, chr(letter), bytes(arg)))
    return commands, outside_text


def classify(path):
    commands, outside_text = read_commands(open(path, "rb").read())
    unknown, stroked, font = set(), False, 0
    for index, (level, letter, arg) in enumerate(commands):
        key = f"{level}{letter}"
        if level == 0 and letter == "Y" and len(arg) >= 2:
            font = int(arg[:2], 36) if arg[:2].isalnum() else 0
        if level == 0 and letter in "T@" and font > 0:
            stroked = True
        known = (level == 0 and letter in LEVEL0) or (level == 1 and letter in LEVEL1)
        if not known and key not in HARMLESS and not (key == "0*" and index < 3):
            unknown.add(key.replace("\x1b", "ESC"))
    if reset_matters(commands):
        unknown.add("0*")
    return sorted(unknown), stroked, outside_text


def scores(shared, scenova, out_dir, diff_dir, extended=False):
    corpus = os.path.join(shared, "corpus")
    icon_dir = os.path.join(corpus, "icons")  # no longer part of the corpus; used when present
    with tempfile.TemporaryDirectory() as icons:
        for name in os.listdir(icon_dir) if os.path.isdir(icon_dir) else []:
            os.symlink(os.path.join(icon_dir, name), os.path.join(icons, name))
        mode = ["--extended"] if extended else []
        subprocess.run([scenova, *mode, "--png", out_dir, os.path.join(corpus, "rips", "*.*")], cwd=icons,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cmd = [sys.executable, os.path.join(shared, "tools", "ripcompare"), "--dir", out_dir,
           "--ref", os.path.join(corpus, "reference"), "--diff-dir", diff_dir]
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    result = {}
    for line in text.splitlines():
        m = re.match(r"\s*(\S+?)\s+([0-9.]+)\s+(\d+)", line)
        if m:
            result[m.group(1).upper()] = (float(m.group(2)), int(m.group(3)))
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenova", required=True)
    parser.add_argument("--shared", required=True)
    parser.add_argument("--notes", required=True)
    parser.add_argument("--diff-dir", required=True)
    args = parser.parse_args()
    args.shared = os.path.abspath(args.shared)
    notes = {}
    if os.path.exists(args.notes):
        for line in open(args.notes):
            if ":" in line and not line.startswith("#"):
                name, text = line.split(":", 1)
                notes[name.strip().upper()] = text.strip()
    os.makedirs(args.diff_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as out_dir:
        table = scores(args.shared, os.path.abspath(args.scenova), out_dir, args.diff_dir)
    with tempfile.TemporaryDirectory() as out_dir, tempfile.TemporaryDirectory() as diff_dir:
        extended = scores(args.shared, os.path.abspath(args.scenova), out_dir, diff_dir, extended=True)
    rips = os.path.join(args.shared, "corpus", "rips")
    rows, known, plain = [], [], []
    for name in sorted(table, key=lambda n: table[n][0]):
        path = next(os.path.join(rips, f) for f in os.listdir(rips) if f.upper().startswith(name + "."))
        unknown, stroked, outside = classify(path)
        agree, differ = table[name]
        if not unknown and not outside:
            known.append(agree)
            if not stroked:
                plain.append(agree)
        rows.append(f"| {name} | {agree:.2f} | {extended.get(name, (0.0, 0))[0]:.2f} | {differ} | "
                    f"{' '.join(unknown) or '—'} | "
                    f"{'yes' if stroked else '—'} | {'yes' if outside else '—'} | "
                    f"{notes.get(name, '') if agree < 99.5 else ''} |")
    mean = lambda v: sum(v) / len(v) if v else 0.0
    print(f"Mean over all {len(table)} references: {mean([a for a, _ in table.values()]):.2f} %  ")
    print(f"Mean over the {len(known)} files that use only commands Scenova knows: {mean(known):.2f} %  ")
    print(f"Mean over the {len(plain)} of those without stroked-font text: {mean(plain):.2f} %  ")
    print(f"Mean over all {len(extended)} references in the extended mode: "
          f"{mean([a for a, _ in extended.values()]):.2f} %  ")
    # The halves that rules are fitted on and checked against: the sorted names, alternately.
    names = [os.path.splitext(f)[0].upper() for f in sorted(os.listdir(rips))
             if os.path.splitext(f)[0].upper() in table]
    for half, start in (("fit", 0), ("check", 1)):
        part = names[start::2]
        print(f"The {half} half ({len(part)} files): {mean([table[n][0] for n in part]):.2f} % default, "
              f"{mean([extended[n][0] for n in part if n in extended]):.2f} % extended  ")
    print()
    print("| file | agree % | extended % | pixels differing | unknown commands | stroked text | text outside groups | cause |")
    print("|---|---|---|---|---|---|---|---|")
    print("\n".join(rows))


if __name__ == "__main__":
    main()
