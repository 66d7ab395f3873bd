#!/usr/bin/python3
# Reads the 8 x 8 font's glyphs off the reference screens, pixel for pixel, and picks the Debian
# console font that gives the characters they never show. Needs numpy and PIL (Debian's /usr/bin/python3).
#
#   fit_console_glyphs.py SCENOVA SHARED_DIR WORK_DIR FONT.psf.gz... > overrides/console.txt
#
# Every "@" text in font 0, horizontal, of the corpus gives one sighting per character: its cell on
# the reference (8 x 8 pixels at size 1; at size s each glyph pixel is an s x s block, read by its
# majority), where our own picture shows our glyph just as it was drawn, in two colours (so nothing
# drawn later covers the cell), and the reference only those two, read as the pixels of our ink
# colour. A glyph is
# the majority of its sightings pixel by pixel (a tie keeps the console font's pixel). The console
# fonts, FONT... ranked by how far their glyphs for the seen characters lie from the read ones, give
# the characters the screens never show (each from the nearest font that has it).
# The check holds out each sighting in turn: the glyph read from the others (the console font's
# where there are none) against the console font's glyph alone, in pixels wrong; printed to stderr.
import gzip, os, subprocess, sys
from collections import Counter
import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit_halves import halves, named  # noqa: E402
from fit_text_advances import commands, meganum  # noqa: E402


def psf1(path):
    """Glyph rows by Unicode value (PSF1 with a Unicode table, 8 rows)."""
    d = gzip.open(path).read()
    if d[:2] != b'\x36\x04' or d[3] != 8 or not d[2] & 2: sys.exit(path + ': need an 8-row PSF1 font with a Unicode table')
    count = 512 if d[2] & 1 else 256
    pos, out = 4 + count * 8, {}
    for glyph in range(count):
        in_sequence = False
        while pos + 2 <= len(d):
            v = d[pos] | d[pos + 1] << 8
            pos += 2
            if v == 0xFFFF: break
            if v == 0xFFFE: in_sequence = True
            if not in_sequence: out.setdefault(v, d[4 + glyph * 8:12 + glyph * 8])
    return out


def cell(font, code):
    rows = font.get(code, bytes(8))  # printable ASCII: the code is its Unicode value
    return np.array([[(r >> (7 - c)) & 1 for c in range(8)] for r in rows], bool)


def sightings(names, pictures, shared, ours):
    """Character code -> list of 8 x 8 boolean cells read off the references of the named files;
    pictures holds our pictures of them, ours our glyphs."""
    refs = {os.path.splitext(p)[0].upper(): p for p in os.listdir(shared + '/corpus/reference')}
    seen = {}
    for name in names:
        rip = [p for p in os.listdir(shared + '/corpus/rips') if os.path.splitext(p)[0].upper() == name]
        if not rip or name not in refs: continue
        a = np.asarray(Image.open(f'{pictures}/{os.path.splitext(rip[0])[0]}.png').convert('RGB')).astype(int)
        b = np.asarray(Image.open(f'{shared}/corpus/reference/{refs[name]}').convert('RGB')).astype(int)
        b = np.round(b / 85).astype(int) * 85  # the nearest EGA levels, as ripcompare classes them
        font, direction, size = 0, 0, 1
        for level, letter, args, *_ in commands(open(f'{shared}/corpus/rips/{rip[0]}', 'rb').read()):
            if level != 0: continue
            if letter == ord('Y') and len(args) == 8:
                font, direction, size = meganum(args[0:2]), meganum(args[2:4]), meganum(args[4:6])
            if letter == ord('*'): font, direction, size = 0, 0, 1
            if letter != ord('@') or len(args) <= 4 or font != 0 or direction != 0: continue
            s = max(size, 1)
            w, x, y = 8 * s, meganum(args[0:2]), meganum(args[2:4])
            for i, ch in enumerate(args[4:]):
                cx = x + w * i
                if ch <= 32 or ch > 126 or cx < 0 or cx + w > 640 or y < 0 or y + w > 350: continue
                colours = Counter(map(tuple, a[y:y + w, cx:cx + w].reshape(-1, 3))).most_common()
                if len(colours) != 2: continue
                ref = b[y:y + w, cx:cx + w]
                if not set(map(tuple, ref.reshape(-1, 3))) <= {c for c, _ in colours}: continue
                # Clean only where our cell shows our glyph as it was drawn, in one of its colours
                # (a glyph may have more ink than ground), so that nothing drawn later covers it.
                ink = [c for c, _ in colours if (np.kron(ours[ch], np.ones((s, s), bool)) == (a[y:y + w, cx:cx + w] == c).all(axis=2)).all()]
                if len(ink) != 1: continue
                seen.setdefault(ch, []).append(shrink((ref == np.array(ink[0])).all(axis=2), s))
    return seen


