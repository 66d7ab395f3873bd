#!/usr/bin/env python3
"""Prints one MD5 per indexed PNG over what it shows (palette RGB + every pixel's colour index),
whatever its bit depth, filters or compression: the proof that two PNG writers, or two builds,
give the same pictures. Usage: picture_digest.py FILE.png...  (Python's zlib only, no libpng.)"""
import hashlib
import struct
import sys
import zlib


def unfilter(rows, stride, bpp):
    out, prev = [], bytearray(stride)
    for ftype, line in rows:
        cur = bytearray(line)
        for i in range(stride):
            a = cur[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if ftype == 1: cur[i] = (cur[i] + a) & 255
            elif ftype == 2: cur[i] = (cur[i] + b) & 255
            elif ftype == 3: cur[i] = (cur[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(cur)
        prev = cur
    return out


def digest(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, plte = 8, b'', b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR': width, height, depth, ctype = struct.unpack('>IIBB', body[:10])
        elif kind == b'PLTE': plte = body
        elif kind == b'IDAT': idat += body
        pos += 12 + length
    assert ctype == 3, path + ': not an indexed picture'
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows = [(raw[y * (stride + 1)], raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]) for y in range(height)]
    per = 8 // depth
    pixels = bytearray()
    for line in unfilter(rows, stride, 1):
        for x in range(width):
            byte = line[x // per]
            pixels.append((byte >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1))
    colours = len(plte) // 3
    assert max(pixels) < colours, path + ': an index past the palette'
    return hashlib.md5(plte[:16 * 3].ljust(48, b'\0') + bytes(pixels)).hexdigest()


for name in sys.argv[1:]:
    print(digest(name), name.rsplit('/', 1)[-1])
