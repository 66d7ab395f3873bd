#!/usr/bin/python3
# Heavy glyphs the corpus never shows, built with the face's measured proportions: the Hershey
# sans-serif skeleton of the character set on the face's cap height, x-height and descender,
# narrowed to the face's widths, its strokes widened to the face's stem and the edge of their
# union followed into outline polygons (outline_trace.py). Needs numpy and OpenCV.
import numpy as np
from outline_trace import trace

STEM = 7  # units across a stem, as the screens show it at size 4
# Skeleton heights: Hershey y (cap top, x-height, baseline, descender) to the face's stroke
# centres (cap top 31 units above the baseline at y = 9, x-height 21 above, descender 7 below).
HEIGHTS = ((-12, -31 + STEM / 2), (-5, -21 + STEM / 2), (9, 9 - STEM / 2), (16, 16 - STEM / 2))


def read_jhf(path):
    """The face's 95 glyphs (32-126) as lists of strokes of (x, y) Hershey points."""
    glyphs, lines = [], open(path).read().splitlines()
    i = 0
    while i < len(lines) and len(glyphs) < 95:
        line = lines[i]
        count = int(line[5:8])
        data = line[8:]
        while len(data) < 2 * count:
            i += 1
            data += lines[i]
        strokes, cur = [], []
        for k in range(1, count):
            a, b = data[2 * k], data[2 * k + 1]
            if a == ' ' and b == 'R':
                if cur: strokes.append(cur)
                cur = []
            else: cur.append((ord(a) - 82, ord(b) - 82))
        if cur: strokes.append(cur)
        glyphs.append(strokes)
        i += 1
    return glyphs


def face_y(y):
    for (a, fa), (b, fb) in zip(HEIGHTS, HEIGHTS[1:]):
        if y <= b or (a, fa) == HEIGHTS[-2]: return fa + (y - a) * (fb - fa) / (b - a)


def synthesize(strokes, widen):
    """Outline polygons (design units, x from 0) and the ink width of a skeleton glyph."""
    if not strokes: return [], 0
    left = min(x for s in strokes for x, _ in s)
    pts = [[(STEM / 2 + (x - left) * widen, face_y(y)) for x, y in s] for s in strokes]
    w = int(max(x for s in pts for x, _ in s) + STEM / 2 + 2)
    top = -40
    mask = np.zeros((80, w + 2), bool)
    yy, xx = np.mgrid[0:80, 0:w + 2]
    px, py = xx + 0.0, yy + top + 0.0
    r = STEM / 2
    for s in pts:
        if len(s) == 1: s = s * 2
        for (x1, y1), (x2, y2) in zip(s, s[1:]):
            dx, dy = x2 - x1, y2 - y1
            ln = dx * dx + dy * dy
            t = np.clip(((px - x1) * dx + (py - y1) * dy) / ln, 0, 1) if ln else 0
            d2 = (px - x1 - t * dx) ** 2 + (py - y1 - t * dy) ** 2
            mask |= d2 <= r * r
    polys = [[(x, y + top) for x, y in p] for p in trace(mask, 0.6)]
    return polys, int(mask.any(0).nonzero()[0].max()) + 1
