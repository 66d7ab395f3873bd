#!/usr/bin/python3
# Measures where stroked-font text lands on the reference screens against our pictures, glyph by
# glyph, to fit the advances in builtin_fonts.cpp. Needs numpy and PIL (Debian's /usr/bin/python3).
#
#   fit_text_advances.py BUILD_DIR SHARED_DIR WORK_DIR [FONT]
#
# Every stroked-font "@"/"T" text of the corpus is cut after 0, 1, 2 ... of its characters (the
# file truncated there and padded to one size, so the status line stays the same) and rendered;
# the difference between successive cuts is one glyph's ink on our picture. The reference's ink
# of the text's colour near that text is split into runs of columns and paired with ours when the
# run counts agree. For FONT it prints every step between paired runs and, per character, the
# advances (pixels at size 4) that reproduce all its steps at every size seen.
import glob, os, shutil, subprocess, sys
from collections import defaultdict
import numpy as np
from PIL import Image
from stroke_sizes import SIZE  # the size table of builtin_fonts.h


def meganum(b):
    v = 0
    for ch in b:
        c = chr(ch).upper()
        v = v * 36 + (int(c) if c.isdigit() else (ord(c) - 55 if 'A' <= c <= 'Z' else 0))
    return v if v < 32768 else v - 65536


def commands(data):
    """(level, letter, argument bytes, end offset of each argument byte, end offset) per command."""
    out, pos, n = [], 0, len(data)

    def nxt():
        nonlocal pos
        if pos >= n: return -1
        pos += 1
        return data[pos - 1]

    term = lambda c: c in (10, 13, 124, -1)
    current = 10
    while current != -1:
        prev, current = current, nxt()
        if not ((current == 33 and prev in (10, 13)) or current in (1, 2)): continue
        current = nxt()
        while current == 124:
            level, c = 0, nxt()
            while 48 <= c <= 57: level, c = level * 10 + c - 48, nxt()
            letter, args, ends = c, bytearray(), []
            while not term(c):
                c = nxt()
                if c == 92:
                    c = nxt()
                    if c in (10, 13): c = nxt()
                if not term(c) and len(args) < 1023: args.append(c); ends.append(pos)
            if letter != -1: out.append((level, letter, bytes(args), ends, pos))
            current = c
    return out


