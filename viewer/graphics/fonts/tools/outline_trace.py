#!/usr/bin/python3
# Outlines of a glyph's pixels as closed polygons: the edge pixels of each piece and of each hole,
# followed in order and reduced to the corners a line-drawn outline needs. Needs numpy and
# OpenCV (Debian python3-opencv).
import cv2
import numpy as np


def near(points, others, reach=1):
    """How many of the points lie within `reach` pixels of any of the others."""
    if not others: return 0
    other = np.array(others)
    return sum(1 for p in points if (np.abs(other - p).max(axis=1) <= reach).any())


def trace(mask, tolerance=0.75):
    """Closed polygons (lists of (x, y) pixel corners) drawing the edge of the mask's pieces and
    holes; an edge already drawn by another (a hollow outline's inner side) is dropped."""
    found, _ = cv2.findContours(mask.astype(np.uint8), cv2.RETR_CCOMP, cv2.CHAIN_APPROX_NONE)
    found = sorted(found, key=lambda c: -len(c))
    kept, drawn = [], []
    for c in found:
        pts = [tuple(p) for p in c.reshape(-1, 2)]
        if drawn and near(pts, drawn) >= 0.8 * len(pts): continue
        poly = cv2.approxPolyDP(c, tolerance, True).reshape(-1, 2)
        kept.append([tuple(int(v) for v in p) for p in poly])
        drawn.extend(pts)
    return kept


def line_pixels(x1, y1, x2, y2):
    """The pixels of a line as the device draws it (raster_line.h), both ends included."""
    out, dx, dy = [], abs(x2 - x1), abs(y2 - y1)
    sx, sy, err = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1), abs(x2 - x1) - abs(y2 - y1)
    while True:
        out.append((x1, y1))
        if x1 == x2 and y1 == y2: return out
        e2 = 2 * err
        if e2 > -dy: err -= dy; x1 += sx
        if e2 < dx: err += dx; y1 += sy
