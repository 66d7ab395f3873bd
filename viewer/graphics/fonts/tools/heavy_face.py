#!/usr/bin/python3
# The heavy font's glyphs read from the reference screens: each glyph the corpus shows is cut out
# where it stands clear (glyph_cuts.py), its outline followed and reduced to corners
# (outline_trace.py), and set on the face's design grid: one unit a pixel at size 4, y downwards,
# the baseline at y = 9, x from the start of the glyph's cell. Needs numpy, PIL and OpenCV.
from collections import defaultdict
from stroked_sightings import SIZE, scaled, load, texts
from glyph_cuts import cut, next_starts
from outline_trace import trace

FONT = 10
TOP = 60  # units from the line top-justified text hangs from down to the baseline
BASE = 9  # the baseline's y in design units, as the other faces
# Sizes by how exactly a pixel gives a design unit: size 4 is the grid itself.
MAX_CORNERS = 40
RIGHT_BEARING = 6  # units from a letter's ink to the next cell, as most letters read show
PREFERENCE = {4: 0, 6: 1, 5: 2, 7: 3, 8: 4, 3: 5, 2: 6, 1: 7}


def unscale(p, size):
    """The design units whose scaled value is p (or nearest to it), nearest the exact quotient."""
    mul, div = SIZE[size]
    exact = p * div / mul
    return min(range(int(exact) - 3, int(exact) + 4), key=lambda u: (abs(scaled(u, size) - p), abs(u - exact)))


def sightings(shared, hold_out=None):
    """Every clean horizontal sighting: (text, [(char, ink, solid, x0, y0, base, ink_left)])."""
    found = texts(shared, [FONT])
    out = []
    for t, right in zip(found, next_starts(found)):
        if t['dir'] != 0 or t['size'] == hold_out: continue
        try: ref = load(f"{shared}/corpus/reference/{t['file']}.png")
        except FileNotFoundError: continue
        glyphs = cut(t, ref, TOP, right=right, least=6)
        if glyphs is None: continue
        out.append((t, [(c, ink, solid, x0, y0, base, int(solid.any(0).nonzero()[0].min()) + x0)
                         for c, ink, solid, x0, y0, base in glyphs]))
    return out


def first_bearings(seen):
    """Units from a glyph's cell start to its ink, from the texts it starts."""
    found = defaultdict(list)
    for t, glyphs in seen:
        if t['text'][:1] != ' ' and glyphs:
            found[glyphs[0][0]].append((PREFERENCE.get(t['size'], 9), unscale(glyphs[0][6] - t['x'], t['size'])))
    return {c: min(v)[1] for c, v in found.items()}


def ink_widths(seen):
    """Each character's ink width in units, from its sighting nearest the grid."""
    found = defaultdict(list)
    for t, glyphs in seen:
        for g in glyphs:
            cols = g[2].any(0).nonzero()[0]
            found[g[0]].append((PREFERENCE.get(t['size'], 9), unscale(int(cols.max() - cols.min()) + 1, t['size'])))
    return {c: min(v)[1] for c, v in found.items()}


def spacing(seen):
    """Each character's advance and left bearing (units), reproducing the steps between the glyphs
    seen: a step from a to b is a's advance plus b's bearing less a's. Bearings seen where a text
    starts stay as seen; the others start at 0 and follow the steps in turn with the advances.
    Where the steps leave an advance open (a pixel at the small sizes spans more than a unit), the
    face's own spacing decides: the ink and the right bearing its letters share."""
    fixed = first_bearings(seen)
    widths = ink_widths(seen)
    prior = lambda c: widths.get(c, 0) + RIGHT_BEARING
    steps = []
    for t, glyphs in seen:
        at = [i for i, c in enumerate(t['text']) if c != ' ']
        for k in range(len(glyphs) - 1):
            if at[k + 1] == at[k] + 1: steps.append((t['size'], glyphs[k][0], glyphs[k + 1][0], glyphs[k + 1][6] - glyphs[k][6]))
    lsb = defaultdict(int, fixed)
    adv = {}
    weight = lambda z: 3 if z >= 4 else 1
    for _ in range(8):
        for c in {a for _, a, _, _ in steps}:
            mine = [(z, st, b) for z, a, b, st in steps if a == c]
            cost = lambda u: sum(weight(z) * abs(scaled(u, z) + scaled(lsb[b], z) - scaled(lsb[c], z) - st)
                                 for z, st, b in mine) + 0.01 * abs(u - prior(c))
            adv[c] = min(range(1, 100), key=cost)
        for c in {b for _, _, b, _ in steps} - set(fixed):
            mine = [(z, st, a) for z, a, b, st in steps if b == c]
            cost = lambda v: sum(weight(z) * abs(scaled(adv[a], z) + scaled(v, z) - scaled(lsb[a], z) - st) for z, st, a in mine) + 0.1 * abs(v)
            lsb[c] = min(range(0, 8), key=cost)
    # The space: from steps across one space between glyphs whose spacing is known.
    over = []
    for t, glyphs in seen:
        at = [i for i, c in enumerate(t['text']) if c != ' ']
        for k in range(len(glyphs) - 1):
            a, b = glyphs[k], glyphs[k + 1]
            if at[k + 1] == at[k] + 2 and a[0] in adv: over.append((t['size'], a, b))
    if over:
        cost = lambda v: sum(abs(scaled(adv[a[0]], z) + scaled(v, z) + scaled(lsb[b[0]], z) - scaled(lsb[a[0]], z)
                                 - (b[6] - a[6])) * (3 if z >= 4 else 1) for z, a, b in over)
        adv[' '] = min(range(1, 60), key=cost)
    return lsb, adv


def outline_units(glyph, size, cell_start):
    """The glyph's outline polygons in design units."""
    c, ink, solid, x0, y0, base, ink_left = glyph
    polys = []
    for poly in trace(solid):
        units = [(unscale(x + x0 - cell_start, size), BASE + unscale(y + y0 - base, size)) for x, y in poly]
        dedup = [p for i, p in enumerate(units) if i == 0 or p != units[i - 1]]
        if len(dedup) > 1 and dedup[0] == dedup[-1]: dedup.pop()
        if dedup: polys.append(dedup)
    return polys


def read_face(shared, hold_out=None):
    """Per character seen: its polygons, cell advance and the sighting they were read from."""
    seen = sightings(shared, hold_out)
    lsb, adv = spacing(seen)
    best = {}
    for t, glyphs in seen:
        for g in glyphs:
            # At size 1 a unit is less than a pixel: only letters, whose strokes are simple, are
            # read there; figures and signs come from their relatives.
            if t['size'] < 2 and not g[0].isalpha(): continue
            polys = trace(g[2])
            # A glyph read with more pieces or corners than a letter has stands on a pattern.
            if len(polys) > 3 or max(len(p) for p in polys) > MAX_CORNERS: continue
            rank = (PREFERENCE.get(t['size'], 9), -int(g[2].sum()))  # the larger, the less covered
            if g[0] not in best or rank < best[g[0]][0]: best[g[0]] = (rank, t, g)
    face = {}
    for c, (rank, t, g) in best.items():
        face[c] = dict(polys=outline_units(g, t['size'], g[6] - scaled(lsb[c], t['size'])), advance=adv.get(c),
                       source=f"{t['file']} size {t['size']}")
    return face, seen, lsb, adv
