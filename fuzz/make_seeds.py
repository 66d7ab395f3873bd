#!/usr/bin/env python3
"""Writes fuzz/seeds/<target>/*: our own small starting inputs for the three fuzz targets.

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


def write(target, files):
    folder = HERE / "seeds" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


write("script", SCRIPTS)
write("icon", ICONS)
write("fields", FIELDS)
