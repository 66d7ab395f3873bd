#!/usr/bin/python3
# Scores a build on the two halves of the art corpus that font fits are made and checked on, as
# fit_halves.txt names them (fit and check); a fit is kept only when it helps both halves.
#
#   fit_halves.py SCENOVA SHARED_DIR WORK_DIR
#
# Prints each half's mean agreement and its differing pixels (finer than the mean).
import os, re, subprocess, sys

HALVES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'fit_halves.txt')


def named(shared):
    """The names (upper-case, without extension) of the scripts that have a reference screen, sorted."""
    refs = {os.path.splitext(n)[0].upper() for n in os.listdir(shared + '/corpus/reference')}
    names = sorted(os.path.splitext(n)[0] for n in os.listdir(shared + '/corpus/rips'))  # as they are, bytewise
    return [n.upper() for n in names if n.upper() in refs]


def halves(shared):
    """The fit half and the check half: the names fit_halves.txt gives, of those the corpus holds."""
    present, out = set(named(shared)), {'fit': [], 'check': []}
    for line in open(HALVES):
        words = line.split('#')[0].split()
        if words: out[words[0]] += [n for n in words[1:] if n in present]
    return out['fit'], out['check']


def scores(scenova, shared, work):
    os.makedirs(work, exist_ok=True)
    subprocess.run([scenova, '--png', work, shared + '/corpus/rips/*.*'], stdout=subprocess.DEVNULL, check=True)
    table = subprocess.run([shared + '/tools/ripcompare', '--dir', work, '--ref', shared + '/corpus/reference'],
                           capture_output=True, text=True, check=True).stdout
    out = {}
    for line in table.splitlines():
        m = re.match(r'\s*(\S+)\s+([\d.]+)\s+(\d+)', line)
        if m: out[m.group(1).upper()] = (float(m.group(2)), int(m.group(3)))
    return out


if __name__ == '__main__':
    if len(sys.argv) != 4: sys.exit('usage: fit_halves.py SCENOVA SHARED_DIR WORK_DIR')
    scenova, shared, work = (os.path.abspath(a) for a in sys.argv[1:])
    got = scores(scenova, shared, work)
    for label, names in zip(('fit', 'check'), halves(shared)):
        agree = [got.get(n, (0.0, 640 * 350))[0] for n in names]
        pixels = sum(got.get(n, (0.0, 640 * 350))[1] for n in names)
        print('%-5s %2d files  mean %.3f %%  %d pixels differ' % (label, len(names), sum(agree) / len(names), pixels))
