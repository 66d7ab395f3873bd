#!/usr/bin/env python3
"""Writes fuzz/seeds/<target>/*: our own small starting inputs for the fuzz targets.

The real-art corpus is not copied here; the fuzz runner and the replay tests read it in place.
Run from anywhere; the files land next to this script.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def mn(v):
    v %= 1296
    return DIGITS[v // 36] + DIGITS[v % 36]


def lmn(v):
    return "".join(DIGITS[(v // 36 ** k) % 36] for k in (3, 2, 1, 0))


def block(w, h, colour=lambda x, y: (x + 2 * y) % 16):
    """An ImageBlock of w x h pixels with its two spare bytes."""
    stride = (w + 7) // 8
    out = bytearray(struct.pack("<HH", w - 1, h - 1))
    for y in range(h):
        for plane in (3, 2, 1, 0):
            for b in range(stride):
                bits = 0
                for i in range(8):
                    x = b * 8 + i
                    if x < w and (colour(x, y) >> plane) & 1:
                        bits |= 0x80 >> i
                out.append(bits)
    return bytes(out + b"\0\0")


def style(flags, width=0, height=0, orient=2, bevel=2, label_flags=0):
    fields = [width, height, orient]
    text = "".join(mn(f) for f in fields) + lmn(flags)
    text += "".join(mn(f) for f in (bevel, 15, 0, 15, 8, 7, 0, label_flags, 14, 3)) + "000000"
    assert len(text) == 36, text
    return text


PLAIN, BEVEL, CHISEL, RECESSED, SHADOW, STAMP = 256, 512, 8, 16, 32, 64
ICON, CLIP, UNDERLINE, HOTICON, VADJUST, SUNKEN = 128, 1, 2048, 4096, 8192, 32768

SCRIPTS = {
    # The reader's framing: introducers, empty commands, continuations, backslashes, levels.
    "reader.rip": b"!|L00001010|c0F\n\x02|c0E|L0A0A1010\n!||c0F\nxyz!|c01\n!!|c0F\n"
                  b"!|L0000\\\n1010\n!|L0000\\|K\n!|L00\\\\01\n!|4294967297c0F|10c01|2X0A0B\n!|\xff\xfe|c\xff\n",
    # DOS text: CR LF line ends, and Ctrl-Z ends the file before the last command.
    "dostext.rip": b"!|c0E|L00000Z0Z\r\n!|Y02000400|@0A0AText\r\n\x1a!|c01|E\r\n",
    # Every level-0 command once, several with values at or past their edges.
    "level0.rip": ("!|=04AAAA03|L0000HZ9Q|c0C|R0A0AHP9G|S070E|B1010202F|C8U4UZZ|A8U4U00A0ZZ"
                   "|I8U4U0090ZZ|O8U4U0090ZZ1E|V8U4U0090ZZ1E|i8U4U00A0ZZ1E|o8U4U2020"
                   "|P0300000Z000Z0Z|p04000010001010100010|F0505 0|Q000102030405060708090A0B0C0D0E0F"
                   "|a0F3F|W1|E0|X0A0A|Y03010400|T1|@0A0Bhello|m0A0B|s55AA55AA55AA55AA0E"
                   "|v0A0AHZ9Q|Z000000HZ9Q009Q0HZZ0ZZ|c\n").encode(),
    # Adversarial values: radii 32767 off screen, deepest curve, thick user lines, big polygons.
    "extremes.rip": ("!|C    ZZ|o    ZZZZ|O0000    ZZZZ|Z    ZZZZ    ZZZZ    1EKF"
                     "|=041EKF03|L    ZZZZ|p01    |P00    |v    ZZZZ|F0000 0|Y0A01ZZ00|Tmm\n").encode(),
    # Capture, paste and icons, with names in other cases, folders and the 8.3 short form.
    "images.rip": (b"!|c0E|B00001010|1C00000F0F0|1P0A0A00x|1P0A0A01x|1I1010000A.ICN|1I2020011a.icn"
                   b"|1I3030020LOWER.ICN|1I4040030ART\\BTN.ICN|1I5050040LONGFILE.ICN|1I6060000EMPTY.ICN"
                   b"|1I7070000SHORT.ICN|1I8080000FOLDER.ICN|1I9090000NONE.ICN|1P0000040|1I0000009.\n"),
    # Button styles and buttons: plain, icon (with hot icon), clipboard, every frame and flag.
    "buttons.rip": ("!|c0F|B00002020|1C00000F0F0|1B" + style(PLAIN | BEVEL | CHISEL | SHADOW | UNDERLINE, 40, 20)
                    + "|1U1010000000010<>&Okay<>cmd|1B" + style(ICON | HOTICON | SUNKEN | RECESSED | STAMP, orient=0)
                    + "|1U2020000000115_ARROW<>Arrow|1U3030000000art\\btn<>Btn|1B"
                    + style(CLIP | VADJUST | BEVEL, orient=4, label_flags=2) + "|1U4040000001<>gypq"
                    + "|1B" + style(PLAIN | BEVEL, 0, 0, orient=1, bevel=200) + "|1U50505Z3Z1T00<>Left<>x<>y\n"
                    ).encode(),
    # An argument longer than the buffer, then short ones that find its leftovers.
    "long.rip": b"!|@0A0A" + b"W" * 1500 + b"|T" + b"x" * 1100 + b"|c0F|@0505ab\n",
}

ICONS = {
    "pixel.icn": block(1, 1),
    "odd.icn": block(9, 3),
    "wide.icn": block(70, 4),
    "noshare.icn": block(16, 2)[:-2],
    "short.icn": block(16, 16)[:20],
    "header.icn": b"\xff\xff\xff\xff\x01\x02",
}

# Fields: 3 bytes of drawing state, a 36-byte B argument, then a U argument.
FIELDS = {
    "plain.bin": b"\x03\x41\x2c" + style(PLAIN | BEVEL | CHISEL | SHADOW | UNDERLINE, 40, 20).encode()
                 + b"1010000000010<>&Okay<>cmd",
    "icon.bin": b"\x13\x04\x0c" + style(ICON | HOTICON | SUNKEN | RECESSED | STAMP, orient=0).encode()
                + b"2020000000115_arrow<>Arrow<>x<>y",
    "clip.bin": b"\x00\xc2\x05" + style(CLIP | VADJUST | BEVEL, orient=4, label_flags=8).encode()
                + b"3030000001  <>gjpqy",
    "bare.bin": b"\x0a\x0a\x0a" + style(0, orient=3, bevel=0).encode() + b"ZZZZZZZZZZZZ",
    "digits.bin": bytes(range(256)),
}


def options(extended=False, scale2=False, aspect=False, baud=2, columns=80, rows=25, cell=(4, 8)):
    """The outputs target's four leading bytes: mode, GIF size and speed, the terminal's size
    (columns 1-766 in steps of 3, rows 1-64, cells of 1-4 x 1-8 pixels or None for no pixel size)."""
    flags = int(extended) | (0x0E if scale2 else 0) | int(aspect) << 4 | baud << 5
    cell_byte = 0 if cell is None else (cell[0] - 1) | (cell[1] - 1) << 2
    return bytes([flags, (columns - 1) // 3, (rows - 1) * 4, cell_byte])


def sauce(title, author=b"", group=b"", date=b"19960131"):
    """A 128-byte SAUCE record; the text fields padded with spaces."""
    record = b"SAUCE00" + title.ljust(35, b" ") + author.ljust(20, b" ") + group.ljust(20, b" ") + date
    return record.ljust(128, b"\0")


# Outputs: option bytes, then a script (and a SAUCE record after a Ctrl-Z where one is wanted).
OUTPUTS = {
    # A few shapes and text, every output at its usual size.
    "shapes.bin": options() + b"!|c0E|L00001010|c0C|C8U4U1E|S0105|B1010202F|@0A0AHello\n",
    # Each command in a slot of its own at 300 baud: many small frames.
    "slow.bin": options(baud=0, columns=10, rows=4, cell=(2, 1))
                + b"!|c01|X0505|c02|X0606|c03|L00000A0A|c04|R10102020|c05|X0000|c0F|X0Z0Z\n",
    # A palette changed and kept: frames with colour maps of their own, rows of the 4:3 shape.
    "palette.bin": options(aspect=True, columns=160, rows=20)
                   + b"!|c0F|B00001010|a0F3F|Q000102030405060708090A0B0C0D0E0F|a0102|c01|R20203030\n",
    # The extended mode, a fast line, the whole screen changed at once; a tiny terminal.
    "extended.bin": options(extended=True, baud=3, columns=1, rows=1, cell=(4, 8))
                    + b"!|S010E|B0000HZ9Q|c00|L0000HZ9Q|@0505$DATE$\n",
    # Scale 2 and a terminal that tells no pixel size (the whole 640 x 480 sixel picture) are left
    # to the fuzzer's mutations: seeded, their pictures' size would be inherited by most inputs.
    # An odd-height half-block picture and a sixel picture of a height that is no multiple of six.
    "oddsize.bin": options(columns=7, rows=3, cell=(3, 5)) + b"!|c0A|o4U2U1E0E\n",
    # A SAUCE record with picture characters, NUL padding and a real date after the Ctrl-Z.
    "sauce.bin": options() + b"!|c0E|L00001010\r\n\x1a"
                 + sauce(b"\x01Tit\x1ble\x7f\xb0", b"Au\0thor", b"Gr\x0aoup", b"20241231"),
    # A record whose date is not a date, with bytes before the Ctrl-Z beyond a scan block.
    "sauce-late.bin": options() + b"!|c0E" + b"x" * 5000 + b"\x1a" + b"y" * 100 + sauce(b"T", date=b"2024 231"),
    # A record without the Ctrl-Z before it: no reader may find it.
    "sauce-noeof.bin": options() + b"!|c0E\n" + sauce(b"Hidden"),
}


def write(target, files):
    folder = HERE / "seeds" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


write("script", SCRIPTS)
write("icon", ICONS)
write("fields", FIELDS)
write("outputs", OUTPUTS)
