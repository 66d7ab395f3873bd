#!/usr/bin/env python3
"""End-to-end checks of images and buttons through the program (`scenova --png`):

- the examples/5*_*.RIP scripts, rendered from the repository's top folder (they name their icon as
  examples\\5_arrow.icn, relative to it), at pixels that only a working capture, paste, icon file
  lookup and icon button can put there;
- what lives from one file to the next: the clipboard does not, the button style does.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib


def read_indexed_png(path):
    """Colour indices of a 4- or 8-bit indexed PNG, as rows of bytes, one a pixel."""
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth in (4, 8) and colour_type == 3, "expected a 4- or 8-bit indexed picture"
        elif kind == b"IDAT":
            idat += body
    stride = (width * depth + 7) // 8
    raw, rows, prev = zlib.decompress(idat), [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 1] if x else 0
            b, c = prev[x], (prev[x - 1] if x else 0)
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if depth == 4:
            line = bytearray(line[x // 2] >> (0 if x % 2 else 4) & 15 for x in range(width))
        rows.append(bytes(line))
    return rows


def icon_pixels(path):
    """The pixels of an icon file: (width, height, colour at (x, y))."""
    block = open(path, "rb").read()
    width, height = struct.unpack("<HH", block[:4])
    width, height, stride = width + 1, height + 1, (width + 8) // 8

    def colour(x, y):
        value = 0
        for plane in range(4):
            if block[4 + (y * 4 + plane) * stride + x // 8] & (0x80 >> (x % 8)):
                value |= 8 >> plane
        return value
    return width, height, colour


def check_lifetimes(scenova, check):
    """Two files in one run (the search visits them in name order): A.RIP draws a bar, captures it
    and sets a plain button style; B.RIP pastes and draws a button with no size of its own."""
    first = "!|S010E\n!|B00000A0A\n!|1C00000A0A0\n!|1B0000020074000F000F080500000B07000000\n"
    second = "!|1P1E1E000\n!|1U2S2S3C3C0000\n"
    with tempfile.TemporaryDirectory(prefix="scenova-lifetimes-") as work:
        for name, text in (("A.RIP", first), ("B.RIP", second)):
            with open(os.path.join(work, name), "w") as f:
                f.write(text)
        subprocess.run([scenova, "--png", "out", "*.RIP"], cwd=work, check=True, stdout=subprocess.DEVNULL,
                       timeout=60)
        pictures = {name: read_indexed_png(os.path.join(work, "out", name + ".png")) for name in ("A", "B")}
    a, b = pictures["A"], pictures["B"]
    check(a[5][5] == 14, "the first file's bar is missing")
    check(b[5][5] == 0, "the second file starts with the first file's picture")
    check(all(b[50 + y][50 + x] == 0 for y in range(11) for x in range(11)),
          "a paste in the next file drew the previous file's clipboard")
    check(b[110][110] == 5, "the button style of the previous file was not kept")


def main():
    scenova, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    check_lifetimes(scenova, check)

    with tempfile.TemporaryDirectory(prefix="scenova-buttons-") as out:
        subprocess.run([scenova, "--png", out, "examples/5*_*.RIP"], cwd=source, check=True,
                       stdout=subprocess.DEVNULL, timeout=60)
        paste = read_indexed_png(os.path.join(out, "50_capture_paste.png"))
        icons = read_indexed_png(os.path.join(out, "52_icons_clipboard.png"))
    # The capture of (6, 6)-(113, 73) pasted in copy mode at (130, 6).
    check(all(paste[6 + y][6 + x] == paste[6 + y][130 + x] for y in range(68) for x in range(108)),
          "the copy paste differs from the captured rectangle")
    # The icon, found case-blind as examples\5_arrow.icn, drawn in copy mode at (20, 20).
    width, height, colour = icon_pixels(os.path.join(source, "examples", "5_ARROW.ICN"))
    check(all(icons[20 + y][20 + x] == colour(x, y) for y in range(height) for x in range(width)),
          "the icon at (20, 20) differs from its file")
    # Stored by the flag and pasted at (60, 60): the same picture again.
    check(all(icons[60 + y][60 + x] == colour(x, y) for y in range(height) for x in range(width)),
          "the icon stored by the flag was not pasted at (60, 60)")
    # An icon that would pass the right edge is not drawn at all.
    check(all(icons[60 + y][630 + x] == 1 for y in range(height) for x in range(10)),
          "an icon crossing the right edge was drawn")
    # The icon button at (40, 120) shows the icon as its body.
    check(all(icons[120 + y][40 + x] == colour(x, y) for y in range(height) for x in range(width)),
          "the icon button's body differs from its icon")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
