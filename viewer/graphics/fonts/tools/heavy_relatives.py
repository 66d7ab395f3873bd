#!/usr/bin/python3
# Heavy glyphs the corpus does not show, made from the seen letters they share parts with: a
# capital from its lower-case letter (and back) stretched between stems and bowls that keep the
# face's stroke weight, `i` from `l` and its dot, `F` from `E`, `!` from the stem and the dot.
# Works on the glyphs' solid shapes on the design grid (a unit a pixel at size 4, baseline y = 9).
import numpy as np
import cv2
from outline_trace import trace

STEM = 7
CAP, X_HEIGHT, BASE = -31, -21, 9  # top rows of capitals and lower-case letters, the baseline
LEFT, TOP, W, H = -10, -50, 100, 80  # the grid's window


def solid(polys):
    """The glyph's pixels: what its outlines enclose (holes left open) and the outlines."""
    mask = np.zeros((H, W), np.uint8)
    for p in polys:
        one = np.zeros_like(mask)
        cv2.fillPoly(one, [np.array([(x - LEFT, y - TOP) for x, y in p], np.int32)], 1)
        mask ^= one
    for p in polys:
        pts = np.array([(x - LEFT, y - TOP) for x, y in p + [p[0]]], np.int32)
        cv2.polylines(mask, [pts], False, 1)
    return mask.astype(bool)


def outlines(mask):
    return [[(x + LEFT, y + TOP) for x, y in p] for p in trace(mask)]


def extent(mask, axis):
    idx = mask.any(axis).nonzero()[0]
    return int(idx.min()), int(idx.max())


def stretch_map(a, b, a2, b2, rigid):
    """For each target index a2..b2, the source index: `rigid` units at each end move as they
    are (the strokes that end the shape), the middle is stretched between them."""
    out = {}
    for d in range(a2, b2 + 1):
        if d < a2 + rigid: s = a + (d - a2)
        elif d > b2 - rigid: s = b - (b2 - d)
        else: s = round(a + rigid + (d - a2 - rigid) * (b - a - 2 * rigid) / max(1, b2 - a2 - 2 * rigid))
        out[d] = min(max(s, a), b)
    return out


def reshaped(mask, width, top):
    """The shape stretched to `width` units of ink and its top row moved to `top`, the baseline
    kept, the strokes at its four ends keeping their weight."""
    x0, x1 = extent(mask, 0)
    y0, y1 = extent(mask, 1)
    rows = stretch_map(y0, y1, top - TOP, y1, STEM)
    cols = stretch_map(x0, x1, x0, x0 + width - 1, STEM)
    out = np.zeros_like(mask)
    for d, s in rows.items():
        out[d, list(cols)] = mask[s, [cols[c] for c in cols]]
    return out


def rows_between(mask, top, bottom):
    out = np.zeros_like(mask)
    out[top - TOP:bottom - TOP + 1] = mask[top - TOP:bottom - TOP + 1]
    return out


def case_pair(face, src, ratio, top):
    """A capital from its lower-case letter or back: its ink wider by `ratio`, its top at `top`."""
    m = solid(face[src]['polys'])
    x0, x1 = extent(m, 0)
    return reshaped(m, round((x1 - x0 + 1) * ratio), top)


def i_from_l(face, _):
    m = rows_between(solid(face['l']['polys']), X_HEIGHT, BASE)
    x0, x1 = extent(m, 0)
    m[CAP - TOP:CAP - TOP + STEM, x0:x1 + 1] = True
    return m


def l_from_i(face, _):
    m = rows_between(solid(face['i']['polys']), X_HEIGHT, BASE)
    x0, x1 = extent(m, 0)
    m[CAP - TOP:X_HEIGHT - TOP, x0:x1 + 1] = True
    return m


