#!/usr/bin/python3
# Cuts each glyph of a stroked-font text out of its reference screen: the pixels of the text's
# colour in the band the text occupies, with the letters' insides that the script's own fills
# (seeded there, bordered by that colour) paint, split into glyphs where the ink parts. A text
# whose ink splits into as many pieces as it has glyphs with ink is clean. Needs numpy and PIL.
from collections import deque
import numpy as np
from stroked_sightings import scaled

# The heavy face's design units above and below the baseline that a text's band covers.
BAND_UP, BAND_DOWN = 46, 12


def flood(ink, sx, sy):
    """The 4-connected area from (sx, sy) bounded by ink, or None when it reaches the band's edge."""
    h, w = ink.shape
    seen = np.zeros_like(ink)
    todo = deque([(sx, sy)])
    seen[sy, sx] = True
    while todo:
        x, y = todo.popleft()
        if x in (0, w - 1) or y in (0, h - 1): return None
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if not seen[ny, nx] and not ink[ny, nx]:
                seen[ny, nx] = True
                todo.append((nx, ny))
    return seen


def fill_specks(solid, most):
    """Fills the holes of at most `most` pixels: the background pixels of a patterned fill."""
    hole, spans = components(~solid, ((1, 0), (-1, 0), (0, 1), (0, -1)))
    counts = np.bincount(hole.ravel(), minlength=len(spans) + 1)
    outside = set(hole[0].ravel()) | set(hole[-1].ravel()) | set(hole[:, 0]) | set(hole[:, -1])
    for k in range(1, len(spans) + 1):
        if counts[k] <= most and k not in outside: solid[hole == k] = True


def components(solid, steps=((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1))):
    """Connected pieces of the mask (8-connected unless `steps` say otherwise): a label array and
    each piece's column range."""
    h, w = solid.shape
    label = np.zeros((h, w), np.int32)
    spans = []
    for y0, x0 in zip(*np.nonzero(solid)):
        if label[y0, x0]: continue
        spans.append([x0, x0])
        label[y0, x0] = len(spans)
        todo = [(x0, y0)]
        while todo:
            x, y = todo.pop()
            spans[-1][0], spans[-1][1] = min(spans[-1][0], x), max(spans[-1][1], x)
            for dx, dy in steps:
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and solid[ny, nx] and not label[ny, nx]:
                    label[ny, nx] = len(spans)
                    todo.append((nx, ny))
    return label, spans


def cut(text, ref, top_units, width_units=48, debug=False, right=None, least=0):
    """The text's glyphs on the reference (see cut_band), looked for in the band the heavy face's
    design puts the text in. Horizontal text only."""
    size = text['size']
    base = text['y'] + scaled(top_units, size)
    y0, y1 = max(0, base - scaled(BAND_UP, size) - 2), min(ref.shape[0], base + scaled(BAND_DOWN, size) + 2)
    x0 = max(0, text['x'] - 3)
    x1 = min(ref.shape[1], text['x'] + scaled(width_units, size) * max(1, len(text['text'])) + 4)
    if right is not None: x1 = min(x1, right)  # where the next text on the line starts
    return cut_band(text, ref, (y0, y1, x0, x1), base, debug, least)


def cut_band(text, ref, band, base=0, debug=False, least=0):
    """The text's glyphs in the band (rows y0-y1, columns x0-x1) of the reference: a list of (char,
    ink mask, solid mask, x0, y0, base) or None when the ink does not split into its glyphs, or a
    letter or figure is narrower than `least` units (covered by something drawn later); the
    masks' (0, 0) is (x0, y0) on the screen."""
    size = text['size']
    y0, y1, x0, x1 = band
    ink = np.zeros((y1 - y0 + 2, x1 - x0 + 2), bool)  # a free frame round the band
    ink[1:-1, 1:-1] = ref[y0:y1, x0:x1] == text['ega']
    solid = ink.copy()
    for sx, sy in text['seeds']:
        lx, ly = sx - x0 + 1, sy - y0 + 1
        if 0 < lx < ink.shape[1] - 1 and 0 < ly < ink.shape[0] - 1 and not ink[ly, lx]:
            area = flood(ink, lx, ly)
            if area is not None: solid |= area
    fill_specks(solid, scaled(scaled(60 if size >= 4 else 16, size), size))
    label, spans = components(solid)
    # Pieces touching the band's top or bottom belong to something else drawn in the colour.
    edge = set(label[1].ravel()) | set(label[-2].ravel())
    counts = np.bincount(label.ravel(), minlength=len(spans) + 1)
    speck = max(4, scaled(12, size))  # specks of the colour in the background
    pieces = sorted((s[0], s[1], k + 1) for k, s in enumerate(spans) if k + 1 not in edge and counts[k + 1] >= speck)
    groups = []
    for a, b, k in pieces:
        if groups and a <= groups[-1][1]: groups[-1] = (groups[-1][0], max(b, groups[-1][1]), groups[-1][2] + [k])
        else: groups.append((a, b, [k]))
    chars = [c for c in text['text'] if c != ' ']
    if debug: print(len(groups), len(chars), [(g[0] + x0 - 1, g[1] + x0 - 1) for g in groups])
    if len(groups) > len(chars) and len(chars) > 0:
        # Ink beyond the text: kept apart from it by more than letters stand apart (12 units).
        if groups[len(chars)][0] - groups[len(chars) - 1][1] > scaled(12, size): groups = groups[:len(chars)]
    if len(groups) != len(chars): return None
    if any(c.isalnum() and b - a + 1 < scaled(least, size) for c, (a, b, ks) in zip(chars, groups)): return None
    out = []
    for c, (a, b, ks) in zip(chars, groups):
        m = np.isin(label, ks)
        out.append((c, ink & m, solid & m, x0 - 1, y0 - 1, base))
    return out


def next_starts(all_texts):
    """For each text, the x where the next text on its line (same file, row and size) starts; a
    copy of the text a few pixels aside (a shadow) is no next text."""
    out = []
    for t in all_texts:
        later = [u['x'] for u in all_texts if u['file'] == t['file'] and u['y'] == t['y'] and u['size'] == t['size']
                 and u['dir'] == t['dir'] == 0 and u['x'] > t['x'] + 4]  # not a shadow a few pixels off
        out.append(min(later) if later else None)
    return out
