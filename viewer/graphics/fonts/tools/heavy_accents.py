#!/usr/bin/python3
# The heavy face's accented letters (characters 128-255 of the PC code page) and its Spanish
# opening marks: the base letter with accents of the face's own weight, blocks and bars as thick
# as its dots, standing a gap clear of the letter as the dot of its `i` does (3 units).
import math
import numpy as np
from heavy_relatives import solid, outlines, extent, TOP, LEFT, X_HEIGHT, BASE

GAP = 3  # units between a letter and its accent, as between the `i` and its dot
DOT = 7  # a dot's side, the `i`'s
MARK = 7  # an accent's height above the letter

# Code: (base letter, accent).
ACCENTED = {
    128: ('C', 'cedilla'), 129: ('u', 'diaeresis'), 130: ('e', 'acute'), 131: ('a', 'circumflex'),
    132: ('a', 'diaeresis'), 133: ('a', 'grave'), 134: ('a', 'ring'), 135: ('c', 'cedilla'),
    136: ('e', 'circumflex'), 137: ('e', 'diaeresis'), 138: ('e', 'grave'), 139: ('i', 'diaeresis'),
    140: ('i', 'circumflex'), 141: ('i', 'grave'), 142: ('A', 'diaeresis'), 143: ('A', 'ring'),
    144: ('E', 'acute'), 147: ('o', 'circumflex'), 148: ('o', 'diaeresis'), 149: ('o', 'grave'),
    150: ('u', 'circumflex'), 151: ('u', 'grave'), 152: ('y', 'diaeresis'), 153: ('O', 'diaeresis'),
    154: ('U', 'diaeresis'), 160: ('a', 'acute'), 161: ('i', 'acute'), 162: ('o', 'acute'),
    163: ('u', 'acute'), 164: ('n', 'tilde'), 165: ('N', 'tilde'),
}
TURNED = {168: '?', 173: '!'}  # the Spanish opening marks: their signs turned about their middle


def mark(kind, cx, bottom, width):
    """The accent's pixels as (x, y) rows of spans: its foot row at `bottom`, centred on cx."""
    top = bottom - MARK + 1
    spans = []  # (y, x0, x1)
    if kind == 'diaeresis':
        half = DOT if width >= 2 * DOT + 5 else 5
        gap = 5 if half == DOT else 3
        for y in range(top, bottom + 1):
            spans += [(y, cx - gap // 2 - half, cx - gap // 2 - 1), (y, cx + gap - gap // 2, cx + gap - gap // 2 + half - 1)]
    elif kind in ('acute', 'grave'):
        for k, y in enumerate(range(bottom, top - 1, -1)):
            shift = (k * 5) // (MARK - 1)  # five units across its height
            x0 = cx - 4 + shift if kind == 'acute' else cx - 2 - shift
            spans.append((y, x0, x0 + DOT - 1))
    elif kind == 'circumflex':
        reach = min(10, max(7, width // 2))
        for k, y in enumerate(range(bottom, top - 1, -1)):
            out = reach - (k * (reach - 3)) // (MARK - 1)
            inner = out - DOT  # arms as wide across as a stem
            if inner > 0: spans += [(y, cx - out, cx - inner), (y, cx + inner, cx + out)]
            else: spans.append((y, cx - out, cx + out))
    elif kind == 'ring':
        for k, y in enumerate(range(bottom, bottom - 9, -1)):
            edge = 1 if k in (0, 8) else 0
            if k in (0, 1, 7, 8): spans.append((y, cx - 5 + edge, cx + 5 - edge))
            else: spans += [(y, cx - 5, cx - 3), (y, cx + 3, cx + 5)]
    elif kind == 'tilde':
        reach = min(10, max(8, width // 2))
        for x in range(-reach, reach + 1):  # a wave four units thick, a unit and a half each way
            mid = bottom - 3 - round(1.5 * math.sin(math.pi * x / reach))
            spans += [(y, cx + x, cx + x) for y in range(mid - 2, mid + 2)]
    elif kind == 'cedilla':
        foot = bottom
        for y in range(foot, foot + 4): spans.append((y, cx - 1, cx + 3))
        for y in range(foot + 4, foot + 7): spans.append((y, cx - 5, cx + 3))
    return spans


def accented(face, base, kind):
    """Outlines of `base` (a face entry) with the accent: above its top, or below the baseline."""
    m = solid(face['polys'])
    if kind != 'cedilla' and base == 'i':
        m[:X_HEIGHT - TOP] = False  # the dot gives way to the accent
    x0, x1 = extent(m, 0)
    y0, _ = extent(m, 1)
    cx = (x0 + x1) // 2
    bottom = y0 - GAP - 1 if kind != 'cedilla' else BASE - TOP + GAP + 1
    for y, a, b in mark(kind, cx, bottom, x1 - x0 + 1):
        m[y, max(a, x0 - GAP):min(b, x1 + GAP) + 1] = True  # no nearer the next letters than 3 units
    return outlines(m)


def turned(face):
    """The sign turned half a circle about the middle of its ink."""
    m = solid(face['polys'])
    x0, x1 = extent(m, 0)
    y0, y1 = extent(m, 1)
    out = np.zeros_like(m)
    out[y0:y1 + 1, x0:x1 + 1] = m[y0:y1 + 1, x0:x1 + 1][::-1, ::-1]
    return outlines(out)


def high_glyphs(glyphs):
    """(code, advance, outlines, source) of the accented letters and the opening marks, from the
    face's glyphs 32-126 (char: dict(polys, advance))."""
    out = []
    for code, (base, kind) in sorted(ACCENTED.items()):
        g = glyphs[base]
        out.append((code, g['advance'], accented(g, base, kind), f'{base!r} with a {kind}'))
    for code, sign in sorted(TURNED.items()):
        g = glyphs[sign]
        out.append((code, g['advance'], turned(g), f'{sign!r} turned'))
    return out