def f_from_e(face, _):
    """`F`: `E` without its foot (the rows where it reaches past the stem, at the bottom)."""
    m = solid(face['E']['polys']).copy()
    x0, _ = extent(m, 0)
    y = BASE - TOP
    while y > 0 and m[y, x0 + STEM + 1:].any(): m[y, x0 + STEM:] = False; y -= 1
    return m


def e_from_f(face, _):
    """`E`: `F` with its head repeated as its foot."""
    m = solid(face['F']['polys']).copy()
    x0, _ = extent(m, 0)
    y0, _ = extent(m, 1)
    head = 0
    while m[y0 + head, x0 + STEM + 1:].any(): head += 1
    m[BASE - TOP - head + 1:BASE - TOP + 1, x0:] |= m[y0:y0 + head, x0:]
    return m


def bang_from_l(face, _):
    """`!`: the stem down to a gap above a dot on the baseline."""
    m = rows_between(solid(face['l']['polys']), CAP, BASE - 2 * STEM + 2)
    x0, x1 = extent(m, 0)
    m[BASE - TOP - STEM + 1:BASE - TOP + 1, x0:x1 + 1] = True
    return m


def arm_rows(face):
    """Rows of an arm of the face: the top arm of `E` (or `F`), else a stem's width."""
    for c in 'EF':
        if c in face:
            m = solid(face[c]['polys'])
            x0, _ = extent(m, 0)
            y0, _ = extent(m, 1)
            rows = 0
            while m[y0 + rows, x0 + STEM + 1:].any(): rows += 1
            return rows
    return STEM


def crossed(face, stem_source, top, hook):
    """`t` and `f`: a stem from `top` to the baseline, set in by a bar's overhang, crossed at the
    x-height by a bar of the face's arms; `f` takes the arm of `r` as its hook at the cap height."""
    stem = rows_between(solid(face[stem_source]['polys']), X_HEIGHT, BASE)
    x0, x1 = extent(stem, 0)
    over = STEM // 2 + 1
    m = np.zeros_like(stem)
    m[top - TOP:BASE - TOP + 1, x0 + over:x1 + over + 1] = True
    if hook:
        r = solid(face['r']['polys'])
        rx0, _ = extent(r, 0)
        shifted = np.roll(np.roll(r, CAP - X_HEIGHT, 0), x0 + over - rx0, 1)
        m |= rows_between(shifted, CAP, X_HEIGHT - 1)
    bar = X_HEIGHT - TOP
    m[bar:bar + arm_rows(face), x0:x1 + 2 * over + 1] = True
    return m


# Each character: the relatives it is made from, in order of preference, and how.
RULES = {
    'C': [('c', lambda f, s: case_pair(f, s, 1.25, CAP))],
    'c': [('C', lambda f, s: case_pair(f, s, 0.8, X_HEIGHT))],
    'v': [('V', lambda f, s: case_pair(f, s, 0.77, X_HEIGHT))],
    'S': [('s', lambda f, s: case_pair(f, s, 1.25, CAP))],
    's': [('S', lambda f, s: case_pair(f, s, 0.8, X_HEIGHT))],
    'i': [('l', i_from_l)],
    'l': [('i', l_from_i)],
    'F': [('E', f_from_e)],
    'E': [('F', e_from_f)],
    '!': [('l', bang_from_l)],
    't': [('l', lambda f, s: crossed(f, s, X_HEIGHT - STEM, False))],
    'f': [('r', lambda f, s: crossed(f, 'l', CAP, True) if 'l' in f else None)],
}


def from_relatives(face, c):
    """Outline polygons and advance of `c` made from the face's read glyphs, or None."""
    for src, make in RULES.get(c, []):
        if src not in face: continue
        mask = make(face, src)
        if mask is None: continue
        x1 = extent(mask, 0)[1] + LEFT
        rel = face[src]
        rel_right = max(x for p in rel['polys'] for x, _ in p)
        advance = rel['advance'] - rel_right + x1 if rel['advance'] and c not in 'tf' else None
        return outlines(mask), advance, f'made from {src!r}'
    return None