def cut_and_render(build, shared, work, names=None):
    """The texts of every script (or of those named, upper-case, without extension)."""
    items = []
    shutil.rmtree(work + '/var', ignore_errors=True)
    for path in sorted(glob.glob(shared + '/corpus/rips/*.*')):
        if names is not None and os.path.splitext(os.path.basename(path))[0].upper() not in names: continue
        raw = open(path, 'rb').read().replace(b'\r', b'')
        data = raw[:raw.find(b'\x1a')] if b'\x1a' in raw else raw
        font, direction, size = 0, 0, 1
        for level, letter, args, ends, endpos in commands(data):
            if level == 0 and letter == ord('Y') and len(args) == 8:
                font, direction, size = meganum(args[0:2]), meganum(args[2:4]), meganum(args[4:6])
            if level != 0 or not 1 <= font <= 10: continue
            first = 4 if letter == ord('@') and len(args) > 4 else 0 if letter == ord('T') and args else None
            if first is None: continue
            k, text = len(items), args[first:]
            items.append(dict(file=os.path.splitext(os.path.basename(path))[0], font=font, dir=direction,
                              size=size, text=text.decode('latin1')))
            start = ends[first - 1] if first else ends[0] - 1
            for i in range(len(text) + 1):
                body = data[:start if i == 0 else ends[first + i - 1]] + b'\n'
                os.makedirs(f'{work}/var/p{i:03d}', exist_ok=True)
                open(f'{work}/var/p{i:03d}/K{k:04d}.RIP', 'wb').write(body + b' ' * (len(data) + 4 - len(body)))
    icons = work + '/icons'
    os.makedirs(icons, exist_ok=True)
    for icon in glob.glob(shared + '/corpus/icons/*'):
        link = os.path.join(icons, os.path.basename(icon))
        if not os.path.exists(link): os.symlink(icon, link)
    for d in sorted(glob.glob(work + '/var/p*')):
        subprocess.run([build + '/scenova', '--png', d.replace('/var/', '/out/'), d + '/*.*'], cwd=icons,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([build + '/scenova', '--png', work + '/whole', shared + '/corpus/rips/*.*'], cwd=icons,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return items


def load(p):
    a = (np.asarray(Image.open(p).convert('RGB')).astype(np.int32) + 42) // 85  # EGA levels
    return a[..., 0] * 16 + a[..., 1] * 4 + a[..., 2]


def runs(profile):
    r, start = [], None
    for i, v in enumerate(list(profile) + [False]):
        if v and start is None: start = i
        if not v and start is not None: r.append((start, i - 1)); start = None
    return r


def measure(items, shared, work):
    """Horizontal texts standing clear on the reference: our glyph extents and both run lists."""
    out = []
    for k, it in enumerate(items):
        ref_path = f"{shared}/corpus/reference/{it['file']}.png"
        if it['dir'] != 0 or not os.path.exists(ref_path): continue
        n = len(it['text'])
        ims = [load(f'{work}/out/p{i:03d}/K{k:04d}.png') for i in range(n + 1)]
        full = ims[n] != ims[0]
        if not full.any(): continue
        ys, xs = np.nonzero(full)
        R = (slice(max(0, ys.min() - 12), ys.max() + 13), slice(max(0, xs.min() - 12), xs.max() + 13))
        whole = load(f"{work}/whole/{it['file']}.png")[R]
        pairs = defaultdict(lambda: defaultdict(int))
        for u, v in zip(ims[n][R].ravel(), whole.ravel()): pairs[u][v] += 1
        obstructed = sum(sum(d.values()) - max(d.values()) for d in pairs.values()) / whole.size
        colours = np.unique(ims[n][full])
        if len(colours) != 1 or obstructed > 0.04: continue
        final = lambda u: max(pairs[u], key=pairs[u].get) if u in pairs else -1
        tc = final(colours[0])
        base = np.vectorize(final)(ims[0][R]) == tc
        ours = full[R]
        rows = np.nonzero(ours.any(axis=1))[0]
        ref = (load(ref_path)[R] == tc) & ~base
        ref[:max(0, rows.min() - 3)] = False
        ref[rows.max() + 4:] = False
        if base.mean() > 0.06 or not 0.7 < ref.sum() / ours.sum() < 1.45: continue
        glyphs = []
        for i in range(n):
            g = np.nonzero((ims[i + 1] != ims[i])[R].any(axis=0))[0]
            glyphs.append((g.min(), g.max()) if len(g) else None)
        out.append(dict(it, glyphs=glyphs, ours=runs(ours.any(axis=0)), ref=runs(ref.any(axis=0))))
    return out


def report(samples, font):
    per = defaultdict(list)
    for s in samples:
        if s['font'] != font or len(s['ours']) != len(s['ref']): continue
        firsts = [next((i for i, e in enumerate(s['glyphs']) if e and a <= e[0] and e[1] <= b), None)
                  for a, b in s['ours']]
        for k in range(len(firsts) - 1):
            i, j = firsts[k], firsts[k + 1]
            if i is None or j is None: continue
            step, ours = s['ref'][k + 1][0] - s['ref'][k][0], s['ours'][k + 1][0] - s['ours'][k][0]
            print('%-12r size %d ref %4d ours %4d  %+d  %s' % (s['text'][i:j], s['size'], step, ours, step - ours, s['file']))
            if j - i == 1: per[s['text'][i]].append((s['size'], step))
    print('per character: advances (pixels at size 4) that give every step seen')
    for c, seen in sorted(per.items()):
        fits = [w for w in range(1, 80) if all(w * SIZE[z][0] // SIZE[z][1] == st for z, st in seen)]
        print(repr(c), seen, fits[:6])


if __name__ == '__main__':
    if len(sys.argv) < 4: sys.exit(__doc__ or 'usage: fit_text_advances.py BUILD SHARED WORK [FONT]')
    build, shared, work = (os.path.abspath(a) for a in sys.argv[1:4])
    samples = measure(cut_and_render(build, shared, work), shared, work)
    for font in ([int(sys.argv[4])] if len(sys.argv) > 4 else range(1, 10)):
        print('=== font', font)
        report(samples, font)
