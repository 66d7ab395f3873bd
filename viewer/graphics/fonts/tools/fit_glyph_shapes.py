#!/usr/bin/python3
# Fits stroked-font glyph shapes to the reference screens and writes them as overrides
# (tools/overrides/NAME.txt). Needs numpy and PIL (Debian's /usr/bin/python3).
#
#   fit_glyph_shapes.py BUILD_DIR SHARED_DIR WORK_DIR OVERRIDES_DIR [FONT...]
#
# BUILD_DIR is a build whose SCENOVA_FONT_OVERRIDES names a directory of empty NAME.txt files for
# the thin fonts, so that it draws the Hershey faces as they are (the fit is made against them), and
# the heavy font's own bold.txt (make_fonts.sh sets one up).
#
# Only the scripts of the fit half of the corpus (fit_halves.py) are looked at. Each of their
# horizontal stroked-font texts is rendered cut after each character (fit_text_advances.py), which
# gives every glyph's own pixels and, from where its strokes land, the pixel of its cell's origin.
# The reference's pixels of the text's colour near the text are given to the glyph whose pixels
# lie nearest, and turned back into Hershey units at the size they were drawn: each pixel becomes
# a point, neighbouring pixels are joined by strokes, so that the glyph covers the same pixels at
# that size and scales with the others (each glyph from the largest size it is seen at); or the
# face's own points are moved a little where that covers the pixels better at every size seen.
# A fitted glyph that encloses fewer areas than the face's at any size 1-10 is not taken. FONT
# numbers outside MODES are nudged (for trying them).
import os, re, sys
from collections import defaultdict
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit_text_advances import SIZE, cut_and_render, load  # noqa: E402
from fit_halves import halves  # noqa: E402

PEN_UP = -128
# Sightings below the fonts' own size (4) have too few pixels to give a shape that holds at other
# sizes: glyphs fitted from sizes 1 and 2 alone made the check half worse.
MIN_SIZE = 4
# A glyph redrawn from the screen's pixels must be seen at least twice: one sighting may carry
# pieces of its neighbours (so fitted, the small font lost on the check half).
MIN_SIGHTINGS = 2

# How each font is fitted. "redraw": the glyphs the screens show at size 4 or larger are redrawn
# from their pixels (the small and complex fonts: this helped both halves). "nudge": the face's
# points move by up to two units (sans-serif, simplex, European, seen at sizes 1 and 2). The
# others keep the faces' glyphs: fits of triplex, gothic, triplex script, script and the heavy
# font helped the fit half and made the check half worse.
MODES = {2: 'redraw', 8: 'redraw', 3: 'nudge', 6: 'nudge', 9: 'nudge'}
BASELINE = 9

# Per font (1-10): the data's face name, x and y scale, spacing (gap, lead, letters only; gap -1
# keeps the face's cells), glyphs set in by a number of units, the ink width limit, the drop.
FONTS = {
    1: ('Trip', (20, 21), (1, 1), (3, 0, True), {}, 0, 0),
    2: ('Litt', (1, 3), (6, 21), (18, 1, False), {}, 14, -1),
    3: ('Sans', (22, 21), (1, 1), (5, 0, False), {}, 0, 0),
    4: ('Goth', (15, 14), (1, 1), (1, 0, True), {}, 0, 0),
    5: ('Scri', (41, 42), (1, 1), (-1, 0, False), {}, 0, 0),
    6: ('Simp', (20, 21), (1, 1), (4, 0, False), {'1': 4}, 0, 0),
    7: ('Tscr', (1, 1), (1, 1), (2, 0, False), {}, 0, 0),
    8: ('Lcom', (1, 1), (1, 1), (5, 0, False), dict({c: 1 for c in '02356789'}, **{'1': 4}), 0, 0),
    9: ('Euro', (34, 21), (2, 1), (-1, 0, False), {}, 0, 0),
    10: ('Bold', (3, 2), (30, 21), (-1, 0, False), {}, 0, 1),
}
# The heavy font's strokes: widened to this many units plus a few pixels of slack (text_stroked.cpp).
BOLD, BOLD_WIDTH, PEN_SLACK = 10, 5, 3


def tdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def read_faces(path):
    """Each face's glyphs (chars 32-126): dict with left, right, inkLeft, inkRight, points."""
    text = open(path).read()
    faces = {}
    for m in re.finditer(r'const int8_t k(\w+)Points\[\] = \{(.*?)\};\nconst HersheyGlyph k\1Glyphs\[\] = \{(.*?)\};',
                         text, re.S):
        pts = [int(v) for v in re.findall(r'-?\d+', m.group(2))]
        glyphs = []
        for row in re.findall(r'\{([-\d, ]+)\}', m.group(3))[:95]:
            first, count, left, right, il, ir = (int(v) for v in row.split(','))
            p = pts[2 * first:2 * (first + count)]
            glyphs.append(dict(left=left, right=right, inkLeft=il, inkRight=ir, count=count,
                               points=[(p[i], p[i + 1]) for i in range(0, len(p), 2)]))
        faces[m.group(1)] = glyphs
    return faces


def is_letter(c):
    return c.isascii() and c.isalpha()


class Mapping:
    """Where a glyph's Hershey coordinates land, in pixels from its cell start and the baseline."""

    def __init__(self, font, size, glyph, c):
        _, sx, sy, (gap, lead, letters_only), indents, limit, drop = FONTS[font]
        z = SIZE[size]
        self.mx, self.dx = sx[0] * z[0], sx[1] * z[1]
        self.my, self.dy = sy[0] * z[0], sy[1] * z[1]
        cell = gap == -1 or glyph['count'] == 0 or (letters_only and not is_letter(c))
        self.origin = (glyph['left'] if cell else glyph['inkLeft'] - lead) - indents.get(c, 0)
        self.limit, self.drop = limit, drop
        # The heavy font's pen radius in pixels (0 for the thin fonts).
        slack = max(PEN_SLACK, tdiv(PEN_SLACK * z[0], z[1]))
        self.radius = (tdiv(BOLD_WIDTH * self.mx, self.dx) + slack) // 2 if font == BOLD else 0
        self.span, self.inkLeft = glyph['inkRight'] - glyph['inkLeft'], glyph['inkLeft']

    def a(self, h):
        rel = h - self.origin
        if self.limit == 0 or self.span <= self.limit: return tdiv(rel * self.mx, self.dx)
        left = self.inkLeft - self.origin
        return tdiv(left * self.mx, self.dx) + tdiv((rel - left) * self.limit * self.mx, self.span * self.dx)

    def b(self, v):
        return tdiv((v - BASELINE + self.drop) * self.my, self.dy)

    @staticmethod
    def invert(f, p, lo=-60, hi=100):
        hits = [h for h in range(lo, hi) if f(h) == p]
        if hits: return hits[len(hits) // 2]
        return min(range(lo, hi), key=lambda h: (abs(f(h) - p), h))


def observe(items, shared, work, faces, fit_names):
    """(font, char) -> list of (size, pixel offsets from the glyph's origin pixel, file)."""
    seen = defaultdict(list)
    for k, it in enumerate(items):
        if it['file'].upper() not in fit_names or it['dir'] != 0 or it['font'] not in FONTS: continue
        ref_path = f"{shared}/corpus/reference/{it['file']}.png"
        if not os.path.exists(ref_path): continue
        n = len(it['text'])
        ims = [load(f'{work}/out/p{i:03d}/K{k:04d}.png') for i in range(n + 1)]
        full = ims[n] != ims[0]
        if not full.any(): continue
        colours = np.unique(ims[n][full])
        if len(colours) != 1: continue
        ys, xs = np.nonzero(full)
        y0, y1, x0, x1 = max(0, ys.min() - 4), ys.max() + 5, max(0, xs.min() - 6), xs.max() + 7
        whole = load(f"{work}/whole/{it['file']}.png")[y0:y1, x0:x1]
        ours_all = ims[n][y0:y1, x0:x1]
        if (whole != ours_all).mean() > 0.35: continue  # the text is covered or drawn over
        tc = colours[0]
        ref = load(ref_path)[y0:y1, x0:x1]
        ref_ink = (ref == tc) & (ims[0][y0:y1, x0:x1] != tc)
        # Other drawing after the text changes the region: keep the reference's pixels where the
        # whole picture agrees with the text alone.
        ref_ink &= (whole == ours_all) | (ref == tc)
        glyph_px = [np.argwhere((ims[i + 1] != ims[i])[y0:y1, x0:x1]) for i in range(n)]
        # The heavy font's filled letters cover several times the pixels of its hollow outlines.
        if not 0.5 < ref_ink.sum() / max(1, full.sum()) < (6.0 if it['font'] == BOLD else 2.0): continue
        ref_px = np.argwhere(ref_ink)
        owners = np.full(len(ref_px), -1)
        best = np.full(len(ref_px), 1e9)
        for i, g in enumerate(glyph_px):
            if len(g) == 0: continue
            d = ((ref_px[:, None, :] - g[None, :, :]) ** 2).sum(axis=2).min(axis=1)
            closer = d < best
            owners[closer], best[closer] = i, d[closer]
        face = faces[FONTS[it['font']][0]]
        for i, c in enumerate(it['text']):
            if not ' ' < c <= '~' or len(glyph_px[i]) == 0: continue
            glyph = face[ord(c) - 32]
            m = Mapping(it['font'], it['size'], glyph, c)
            va = [m.a(h) for h, v in glyph['points'] if h != PEN_UP]
            vb = [m.b(v) for h, v in glyph['points'] if h != PEN_UP]
            g = glyph_px[i]
            r = m.radius  # the heavy font's ink reaches its radius past the points
            sx, sy = g[:, 1].min() - min(va) + r, g[:, 0].min() - min(vb) + r
            if it['font'] == BOLD:
                # Heavy letters overlap the one before, which hides part of their left side: the
                # right side places them, the top or the bottom where the other is hidden.
                sx, bottom = g[:, 1].max() - max(va) - r, g[:, 0].max() - max(vb) - r
                if bottom != sy and len(glyph_px[i - 1] if i else []) and i: sy = bottom
            elif g[:, 1].max() - max(va) - r != sx or g[:, 0].max() - max(vb) - r != sy: continue  # overlapped
            mine = ref_px[(owners == i) & (best <= max(8, (r + 2) ** 2))]
            if it['font'] == BOLD:
                # The heavy letters are compared as the areas their strokes cover: only sightings
                # that a script filled (or too small to be hollow) show that area whole.
                area = len(solid(glyph['points'], m))
                if len(mine) < 0.5 * area: continue
            elif len(mine) < 2 or not 0.4 < len(mine) / len(g) < 2.5: continue
            offsets = [(int(x - sx), int(y - sy)) for y, x in mine]
            near = {(int(x - sx), int(y - sy)) for y, x in ref_px}
            seen[(it['font'], c)].append((it['size'], offsets, it['file'], len(mine) / len(g), near))
    return seen


def strokes_of(pixels):
    """Strokes joining neighbouring pixels: row runs, column runs, and diagonal steps where no
    row or column neighbour joins them; a lone pixel is a point."""
    s = set(pixels)
    out, joined = [], set()
    for (x, y) in sorted(s, key=lambda p: (p[1], p[0])):
        if (x - 1, y) not in s and (x + 1, y) in s:
            e = x
            while (e + 1, y) in s: e += 1
            out.append([(x, y), (e, y)])
            joined.update((k, y) for k in range(x, e + 1))
    for (x, y) in sorted(s):
        if (x, y - 1) not in s and (x, y + 1) in s:
            e = y
            while (x, e + 1) in s: e += 1
            out.append([(x, y), (x, e)])
            joined.update((x, k) for k in range(y, e + 1))
    for (x, y) in sorted(s):
        for d in (-1, 1):
            if (x + d, y + 1) in s and (x, y + 1) not in s and (x + d, y) not in s:
                out.append([(x, y), (x + d, y + 1)])
                joined.update({(x, y), (x + d, y + 1)})
    out += [[p] for p in sorted(s - joined)]
    return out


def segments(points, m):
    """Each pen-down stroke of a glyph under mapping m as (x1, y1, x2, y2); a run's first point
    as a stroke of no length."""
    last = None
    for h, v in points:
        if h == PEN_UP:
            last = None
            continue
        x2, y2 = m.a(h), m.b(v)
        x1, y1 = last if last else (x2, y2)
        yield x1, y1, x2, y2
        last = (x2, y2)


def raster(points, m):
    """The pixels our device draws for a glyph's strokes under mapping m (Bresenham, as it does)."""
    out = set()
    for x1, y1, x2, y2 in segments(points, m):
        dx, dy, sx, sy = abs(x2 - x1), abs(y2 - y1), 1 if x1 < x2 else -1, 1 if y1 < y2 else -1
        err = dx - dy
        while True:
            out.add((x1, y1))
            if x1 == x2 and y1 == y2: break
            e2 = 2 * err
            if e2 > -dy: err -= dy; x1 += sx
            if e2 < dx: err += dx; y1 += sy
    return out


def solid(points, m):
    """The pixels the heavy font's widened strokes cover (outline and inside)."""
    r, out = m.radius, set()
    for x1, y1, x2, y2 in segments(points, m):
        dx, dy = x2 - x1, y2 - y1
        len2 = dx * dx + dy * dy
        for y in range(min(y1, y2) - r, max(y1, y2) + r + 1):
            for x in range(min(x1, x2) - r, max(x1, x2) + r + 1):
                px, py = x - x1, y - y1
                t = px * dx + py * dy
                if len2 == 0 or t <= 0: inside = px * px + py * py <= r * r
                elif t >= len2: inside = (x - x2) ** 2 + (y - y2) ** 2 <= r * r
                else: inside = (px * dy - py * dx) ** 2 <= r * r * len2
                if inside: out.add((x, y))
    return out


def holes(pixels):
    """How many areas the pixels enclose (4-connected, as a flood fill spreads)."""
    if not pixels: return 0
    xs, ys = [p[0] for p in pixels], [p[1] for p in pixels]
    left, top, right, bottom = min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1
    seen, count = set(pixels), 0
    for y0 in range(top, bottom + 1):
        for x0 in range(left, right + 1):
            if (x0, y0) in seen: continue
            stack, edge = [(x0, y0)], False
            seen.add((x0, y0))
            while stack:
                x, y = stack.pop()
                edge |= x in (left, right) or y in (top, bottom)
                for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if left <= q[0] <= right and top <= q[1] <= bottom and q not in seen:
                        seen.add(q)
                        stack.append(q)
            count += not edge
    return count


def keeps_counters(font, c, glyph, points):
    """True when the new strokes enclose at every size 1-10 at least the areas the face's glyph
    does: a counter that opens would let a fill seeded in it flood the screen."""
    draw = solid if font == BOLD else raster
    for size in range(1, 11):
        m = Mapping(font, size, glyph, c)
        if holes(draw(points, m)) < holes(draw(glyph['points'], m)): return False
    return True


def nudged(font, c, glyph, obs, reach=2, passes=3):
    """The face's glyph with each of its points moved by up to `reach` units where that makes it
    cover the reference's pixels better at every size it is seen at (points at one place move
    together, so strokes stay joined)."""
    maps = [(Mapping(font, o[0], glyph, c), set(o[1]), o[4]) for o in obs]
    points = list(glyph['points'])
    places = sorted({p for p in points if p[0] != PEN_UP})
    moved = {p: p for p in places}

    def cost():
        pts = [moved.get(p, p) if p[0] != PEN_UP else p for p in points]
        each = []
        for m, mine, near in maps:
            drawn = solid(pts, m) if font == BOLD else raster(pts, m)
            each.append(len(drawn - near) + len(mine - drawn))
        return each

    def better_than(a, b):
        # A move is taken when it helps in all and makes no sighting worse, so that the glyph
        # improves at every size rather than trading one size for another.
        return sum(a) < sum(b) and all(x <= y for x, y in zip(a, b))

    best = cost()
    for _ in range(passes):
        better = False
        for p in places:
            home = moved[p]
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if not (dx or dy): continue
                    q = (home[0] + dx, home[1] + dy)
                    if abs(q[0] - p[0]) > reach or abs(q[1] - p[1]) > reach: continue
                    moved[p] = q
                    score = cost()
                    if better_than(score, best): best, home, better = score, q, True
                    moved[p] = home
        if not better: break
    return [moved.get(p, p) if p[0] != PEN_UP else p for p in points], best


def fit_nudged(seen, faces, fonts):
    lines = defaultdict(list)
    for (font, c), obs in sorted(seen.items()):
        if font not in fonts: continue
        glyph = faces[FONTS[font][0]][ord(c) - 32]
        if not glyph['points']: continue
        pts, _ = nudged(font, c, glyph, obs)
        if pts == glyph['points'] or not keeps_counters(font, c, glyph, pts): continue
        strokes, cur = [], []
        for p in pts:
            if p[0] == PEN_UP:
                if cur: strokes.append(cur)
                cur = []
            else:
                cur.append('%d,%d' % p)
        if cur: strokes.append(cur)
        sizes = sorted({o[0] for o in obs})
        files = sorted({o[2] for o in obs})
        lines[font].append('# %r: the face\'s strokes moved to fit %s (sizes %s)\n%d %s\n' %
                           (c, ' '.join(files), ','.join(map(str, sizes)), ord(c), ' / '.join(' '.join(s) for s in strokes)))
    return lines


def fit(seen, faces, fonts):
    lines = defaultdict(list)
    for (font, c), obs in sorted(seen.items()):
        if font not in fonts: continue
        top = max(o[0] for o in obs)
        if top < MIN_SIZE or len(obs) < MIN_SIGHTINGS: continue
        same = [o for o in obs if o[0] == top]
        size, offsets, name, ratio, _ = min(same, key=lambda o: abs(np.log(o[3])))
        # Seen more than once at that size: the pixels most of the sightings share, which leaves
        # out pieces of neighbours given to the glyph by mistake.
        if len(same) > 2:
            votes = defaultdict(int)
            for o in same:
                for p in set(o[1]): votes[p] += 1
            offsets = [p for p, k in votes.items() if 2 * k > len(same)] or offsets
        glyph = faces[FONTS[font][0]][ord(c) - 32]
        m = Mapping(font, size, glyph, c)
        hx = {a: Mapping.invert(m.a, a) for a in {p[0] for p in offsets}}
        vy = {b: Mapping.invert(m.b, b, -40, 60) for b in {p[1] for p in offsets}}
        units, points = [], []
        for stroke in strokes_of(offsets):
            units.append(' '.join('%d,%d' % (hx[a], vy[b]) for a, b in stroke))
            points += [(PEN_UP, PEN_UP)] + [(hx[a], vy[b]) for a, b in stroke]
        if not keeps_counters(font, c, glyph, points[1:]): continue
        sizes = sorted({o[0] for o in obs})
        lines[font].append('# %r from %s at size %d (seen at sizes %s)\n%d %s\n' %
                           (c, name, size, ','.join(map(str, sizes)), ord(c), ' / '.join(units)))
    return lines


if __name__ == '__main__':
    if len(sys.argv) < 5: sys.exit('usage: fit_glyph_shapes.py BUILD SHARED WORK OVERRIDES_DIR [FONT...]')
    build, shared, work, outdir = (os.path.abspath(a) for a in sys.argv[1:5])
    fonts = [int(a) for a in sys.argv[5:]] or list(MODES)
    faces = read_faces(build + '/viewer/graphics/generated/font_data.cpp')
    fit_names = set(halves(shared)[0])
    seen = observe(cut_and_render(build, shared, work, fit_names), shared, work, faces, fit_names)
    header = ('# Glyphs of this font fitted to the classic screens (fit_glyph_shapes.py): character code, then\n'
              '# strokes as x,y points in Hershey units (baseline y = 9), "/" lifting the pen.\n')
    redraw = [f for f in fonts if MODES.get(f) == 'redraw']
    fitted = {**fit(seen, faces, redraw), **fit_nudged(seen, faces, [f for f in fonts if f not in redraw])}
    # Without FONT arguments every thin font's file is written, the header alone for a font that
    # keeps its face's glyphs.
    kept = [] if sys.argv[5:] else [f for f in FONTS if f not in MODES and f != BOLD]
    for font in sorted(set(fonts) | set(kept)):
        lines = fitted.get(font, [])
        path = '%s/%s.txt' % (outdir, FONTS[font][0].lower())
        # A face's grid and bands (stroke_bands.h) are not fitted here: the lines that set them stay.
        kept_lines = [l for l in open(path) if l.startswith('bands=') or l.startswith('# bands:')] \
            if os.path.exists(path) else []
        with open(path, 'w') as f:
            f.write(header + ''.join(lines) + ''.join(kept_lines))
        print('font', font, len(lines), 'glyphs')
