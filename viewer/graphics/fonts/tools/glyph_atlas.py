#!/usr/bin/python3
# The glyph atlas of the stroked fonts: every stroked-font text of the corpus (font, size,
# direction, position, string) is drawn alone by our build, with the fills its script seeds in it,
# and each glyph is cut out of the reference where it shows clear (glyph_cuts.py). For every
# clean sighting it reports how much of the glyph's box agrees with ours, per face and size, and
# writes the coverage table (face x character: sizes seen, clean sightings). Needs numpy, PIL and
# OpenCV (Debian python3-numpy, python3-pil, python3-opencv); run with /usr/bin/python3.
#
#   glyph_atlas.py SCENOVA SHARED_DIR WORK_DIR [--table OUT.md] [--fonts 10,7] [--min-size 3] [--show]
import argparse, os, subprocess
from collections import defaultdict
import numpy as np
from stroked_sightings import texts, load, scaled
from glyph_cuts import cut_band, next_starts

NAMES = {1: 'triplex', 2: 'small', 3: 'sans-serif', 4: 'gothic', 5: 'script', 6: 'simplex', 7: 'triplex script',
         8: 'complex', 9: 'European', 10: 'heavy'}
DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'


def mega(v):
    return DIGITS[v // 36] + DIGITS[v % 36]


def script_of(t, fills=True):
    """The text alone on a black screen, in its colour, with the fills seeded in it (solid, its
    colour)."""
    body = t['text'].replace('\\', '\\\\').replace('|', '\\|').encode('latin1')
    # Text in colour 0 (BILL's, MAMA's) would not show on the black screen: ours is drawn in 15.
    colour = t['colour'] & 15 or 15
    head = f"!|c{mega(colour)}|S01{mega(colour)}|Y{mega(t['font'])}{mega(t['dir'])}{mega(t['size'])}00"
    out = head.encode() + b'|@' + (mega(t['x']) + mega(t['y'])).encode() + body
    for x, y in t['seeds'] if fills else []:
        out += f"|F{mega(x)}{mega(y)}{mega(colour)}".encode()
    return out + b'\n'


def render_all(scenova, found, work):
    """Draws every text alone, then again with the fills seeded in the box it covers (a script's
    later fills in the same colour may belong to other texts)."""
    for stage in ('B', 'T'):
        os.makedirs(f'{work}/{stage}', exist_ok=True)
        for k, t in enumerate(found):
            if stage == 'T':
                bare = load(f'{work}/outB/B{k:04d}.png') != 0
                y0, y1, x0, x1 = band_of(bare) if bare.any() else (0, 0, 0, 0)
                t = dict(t, seeds=[(x, y) for x, y in t['seeds'] if x0 <= x < x1 and y0 <= y < y1])
            open(f'{work}/{stage}/{stage}{k:04d}.RIP', 'wb').write(script_of(t, stage == 'T'))
        subprocess.run([scenova, '--png', f'{work}/out{stage}', f'{work}/{stage}/*.RIP'], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def band_of(ours):
    """The rows and columns our text covers, widened a little: where its glyphs are looked for."""
    ys, xs = np.nonzero(ours)
    return ys.min(), ys.max() + 1, xs.min(), xs.max() + 1


def paste(mask, x0, y0, shape):
    """A cut's mask (its (0, 0) at x0, y0, which may lie a pixel off the screen) on a whole screen."""
    big = np.zeros((shape[0] + 2, shape[1] + 2), bool)
    big[y0 + 1:y0 + 1 + mask.shape[0], x0 + 1:x0 + 1 + mask.shape[1]] = mask
    return big[1:-1, 1:-1]


def agreement(ref_solid, ours_solid, box):
    y0, y1, x0, x1 = box
    return float((ref_solid[y0:y1, x0:x1] == ours_solid[y0:y1, x0:x1]).mean())


def measure(scenova, shared, work, fonts):
    """Per clean glyph sighting: (font, size, char, agreement of its box, file)."""
    found = texts(shared, fonts)
    render_all(scenova, found, work)
    rights = next_starts(found)
    refs, out, seen = {}, [], []
    for k, (t, right) in enumerate(zip(found, rights)):
        path = f"{shared}/corpus/reference/{t['file']}.png"
        if t['dir'] != 0 or not os.path.exists(path) or not t['text'].strip(): continue
        ref = refs.setdefault(t['file'], load(path))
        ours, bare = load(f'{work}/outT/T{k:04d}.png') != 0, load(f'{work}/outB/B{k:04d}.png') != 0
        if not bare.any(): continue
        y0, y1, x0, x1 = band_of(bare)
        y0, y1, x0, x1 = max(0, y0 - 3), min(350, y1 + 3), max(0, x0 - 3), min(640, x1 + 3)
        glyphs = cut_band(t, ref, (y0, y1, x0, min(x1, right or x1)))
        seen.append((t, glyphs))
        if glyphs is None: continue
        ours_cut = cut_band(dict(t, ega=1), ours.astype(np.int32), (y0, y1, x0, min(x1, right or x1)))
        for i, (c, ink, solid, gx0, gy0, _) in enumerate(glyphs):
            full_ref = paste(solid, gx0, gy0, ours.shape)
            ys, xs = np.nonzero(full_ref)
            # The glyph's box: the reference glyph's, and ours where the text splits alike.
            box = [ys.min(), ys.max() + 1, xs.min(), xs.max() + 1]
            mine = None
            if ours_cut is not None and len(ours_cut) == len(glyphs):
                o = ours_cut[i]
                mine = paste(o[2], o[3], o[4], ours.shape)
                oy, ox = np.nonzero(mine)
                if len(oy): box = [min(box[0], oy.min()), max(box[1], oy.max() + 1), min(box[2], ox.min()),
                                   max(box[3], ox.max() + 1)]
            if mine is None: mine = ours
            out.append((t['font'], t['size'], c, agreement(full_ref, mine, box), t['file']))
    return out, seen


def coverage_table(seen, results):
    sizes, clean = defaultdict(set), defaultdict(int)
    for t, glyphs in seen:
        for c in t['text']:
            if c != ' ': sizes[(t['font'], c)].add(t['size'])
        for g in glyphs or []:
            clean[(t['font'], g[0])] += 1
    lines = ['| face | character: sizes seen (clean sightings) |', '|---|---|']
    for font in sorted({f for f, _ in sizes}):
        cells = [f"`{c}` {','.join(map(str, sorted(sizes[(f, c)])))} ({clean[(f, c)]})"
                 for f, c in sorted(sizes) if f == font]
        lines.append(f'| {font} {NAMES[font]} | ' + ' '.join(cells).replace('|', '\\|') + ' |')
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('scenova'); ap.add_argument('shared'); ap.add_argument('work')
    ap.add_argument('--table'); ap.add_argument('--fonts', default='1,2,3,4,5,6,7,8,9,10')
    ap.add_argument('--min-size', type=int, default=3); ap.add_argument('--show', action='store_true')
    a = ap.parse_args()
    fonts = [int(f) for f in a.fonts.split(',')]
    results, seen = measure(os.path.abspath(a.scenova), os.path.abspath(a.shared), os.path.abspath(a.work), fonts)
    by_face = defaultdict(list)
    for font, size, c, agree, name in results:
        if size >= a.min_size: by_face[font].append(agree)
        if a.show: print(f'font {font} size {size} {c!r} {100 * agree:.1f} % {name}')
    for font in sorted(by_face):
        v = by_face[font]
        print(f'font {font:2d} {NAMES[font]:15s} {len(v):4d} clean sightings of size >= {a.min_size}: '
              f'mean {100 * np.mean(v):.2f} %, least {100 * min(v):.2f} %, {sum(x >= 0.95 for x in v)} at 95 % or more')
    if a.table: open(a.table, 'w').write(coverage_table(seen, results))


if __name__ == '__main__':
    main()
