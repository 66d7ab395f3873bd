#!/usr/bin/python3
# Checks that our stroked letters enclose the places the classic letters enclosed: where a script
# seeds a fill inside a letter, a counter of ours that is open lets the fill flood the screen.
# Needs numpy and PIL (Debian's /usr/bin/python3).
#
#   check_reference_counters.py SCENOVA SHARED_DIR WORK_DIR
#
# Every stroked-font "@" text of the corpus is drawn alone (colour 15 on black, same font, size,
# direction and place) and the whole script is drawn too. A text counts only where it shows
# unobstructed on both pictures: our whole picture shows the text's pixels as drawn alone, and the
# reference shows most of them in the same colour. The reference's holes in that colour's pixels
# (of two pixels or more, not reaching the text's box) are its letters' counters; each is "kept"
# when our letters enclose part of it, "lost" when it lies open to the outside in ours, "on ink"
# when our strokes cover it. Prints the counts per half and font, and every lost counter.
import glob, os, shutil, subprocess, sys
from collections import Counter, defaultdict, deque
import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit_halves import halves  # noqa: E402
from fit_text_advances import commands, meganum  # noqa: E402

MARGIN = 3
DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'


def label(mask):
    """4-connected components of a small mask: labels (0 outside the mask) and their count."""
    h, w = mask.shape
    lab, n = np.zeros((h, w), int), 0
    for y in range(h):
        for x in range(w):
            if not mask[y, x] or lab[y, x]: continue
            n += 1
            lab[y, x] = n
            queue = deque([(y, x)])
            while queue:
                cy, cx = queue.popleft()
                for yy, xx in ((cy + 1, cx), (cy - 1, cx), (cy, cx + 1), (cy, cx - 1)):
                    if 0 <= yy < h and 0 <= xx < w and mask[yy, xx] and not lab[yy, xx]:
                        lab[yy, xx] = n
                        queue.append((yy, xx))
    return lab, n


def edge_labels(lab):
    return set(lab[0, :]) | set(lab[-1, :]) | set(lab[:, 0]) | set(lab[:, -1])


def texts(shared, work):
    """The stroked "@" texts, each also written as a script that draws it alone."""
    items = []
    for rip in sorted(glob.glob(shared + '/corpus/rips/*.*')):
        name = os.path.splitext(os.path.basename(rip))[0].upper()
        if not os.path.exists(f'{shared}/corpus/reference/{name}.png'): continue
        font, direction, size = 0, 0, 1
        for level, letter, args, *_ in commands(open(rip, 'rb').read()):
            if level != 0: continue
            if letter == ord('Y') and len(args) == 8:
                font, direction, size = meganum(args[0:2]), meganum(args[2:4]), meganum(args[4:6])
            if letter != ord('@') or len(args) <= 4 or not 1 <= font <= 10: continue
            style = ''.join(DIGITS[v // 36] + DIGITS[v % 36] for v in (font, direction, size, 0))
            script = f'{work}/alone/T{len(items):04d}.RIP'
            open(script, 'wb').write(b'!|Y' + style.encode() + b'|c0F|@' + bytes(args) + b'\n')
            items.append(dict(name=name, file=os.path.splitext(os.path.basename(rip))[0], font=font,
                              size=size, dir=direction, text=bytes(args[4:]).decode('latin1')))
    return items


def main():
    if len(sys.argv) != 4: sys.exit('usage: check_reference_counters.py SCENOVA SHARED_DIR WORK_DIR')
    scenova, shared, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    for d in ('alone', 'alone_png', 'whole'): os.makedirs(f'{work}/{d}')
    items = texts(shared, work)
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([scenova, '--png', work + '/alone_png', work + '/alone/*.RIP'], **quiet)
    subprocess.run([scenova, '--extended', '--png', work + '/whole', shared + '/corpus/rips/*.*'], **quiet)
    fit, _ = halves(shared)
    counts, lost, pictures = defaultdict(Counter), [], {}
    for k, it in enumerate(items):
        alone = np.asarray(Image.open(f'{work}/alone_png/T{k:04d}.png').convert('L')) > 0
        ys, xs = np.nonzero(alone)
        if len(ys) == 0: continue
        y0, y1 = max(ys.min() - MARGIN, 0), min(ys.max() + MARGIN + 1, 350)
        x0, x1 = max(xs.min() - MARGIN, 0), min(xs.max() + MARGIN + 1, 640)
        if it['name'] not in pictures:
            pictures[it['name']] = tuple(np.asarray(Image.open(p).convert('RGB')).astype(int) for p in (
                f"{shared}/corpus/reference/{it['name']}.png", f"{work}/whole/{it['file']}.png"))
        ref, whole = (p[y0:y1, x0:x1] for p in pictures[it['name']])
        ours = alone[y0:y1, x0:x1]
        ink = np.array(Counter(map(tuple, whole[ours])).most_common(1)[0][0])
        ref_ink, whole_ink = (ref == ink).all(axis=2), (whole == ink).all(axis=2)
        if ref_ink[ours].mean() < 0.6 or (whole_ink & ours).sum() < 0.9 * (whole_ink | ours).sum(): continue
        holes, count = label(~ref_ink)
        ours_lab, _ = label(~ours)
        outside, ours_outside = edge_labels(holes), edge_labels(ours_lab)
        half = 'fit' if it['name'] in fit else 'check'
        for h in range(1, count + 1):
            hole = holes == h
            if h in outside or hole.sum() < 2: continue
            parts = set(ours_lab[hole]) - {0}
            verdict = 'kept' if parts - ours_outside else 'lost' if parts else 'on ink'
            counts[(half, it['font'])][verdict] += 1
            if verdict == 'lost':
                cy, cx = (int(v.mean()) for v in np.nonzero(hole))
                lost.append(f"{it['name']} font {it['font']} size {it['size']} dir {it['dir']} "
                            f"{it['text'][:20]!r}: {int(hole.sum())} px at ({cx + x0}, {cy + y0})")
    for (half, font), c in sorted(counts.items()):
        print(f'{half:5s} font {font:2d}: ' + ', '.join(f'{v} {c[v]}' for v in ('kept', 'lost', 'on ink') if c[v]))
    for line in lost: print('lost', line)


if __name__ == '__main__':
    main()
