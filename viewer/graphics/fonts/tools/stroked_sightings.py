#!/usr/bin/python3
# Stroked-font texts of the art corpus and what the reference screens show of them: each text's
# font, size, direction, position, string and colour (as an EGA class of the reference), and the
# flood fills seeded after it. Shared by the glyph atlas and the face readers. Needs numpy and PIL.
import glob, os
import numpy as np
from PIL import Image
from fit_text_advances import commands, meganum
from stroke_sizes import SIZE  # the size table of builtin_fonts.h

DEFAULT_PALETTE = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63]


def scaled(v, size):
    """A design unit count at a character size, truncated toward zero as the fonts scale."""
    mul, div = SIZE[size]
    return int(v * mul / div)


def ega_class(value):
    """An EGA palette value (rgbRGB bits) as the 6-bit class load() gives a screen pixel."""
    r = 2 * ((value >> 2) & 1) + ((value >> 5) & 1)
    g = 2 * ((value >> 1) & 1) + ((value >> 4) & 1)
    b = 2 * (value & 1) + ((value >> 3) & 1)
    return r * 16 + g * 4 + b


def load(path):
    a = (np.asarray(Image.open(path).convert('RGB')).astype(np.int32) + 42) // 85  # EGA levels
    return a[..., 0] * 16 + a[..., 1] * 4 + a[..., 2]


def script_data(path):
    raw = open(path, 'rb').read().replace(b'\r', b'')
    return raw[:raw.find(b'\x1a')] if b'\x1a' in raw else raw


def texts(shared, fonts=range(1, 11)):
    """Every stroked-font "@"/"T" text of the corpus, with the fills seeded after it in its colour."""
    out = []
    for path in sorted(glob.glob(shared + '/corpus/rips/*.*')):
        name = os.path.splitext(os.path.basename(path))[0].upper()
        font, direction, size, colour, pos = 0, 0, 1, 15, (0, 0)
        palette, view, mine = list(DEFAULT_PALETTE), (0, 0), []
        for level, letter, args, ends, endpos in commands(script_data(path)):
            if level != 0: continue
            c = chr(letter) if letter >= 0 else ''
            num = lambda i: meganum(args[2 * i:2 * i + 2])
            if c == 'Y' and len(args) == 8: font, direction, size = num(0), num(1), num(2)
            elif c == 'c' and len(args) >= 2: colour = num(0)
            elif c == 'm' and len(args) >= 4: pos = (num(0), num(1))
            elif c == 'v' and len(args) >= 8: view = (num(0), num(1))
            elif c == 'Q' and len(args) >= 32: palette = [num(i) for i in range(16)]
            elif c == 'a' and len(args) >= 4 and 0 <= num(0) < 16: palette[num(0)] = num(1)
            elif c == '*': palette, view = list(DEFAULT_PALETTE), (0, 0)
            elif c == 'F' and len(args) >= 6:
                for t in mine:
                    if t['colour'] == num(2): t['seeds'].append((num(0) + view[0], num(1) + view[1]))
            elif c in '@T' and font in fonts:
                at = (num(0), num(1)) if c == '@' else pos
                body = args[4:] if c == '@' else args
                t = dict(file=name, font=font, dir=direction, size=size, x=at[0] + view[0], y=at[1] + view[1],
                         text=body.decode('latin1'), colour=colour, ega=ega_class(palette[colour & 15]), seeds=[])
                out.append(t)
                mine.append(t)
            if c in '@T' and font not in fonts: mine = [t for t in mine if t['colour'] != colour]
    return out
