#!/usr/bin/python3
# Writes the heavy font's face (overrides/bold.txt): the glyphs the reference screens show, read
# from them (heavy_face.py), and the others built with the face's measured proportions
# (heavy_synth.py). Needs numpy, PIL and OpenCV (Debian python3-numpy, python3-pil,
# python3-opencv); run with /usr/bin/python3.
#
#   build_heavy_face.py SHARED_DIR HERSHEY_DIR OUT.txt [--hold-out SIZE]
#
# --hold-out SIZE reads the face without the sightings at that size (the held-out check).
import statistics, sys
from heavy_face import read_face
from heavy_synth import read_jhf, synthesize, STEM
from heavy_relatives import from_relatives
from heavy_accents import high_glyphs


def ink_width(polys):
    xs = [x for p in polys for x, _ in p]
    return max(xs) - min(xs) + 1


def glyph_lines(code, advance, polys, source):
    strokes = ' / '.join(' '.join(f'{x},{y}' for x, y in p + [p[0]]) for p in polys)
    return [f'# {chr(code)!r}: {source}' if code < 127 else f'# {code}: {source}', f'{code} cell=0,{advance} {strokes}'.rstrip()]


def main():
    shared, hershey, out = sys.argv[1:4]
    hold_out = int(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[4] == '--hold-out' else None
    face, seen, lsb, adv = read_face(shared, hold_out)
    skel = read_jhf(hershey + '/futural.jhf')
    hershey_width = lambda c: (lambda xs: max(xs) - min(xs))([x for s in skel[ord(c) - 32] for x, _ in s])
    letters = [c for c in face if c.isalnum() and hershey_width(c) > 4]
    widen = statistics.median((ink_width(face[c]['polys']) - STEM) / hershey_width(c) for c in letters)
    gaps = [face[c]['advance'] - max(x for p in face[c]['polys'] for x, _ in p) - 1
            for c in letters if face[c]['advance']]
    gap = round(statistics.median(gaps))
    lines = ['# The heavy font (10): glyph outlines on its design grid (a unit is a pixel at size 4, y down,',
             '# the baseline at y = 9, x from the cell start), written by build_heavy_face.py: glyphs the',
             '# reference screens show read from them, the others built with the face\'s proportions',
             f'# (skeleton widened by {widen:.2f}, stem {STEM} units, right bearing {gap} units).',
             '# Each line: character code, cell=LEFT,RIGHT, then closed outlines as x,y points, "/" between.']
    space = adv.get(' ')
    lines.append(f"32 cell=0,{space or 22}")
    glyphs = {}
    for code in range(33, 127):
        c = chr(code)
        made = None if c in face else from_relatives(face, c)
        if c in face or made:
            polys, advance, source = (face[c]['polys'], face[c]['advance'], face[c]['source']) if c in face else made
            if advance is None: advance = max(x for p in polys for x, _ in p) + 1 + gap
        else:
            polys, width = synthesize(skel[code - 32], widen)
            advance, source = width + gap, 'built from its relatives'
        glyphs[c] = dict(polys=polys, advance=advance)
        lines += glyph_lines(code, advance, polys, source)
    for code, advance, polys, source in high_glyphs(glyphs):
        lines += glyph_lines(code, advance, polys, source)
    open(out, 'w').write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    if len(sys.argv) < 4: sys.exit('usage: build_heavy_face.py SHARED_DIR HERSHEY_DIR OUT.txt [--hold-out SIZE]')
    main()
