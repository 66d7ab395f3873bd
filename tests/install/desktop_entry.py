"""What a file manager does with an installed thumbnailer, and a check of the picture it made.

  desktop_entry.py run ENTRY MIME SIZE INPUT OUTPUT
      Reads the [Thumbnailer Entry] of ENTRY as a desktop entry, checks that TryExec names a program
      and that MimeType lists MIME, then runs its Exec line split by the desktop entry rules, with %s,
      %i and %o filled in. Exits with the program's status (3 when the entry is at fault).
  desktop_entry.py compare THUMBNAIL SCREEN SIZE
      Checks that THUMBNAIL is SIZE wide in the 4:3 shape and shows the 640 x 350 picture SCREEN:
      each of its pixels is the colour of the screen pixel its top-left corner falls on.
"""
import os
import struct
import subprocess
import sys
import zlib


def fail(message, status=3):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(status)


def read_group(path, group):
    """The keys of one group, their string values unescaped (\\s \\n \\t \\r \\\\)."""
    keys, current = {}, None
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == group and "=" in line:
                key, value = line.split("=", 1)
                keys[key.strip()] = unescape(value.strip())
    return keys


def unescape(value):
    out, i = [], 0
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in escapes:
            out.append(escapes[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def split_exec(line, fields):
    """The Exec line's arguments: spaces separate, double quotes group (where a backslash escapes
    " ` $ \\), %% is a %, and a field code becomes its value within its argument; unknown codes go."""
    args, current, quoted, started, i = [], [], False, False, 0
    while i < len(line):
        c = line[i]
        if quoted:
            if c == "\\" and i + 1 < len(line) and line[i + 1] in '"`$\\':
                current.append(line[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            elif c == "%" and line[i + 1:i + 2] == "%":
                current.append("%")
                i += 1
            else:
                current.append(c)
        elif c == " ":
            if started:
                args.append("".join(current))
            current, started = [], False
        elif c == '"':
            quoted, started = True, True
        elif c == "%" and i + 1 < len(line):
            code = line[i + 1]
            current.append("%" if code == "%" else fields.get(code, ""))
            started = True
            i += 1
        else:
            current.append(c)
            started = True
        i += 1
    if quoted:
        fail("unbalanced quote in Exec: " + line)
    if started:
        args.append("".join(current))
    return args


def run(entry, mime, size, input_path, output_path):
    keys = read_group(entry, "Thumbnailer Entry")
    for key in ("TryExec", "Exec", "MimeType"):
        if key not in keys:
            fail(entry + " has no " + key)
    if mime not in keys["MimeType"].split(";"):
        fail(entry + " is not for " + mime + ": MimeType=" + keys["MimeType"])
    try_exec = keys["TryExec"]
    if not (os.path.isabs(try_exec) and os.access(try_exec, os.X_OK)):
        fail("TryExec " + try_exec + " is not an installed program")
    argv = split_exec(keys["Exec"], {"s": size, "i": input_path, "o": output_path})
    return subprocess.run(argv, check=False).returncode


def read_png(path):
    """Width, height and the RGB rows of an indexed PNG (bit depth 1 to 8, not interlaced)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if colour != 3 or interlace != 0:
                fail(path + " is not an indexed, non-interlaced PNG")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, length, 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous, at = [], bytes(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        unfilter(kind, line, previous, max(1, depth // 8))
        per_byte = 8 // depth
        indices = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                   for x in range(width)]
        rows.append([palette[i] for i in indices])
        previous = bytes(line)
    return width, height, rows


def unfilter(kind, line, previous, bpp):
    for x in range(len(line)):
        left = line[x - bpp] if x >= bpp else 0
        up = previous[x]
        corner = previous[x - bpp] if x >= bpp else 0
        if kind == 1:
            line[x] = (line[x] + left) & 255
        elif kind == 2:
            line[x] = (line[x] + up) & 255
        elif kind == 3:
            line[x] = (line[x] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255


def compare(thumbnail, screen, size):
    width, height, rows = read_png(thumbnail)
    if (width, height) != (size, (size * 3 + 2) // 4):
        fail("%s is %d x %d, not %d wide in the 4:3 shape" % (thumbnail, width, height, size), 1)
    screen_width, screen_height, screen_rows = read_png(screen)
    for y in range(height):
        source = screen_rows[y * screen_height // height]
        for x in range(width):
            if rows[y][x] != source[x * screen_width // width]:
                fail("%s at (%d, %d) does not show the drawing" % (thumbnail, x, y), 1)
    if len({colour for row in rows for colour in row}) < 2:
        fail(thumbnail + " is all one colour", 1)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 7 and sys.argv[1] == "run":
        sys.exit(run(*sys.argv[2:]))
    if len(sys.argv) == 5 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3], int(sys.argv[4])))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
