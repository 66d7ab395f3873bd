#!/usr/bin/python3
# The stroked fonts' character sizes, read from the C++ source that draws with them
# (kStrokeSizeScale in ../builtin_fonts.h), so that the fitting tools scale glyphs as the program
# does from the one table. SIZE[n] is (multiplier, divisor) of size n (0-10).
import os, re

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'builtin_fonts.h')


def read_sizes(path=SOURCE):
    m = re.search(r'kStrokeSizeScale\s*=\s*\{(.*?)\};', open(path).read(), re.S)
    sizes = [(int(a), int(b)) for a, b in re.findall(r'\{\s*(\d+)\s*,\s*(\d+)\s*\}', m.group(1))] if m else []
    if len(sizes) != 11: raise SystemExit(path + ': kStrokeSizeScale not found as 11 {mul, div} pairs')
    return sizes


SIZE = read_sizes()
