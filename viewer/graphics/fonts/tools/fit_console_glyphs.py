#!/usr/bin/python3
# Chooses, character by character, which of two Debian console fonts gives the 8 x 8 font's glyph,
# by how the reference screens show that character. Needs numpy and PIL (Debian's /usr/bin/python3).
#
#   fit_console_glyphs.py SCENOVA SHARED_DIR WORK_DIR MAIN.psf.gz OTHER.psf.gz > overrides/console.txt
#
# SCENOVA is a build whose 8 x 8 font is MAIN alone. Every "@" text in font 0, size 1, horizontal,
# of the fit half (fit_halves.py) gives one sighting per character: its 8 x 8 cell on the reference,
# where our own picture shows just two colours there (so the cell holds nothing but the glyph on a
# plain ground), read as the pixels of our ink colour. Each font is charged the pixels where its
# glyph differs from each sighting (at most 10 a sighting, so that a cell drawn over later costs no
# more than a wrong glyph); a character comes from OTHER when OTHER is charged less. The check
# half's charges are printed beside, to show whether it agrees.
import gzip, os, sys
from collections import Counter
import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit_halves import halves  # noqa: E402
from fit_text_advances import commands, meganum  # noqa: E402

CAP = 10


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


def sightings(names, ours, shared):
    seen = {}
    for name in names:
        ref = f'{shared}/corpus/reference/{name}.png'
        rip = [p for p in os.listdir(shared + '/corpus/rips') if os.path.splitext(p)[0].upper() == name]
        if not rip or not os.path.exists(ref): continue
        a = np.asarray(Image.open(f'{ours}/{os.path.splitext(rip[0])[0]}.png').convert('RGB')).astype(int)
        b = np.asarray(Image.open(ref).convert('RGB')).astype(int)
        font, direction, size = 0, 0, 1
        for level, letter, args, *_ in commands(open(f'{shared}/corpus/rips/{rip[0]}', 'rb').read()):
            if level != 0: continue
            if letter == ord('Y') and len(args) == 8:
                font, direction, size = meganum(args[0:2]), meganum(args[2:4]), meganum(args[4:6])
            if letter != ord('@') or len(args) <= 4 or (font, direction, size) != (0, 0, 1): continue
            x, y = meganum(args[0:2]), meganum(args[2:4])
            for i, ch in enumerate(args[4:]):
                cx = x + 8 * i
                if ch <= 32 or ch > 126 or cx < 0 or cx + 8 > 640 or y < 0 or y + 8 > 350: continue
                colours = Counter(map(tuple, a[y:y + 8, cx:cx + 8].reshape(-1, 3))).most_common()
                if len(colours) != 2: continue
                ink = np.array(colours[1][0])
                seen.setdefault(ch, []).append((b[y:y + 8, cx:cx + 8] == ink).all(axis=2))
    return seen


def charge(font, seen, ch):
    g = cell(font, ch)
    return sum(min(int((g != m).sum()), CAP) for m in seen.get(ch, []))


def main():
    if len(sys.argv) != 6: sys.exit('usage: fit_console_glyphs.py SCENOVA SHARED_DIR WORK_DIR MAIN.psf.gz OTHER.psf.gz')
    scenova, shared, work, main_path, other_path = sys.argv[1:]
    import subprocess
    os.makedirs(work, exist_ok=True)
    subprocess.run([scenova, '--png', work, shared + '/corpus/rips/*.*'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    main_font, other_font = psf1(main_path), psf1(other_path)
    fit, check = (sightings(h, work, shared) for h in halves(shared))
    print('# Characters of the 8 x 8 font taken from %s instead of %s (fit_console_glyphs.py):'
          % (os.path.basename(other_path), os.path.basename(main_path)))
    print('# code, then the glyph errors of main/other on the fit half and on the check half.')
    for ch in range(33, 127):
        if (cell(main_font, ch) == cell(other_font, ch)).all(): continue
        fm, fo, cm, co = (charge(f, s, ch) for s in (fit, check) for f in (main_font, other_font))
        if fo < fm: print('%d  # %s fit %d/%d check %d/%d' % (ch, chr(ch), fm, fo, cm, co))


if __name__ == '__main__':
    main()