def our_glyphs(scenova, work):
    """The build's own 8 x 8 glyphs of 33-126, each drawn alone in white on black."""
    os.makedirs(work + '/glyphs', exist_ok=True)
    with open(work + '/glyphs/GLYPHS.RIP', 'wb') as f:
        f.write(b'!|c0F\r\n')
        for ch in range(33, 127):
            text = b'\\' + bytes([ch]) if ch in (33, 92, 124) else bytes([ch])
            f.write(b'!|@%s%s%s\r\n' % (b36(16 * (ch % 32)), b36(16 * (ch // 32)), text))
    subprocess.run([scenova, '--png', work + '/glyphs', work + '/glyphs/GLYPHS.RIP'], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    a = np.asarray(Image.open(work + '/glyphs/GLYPHS.png').convert('L')) > 0
    return {ch: a[16 * (ch // 32):16 * (ch // 32) + 8, 16 * (ch % 32):16 * (ch % 32) + 8] for ch in range(33, 127)}


def b36(v):
    digits = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'
    return (digits[v // 36] + digits[v % 36]).encode()


def shrink(mask, s):
    """An 8s x 8s cell read as 8 x 8, each s x s block by its majority."""
    return mask.reshape(8, s, 8, s).sum(axis=(1, 3)) * 2 > s * s
    return seen


def majority(cells, fallback):
    if not cells: return fallback
    votes = np.sum(cells, axis=0) * 2
    return np.where(votes == len(cells), fallback, votes > len(cells))


def held_out(seen, font):
    """Pixels wrong over all sightings: each predicted by the others' majority, and by the font alone."""
    read = console = 0
    for ch, cells in seen.items():
        base = cell(font, ch)
        for i, m in enumerate(cells):
            read += int((majority(cells[:i] + cells[i + 1:], base) != m).sum())
            console += int((base != m).sum())
    return read, console


def rows_text(g):
    return [''.join('#' if v else '.' for v in row) for row in g]


def main():
    if len(sys.argv) < 5: sys.exit('usage: fit_console_glyphs.py SCENOVA SHARED_DIR WORK_DIR FONT.psf.gz...')
    scenova, shared, work, *font_paths = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    subprocess.run([scenova, '--png', work, shared + '/corpus/rips/*.*'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    fonts = {os.path.basename(p): psf1(p) for p in font_paths}
    ours = our_glyphs(scenova, work)
    fit_names, check_names = halves(shared)
    later = [n for n in named(shared) if n not in fit_names and n not in check_names]
    fit, check, rest = (sightings(h, work, shared, ours) for h in (fit_names, check_names, later))
    seen = {ch: fit.get(ch, []) + check.get(ch, []) + rest.get(ch, []) for ch in set(fit) | set(check) | set(rest)}

    def distance(font):
        return sum(int((cell(font, ch) != majority(cells, cell(font, ch))).sum()) for ch, cells in seen.items())
    ranked = sorted(fonts, key=lambda n: (distance(fonts[n]), n))
    for n in ranked: print('%-24s %4d pixels from the read glyphs' % (n, distance(fonts[n])), file=sys.stderr)
    name = ranked[0]
    font = fonts[name]
    for label, part in (('fit half', fit), ('check half', check), ('all', seen)):
        r, c = held_out(part, font)
        print('each sighting held out, %-10s: read %d, console %d pixels wrong' % (label, r, c), file=sys.stderr)
    for label, read_from, checked in (('fit -> check', fit, check), ('check -> fit', check, fit)):
        r = sum(int((majority(read_from.get(ch, []), cell(font, ch)) != m).sum()) for ch, ms in checked.items() for m in ms)
        c = sum(int((cell(font, ch) != m).sum()) for ch, ms in checked.items() for m in ms)
        print('one half read, the other checked, %s: read %d, console %d pixels wrong' % (label, r, c), file=sys.stderr)
    print('# The 8 x 8 font\'s glyphs as the reference screens show them (fit_console_glyphs.py); the')
    print('# characters not listed come from the console fonts nearest to these, in this order:')
    print('# ' + ' '.join(ranked))
    print('# Each: its code, the sightings it was read from, then 8 rows ("#" ink).')
    for ch in sorted(seen):
        g = majority(seen[ch], cell(font, ch))
        changed = int((g != cell(font, ch)).sum())
        print('%d  # %s seen %d, %d pixels from the console font' % (ch, chr(ch), len(seen[ch]), changed))
        for row in rows_text(g): print(row)


if __name__ == '__main__':
    main()
