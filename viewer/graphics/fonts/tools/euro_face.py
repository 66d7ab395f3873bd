#!/usr/bin/python3
# The European font (9) read from the classic screens: the only clean sightings are size 1 (BILL's
# "Bill Clinton Looking to the Future!"), where a design unit is about a pixel (0.97 across, 1.2
# down), so each glyph there is read pixel for pixel. Its thin lines are split into straight runs
# (across, down, and the two diagonals), each run a stroke, with a link from a run's end to the
# next run it touches, so that the glyph stays whole when larger sizes part the runs. The points
# are set on the Hershey grid the font is scaled from (the unit truncated to the pixel, as the
# drawing does). Glyphs read so replace the lines of the same character in OVERRIDES; the rest are
# kept. Needs numpy, PIL and OpenCV; run with /usr/bin/python3.
#
#   euro_face.py SCENOVA SHARED WORK OVERRIDES_DIR/euro.txt
import argparse, os
from collections import Counter
import numpy as np
from glyph_atlas import band_of, render_all
from glyph_cuts import cut_band
from stroked_sightings import texts, load

EURO = 9
X_SCALE, Y_SCALE = (34 * 3, 21 * 5), (2 * 3, 5)  # size 1: the font's scales times 3/5
TOP = 28  # Hershey units from the baseline up to where top-justified text hangs
STEPS = ((1, 0), (0, 1), (1, 1), (1, -1))


def unit_x(px):
    """The least unit whose truncated column is px (columns count from the glyph's ink start)."""
    h = (px * X_SCALE[1]) // X_SCALE[0]
    while h * X_SCALE[0] // X_SCALE[1] < px: h += 1
    return h


def unit_y(dy):
    """The unit whose row below (above, negative) the baseline is nearest dy; rows a 1.2 scale
    never reaches take the unit one row nearer the baseline."""
    best = min(range(-40, 30), key=lambda h: (abs(int(h * Y_SCALE[0] / Y_SCALE[1]) - dy), abs(h)))
    return best + 9


def runs(mask):
    """Straight runs covering every lit pixel: the longest first, each at least two pixels when it
    can be; a pixel no run of two covers stands alone."""
    lit = {(x, y) for y, x in zip(*np.nonzero(mask))}
    found = []
    for x, y in lit:
        for dx, dy in STEPS:
            if (x - dx, y - dy) in lit: continue  # not a run's start
            n = 1
            while (x + n * dx, y + n * dy) in lit: n += 1
            if n >= 2: found.append((n, (x, y), (x + (n - 1) * dx, y + (n - 1) * dy)))
    found.sort(key=lambda r: (-r[0], r[1]))
    covered, kept = set(), []
    for n, a, b in found:
        dx, dy = np.sign(b[0] - a[0]), np.sign(b[1] - a[1])
        pixels = [(a[0] + k * dx, a[1] + k * dy) for k in range(n)]
        if all(p in covered for p in pixels): continue
        kept.append((a, b))
        covered.update(pixels)
    kept += [(p, p) for p in sorted(lit - covered)]
    return kept


def links(kept):
    """From each run's end to a pixel of another run next to it (8 neighbours)."""
    owner = {}
    for k, (a, b) in enumerate(kept):
        dx, dy = np.sign(b[0] - a[0]), np.sign(b[1] - a[1])
        n = max(abs(b[0] - a[0]), abs(b[1] - a[1])) + 1
        for i in range(n): owner.setdefault((a[0] + i * dx, a[1] + i * dy), set()).add(k)
    out = set()
    for k, (a, b) in enumerate(kept):
        for end in {a, b}:
            for nx in (-1, 0, 1):
                for ny in (-1, 0, 1):
                    p = (end[0] + nx, end[1] + ny)
                    if (nx or ny) and p in owner and not owner[p] & owner.get(end, set()) and k not in owner[p]:
                        out.add(tuple(sorted((end, p))))
    return sorted(out)


def strokes_of(mask, left, baseline):
    kept = runs(mask)
    lines = kept + links(kept)
    pt = lambda p: f'{unit_x(p[0] - left)},{unit_y(p[1] - baseline)}'
    return ' / '.join(f'{pt(a)} {pt(b)}' for a, b in lines)


def without_last(t, ref, band):
    """The text but its last glyph, when that glyph alone falls apart on the screen (Y_FONT's "%"
    is three pieces): the band ends where one of the last few pieces of ink starts."""
    y0, y1, x0, x1 = band
    cols = np.nonzero((ref[y0:y1, x0:x1] == t['ega']).any(0))[0] + x0
    starts = [c for i, c in enumerate(cols) if i == 0 or c - cols[i - 1] > 1]
    shorter = dict(t, text=t['text'].rstrip()[:-1])
    for start in reversed(starts[-4:]):
        glyphs = cut_band(shorter, ref, (y0, y1, x0, start))
        if glyphs is not None: return shorter, glyphs
    return t, None


