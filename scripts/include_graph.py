#!/usr/bin/env python3
"""Draws the viewer's folders and the includes between them, and guards their floors.

Reads every `#include "viewer/..."` line under viewer/ and prints one arrow per pair of folders
(`from -> to  (count)`), or the same graph in DOT form with --dot. Each folder stands on a floor
(FLOORS below, lowest first; a folder's subfolders stand on its floor unless named themselves).
Exits 1 when an include runs from a lower floor to a higher one, when the folders' arrows form a
circle, or when a folder stands on no floor; the offending includes are named on stderr.
"""

import argparse
import os
import re
import sys

# Lowest first. A folder may include folders of its own floor and of the floors below it.
FLOORS = [
    ["graphics"],                             # the graphics device and its fonts
    ["dos"],                                  # DOS names, paths, search, text filter
    ["core"],                                 # the context, the command, byte sources, number fields
    ["commands", "images", "buttons"],        # the default mode's handlers
    ["extended"],                             # the extended mode's handlers and its per-mode state
    ["output"],                               # the frame sink and every output
    ["script"],                               # reader, dispatch tables, per-file reset, Session
    ["render"],                               # the front door: bytes and options in, frames out
    ["app"],                                  # the file loop, status line, keys, thumbnails
    ["viewer"],                               # the program: command line and its outer steps
]

# Subfolders built into their parent's library: one folder with it in the graph.
PARTS = {"graphics/fonts": "graphics"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"viewer/([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")


def folder_of(relative_path):
    """The folder of a path below viewer/ ("viewer" for the viewer's own top)."""
    folder = os.path.dirname(relative_path)
    return PARTS.get(folder, folder) if folder else "viewer"


def floor_of(folder):
    """The floor index of a folder: its own entry, else its nearest named parent's; None if none."""
    probe = folder
    while True:
        for index, names in enumerate(FLOORS):
            if probe in names:
                return index
        if "/" not in probe:
            return None
        probe = probe.rsplit("/", 1)[0]


def read_arrows(viewer_dir):
    """{(from, to): [(file, line number, included path)]} for includes between different folders."""
    arrows = {}
    for directory, subdirs, files in os.walk(viewer_dir):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            source = folder_of(os.path.relpath(path, viewer_dir))
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = folder_of(match.group(1))
                    if target != source:
                        arrows.setdefault((source, target), []).append((path, number, match.group(1)))
    return arrows


def find_circle(arrows):
    """One circle of folders as a list, or None; iterative, so no depth limit is reached."""
    edges = {}
    for source, target in arrows:
        edges.setdefault(source, []).append(target)
    state = {}  # 1 on the current path, 2 finished
    for start in sorted(edges):
        if state.get(start):
            continue
        path, stack = [start], [iter(sorted(edges.get(start, [])))]
        state[start] = 1
        while stack:
            step = next(stack[-1], None)
            if step is None:
                state[path.pop()] = 2
                stack.pop()
            elif state.get(step) == 1:
                return path[path.index(step):] + [step]
            elif not state.get(step):
                state[step] = 1
                path.append(step)
                stack.append(iter(sorted(edges.get(step, []))))
    return None


def print_graph(arrows, dot):
    if dot:
        print("digraph viewer {")
        print("  rankdir=BT;")
        for index, names in enumerate(FLOORS):
            present = sorted({f for pair in arrows for f in pair if floor_of(f) == index})
            if present:
                print(f'  {{ rank=same; {"; ".join(chr(34) + f + chr(34) for f in present)}; }}')
        for (source, target), includes in sorted(arrows.items()):
            print(f'  "{source}" -> "{target}" [label="{len(includes)}"];')
        print("}")
        return
    for (source, target), includes in sorted(arrows.items()):
        print(f"{source} -> {target}  ({len(includes)})")


def check(arrows):
    """The faults found, as lines for stderr."""
    faults = []
    folders = sorted({f for pair in arrows for f in pair})
    for folder in folders:
        if floor_of(folder) is None:
            faults.append(f"folder on no floor: {folder} (add it to FLOORS in {sys.argv[0]})")
    for (source, target), includes in sorted(arrows.items()):
        low, high = floor_of(source), floor_of(target)
        if low is None or high is None or high <= low:
            continue
        for path, number, included in includes:
            faults.append(f"upward: {path}:{number} ({source} includes {included}, a higher floor)")
    circle = find_circle(arrows)
    if circle:
        faults.append("circle: " + " -> ".join(circle))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the project's top folder (default: this script's parent)")
    parser.add_argument("--dot", action="store_true", help="print the graph in DOT form")
    parser.add_argument("--quiet", action="store_true", help="print only the faults")
    args = parser.parse_args()
    viewer_dir = os.path.join(args.root, "viewer")
    if not os.path.isdir(viewer_dir):
        print(f"no viewer folder under {args.root}", file=sys.stderr)
        return 2
    arrows = read_arrows(viewer_dir)
    if not args.quiet:
        print_graph(arrows, args.dot)
    faults = check(arrows)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