def read(scenova, shared, work):
    """Each character's clean size-1 sightings: (mask, ink left, top row, file, baseline row, pixels
    to the next glyph's ink or None), and the pixels each space stands for."""
    found = [t for t in texts(shared, [EURO]) if t['size'] == 1 and t['dir'] == 0]
    render_all(scenova, found, work)
    out, spaces = {}, []
    for k, t in enumerate(found):
        ref = load(f"{shared}/corpus/reference/{t['file']}.png")
        bare = load(f'{work}/outB/B{k:04d}.png') != 0
        if not bare.any(): continue
        y0, y1, x0, x1 = band_of(bare)
        band = (max(0, y0 - 3), min(350, y1 + 3), max(0, x0 - 3), min(640, x1 + 3))
        glyphs = cut_band(t, ref, band)
        if glyphs is None: t, glyphs = without_last(t, ref, band)
        if glyphs is None: continue
        baseline = t['y'] + TOP * Y_SCALE[0] // Y_SCALE[1]
        lefts = [np.nonzero(g[1])[1].min() + g[3] for g in glyphs]
        # Where a glyph stands before a space, the step to the next glyph holds the space too.
        chars, gaps = [], []
        for c in t['text']:
            if c == ' ': gaps[-1] = True
            else: chars.append(c); gaps.append(False)
        for i, (c, ink, _, gx0, gy0, _) in enumerate(glyphs):
            ys, xs = np.nonzero(ink)
            box = ink[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
            step = lefts[i + 1] - lefts[i] if i + 1 < len(glyphs) else None
            if step is not None and gaps[i]:
                spaces.append((c, step))
                step = None
            after = glyphs[i + 1][0] if i + 1 < len(glyphs) else None
            out.setdefault(c, []).append((box, lefts[i], ys.min() + gy0, t['file'], baseline, step, after))
    return out, spaces


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('scenova'); ap.add_argument('shared'); ap.add_argument('work'); ap.add_argument('overrides')
    a = ap.parse_args()
    seen, spaces = read(os.path.abspath(a.scenova), os.path.abspath(a.shared), os.path.abspath(a.work))
    # The figures share one cell, as wide as the widest step from a figure (Y_FONT's "2" and "3");
    # a narrower one ("1") stands the difference into it, and so further from the glyph before.
    figure_steps = {c: s[5] for c, v in seen.items() if c.isdigit() for s in v if s[5] is not None}
    figure_cell = max(figure_steps.values(), default=0)
    lead = {c: figure_cell - step for c, step in figure_steps.items()}
    steps = {c: Counter(s[5] - lead.get(s[6], 0) for s in v if s[5] is not None).most_common(1)
             for c, v in seen.items()}
    steps = {c: v[0][0] for c, v in steps.items() if v}
    steps.update({c: figure_cell for c in figure_steps})
    # A glyph never seen before another keeps the step of the glyphs as wide as it (3 pixels more
    # than its ink, the most common); a space is what is left of the steps over it.
    widths = {c: seen[c][0][0].shape[1] for c in seen}
    extra = Counter(steps[c] - widths[c] for c in steps if widths[c] > 1).most_common(1)[0][0]
    space = Counter(step - steps.get(c, widths[c] + extra) for c, step in spaces).most_common(1)[0][0]
    lines = {32: f'# the space: {space} pixels at size 1 ({len(spaces)} sightings)\n32 cell=0,{unit_x(space)}\n'}
    for c, sightings in sorted(seen.items()):
        # The shape most sightings show (they agree but for a covered pixel or two).
        shapes = Counter((s[0].tobytes(), s[0].shape, s[2] - s[4]) for s in sightings)
        best, count = shapes.most_common(1)[0]
        box, left, y, name, base, _, _ = next(s for s in sightings if (s[0].tobytes(), s[0].shape, s[2] - s[4]) == best)
        strokes = strokes_of(box, 0, base - y)
        step = steps.get(c, widths[c] + extra if widths[c] > 1 else 3)
        lines[ord(c)] = (f'# {c!r}: read from {name} at size 1 ({count} of {len(sightings)} sightings alike), '
                         f'{step} pixels to the next glyph\n{ord(c)} cell={-unit_x(lead.get(c, 0))},{unit_x(step) - unit_x(lead.get(c, 0))} {strokes}\n')
    kept = []
    for line in open(a.overrides):
        code = line.split()[0] if line.split() else ''
        if code.isdigit() and int(code) in lines:
            if kept and kept[-1].startswith('# '): kept.pop()  # its comment goes with it
            continue
        kept.append(line)
    with open(a.overrides, 'w') as f:
        f.write(''.join(kept) + ''.join(lines[k] for k in sorted(lines)))
    print(len(lines), 'glyphs read:', ''.join(chr(k) for k in sorted(lines)))


if __name__ == '__main__':
    main()
