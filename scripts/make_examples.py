#!/usr/bin/env python3
"""Writes examples/*.RIP: a tour of every level-0 drawing command and its interesting cases.

Each file opens with plain-text lines that say what it shows; the viewer ignores text outside
command groups, so the files read as annotated scripts. Run from anywhere: the files land in the
repository's examples/ folder with LF line ends.
"""
import math
import pathlib

DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def mn(value):
    """A two-character base-36 field (0 to 1295)."""
    assert 0 <= value < 36 * 36, value
    return DIGITS[value // 36] + DIGITS[value % 36]


def lmn(value):
    """A four-character base-36 field (0 to 65535)."""
    assert 0 <= value <= 65535, value
    return "".join(DIGITS[(value // 36 ** k) % 36] for k in (3, 2, 1, 0))


def cmd(letter, *fields, text=""):
    """One command: its letter, its two-character fields, then any raw text."""
    return "|" + letter + "".join(mn(f) for f in fields) + text


class Script:
    def __init__(self, comments):
        self.lines = list(comments)

    def say(self, comment):
        """A plain-text line: the viewer skips it."""
        self.lines.append(comment)

    def group(self, *commands):
        """One line holding a group of commands."""
        self.lines.append("!" + "".join(commands))

    def title(self, text, colour=15):
        self.group(cmd("Y", 0, 0, 1, 0), cmd("c", colour), cmd("@", 8, 4, text=text))

    def label(self, x, y, text, colour=7):
        self.group(cmd("c", colour), cmd("@", x, y, text=text))

    def write(self, name):
        path = pathlib.Path(__file__).resolve().parent.parent / "examples" / name
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(("\n".join(self.lines) + "\n").encode("latin-1"))


def lines_example():
    s = Script(["Lines, rectangles, line styles, pixels and exclusive-or drawing."])
    s.title("LINES, RECTANGLES AND PIXELS")
    s.say("A fan of lines in the sixteen colours (L).")
    for i in range(16):
        angle = math.radians(90 * i / 15)
        x, y = 20 + round(280 * math.sin(angle)), 330 - round(280 * math.cos(angle))
        s.group(cmd("c", i if i else 8), cmd("L", 20, 330, x, max(y, 30)))
    s.say("Line styles: solid, dotted, centre, dashed, and two user patterns; thin and thick (=).")
    patterns = [0, 0, 0, 0, 0xF0F0, 0xFF18]
    for i, pattern in enumerate(patterns):
        style = min(i, 4)
        y = 40 + 16 * i
        s.group(cmd("c", 10 + i % 6), "|=" + mn(style) + lmn(pattern) + mn(1), cmd("L", 320, y, 450, y))
        s.group("|=" + mn(style) + lmn(pattern) + mn(3), cmd("L", 470, y, 620, y))
    s.say("An all-ones user pattern (1EKF) draws a solid line.")
    s.group("|=041EKF01", cmd("c", 15), cmd("L", 320, 140, 620, 140), "|=00000001")
    s.say("Nested rectangles (R), the outer one thick.")
    s.group("|=00000003", cmd("c", 14), cmd("R", 320, 160, 620, 250), "|=00000001")
    for i in range(1, 6):
        s.group(cmd("c", 8 + i), cmd("R", 320 + 12 * i, 160 + 8 * i, 620 - 12 * i, 250 - 8 * i))
    s.say("Pixels (X) in the colour last set; a one-character colour field (cE) is colour 14.")
    s.group("|cE")
    for i in range(20):
        s.group(cmd("X", 330 + 14 * i, 270), cmd("X", 330 + 14 * i + 7, 274))
    s.say("Exclusive-or (W1): a line drawn over a bar inverts it; drawn twice it disappears.")
    s.group(cmd("S", 1, 4), cmd("B", 320, 290, 620, 330), "|W1", cmd("c", 15))
    s.group(cmd("L", 320, 300, 620, 300), cmd("L", 320, 320, 620, 320), cmd("L", 320, 320, 620, 320))
    s.group("|W0")
    s.say("Ignored: a line with 7 characters, a colour with 3.")
    s.group("|L0000ZZZ", "|c00F")
    s.write("01_LINES.RIP")


def shapes_example():
    s = Script(["Circles, arcs, ellipses, pie slices, sectors, filled ellipses, bars and fill styles."])
    s.title("SHAPES AND FILL STYLES")
    s.say("Circles (C) and arcs (A); the vertical radius is shortened for the screen's aspect.")
    for i in range(5):
        s.group(cmd("c", 9 + i), cmd("C", 70, 90, 12 + 10 * i))
    s.group(cmd("c", 14), cmd("A", 190, 90, 0, 90, 50), cmd("c", 12), cmd("A", 190, 90, 135, 315, 35))
    s.say("Ellipses: O and V are the same call; partial arcs of ellipses too.")
    s.group(cmd("c", 11), cmd("O", 310, 90, 0, 360, 60, 30), cmd("c", 13), cmd("V", 310, 90, 0, 360, 30, 50))
    s.group(cmd("c", 10), cmd("O", 310, 90, 200, 340, 70, 45))
    s.say("Pie slices (I) and sectors (i) outline in the colour and fill with the fill style.")
    s.group(cmd("c", 15), cmd("S", 1, 4), cmd("I", 450, 90, 30, 150, 50), cmd("S", 7, 2), cmd("I", 450, 95, 200, 340, 45))
    s.group(cmd("S", 9, 5), cmd("i", 570, 90, 45, 315, 55, 35))
    s.say("Filled ellipses (o).")
    s.group(cmd("c", 14), cmd("S", 1, 1), cmd("o", 70, 200, 50, 25), cmd("S", 8, 3), cmd("o", 70, 200, 20, 40))
    s.say("Bars (B) in the twelve fill styles, each framed by a rectangle.")
    for style in range(12):
        x = 150 + 40 * style
        s.group(cmd("S", style, 1 + style % 15), cmd("B", x, 170, x + 32, 230), cmd("c", 7), cmd("R", x, 170, x + 32, 230))
    s.say("A user fill pattern (s): a small arrow, then a solid style; the pattern stays for buttons.")
    rows = [0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x00]
    s.group("|s" + "".join(mn(r) for r in rows) + mn(11), cmd("B", 150, 250, 630, 330))
    s.group(cmd("S", 1, 6), cmd("B", 20, 260, 120, 330))
    s.write("02_SHAPES.RIP")


def polygons_example():
    s = Script(["Polygons: outlines close themselves (P), fills (p), counts, and flood fill (F)."])
    s.title("POLYGONS AND FLOOD FILL")
    star = [(100, 40), (120, 100), (180, 100), (130, 135), (150, 195), (100, 160), (50, 195), (70, 135), (20, 100), (80, 100)]
    pts = "".join(mn(x) + mn(y) for x, y in star)
    s.say("A star outline: ten points, the last line back to the first is added.")
    s.group(cmd("c", 14), "|P" + mn(10) + pts)
    s.say("The same star filled, moved right.")
    moved = "".join(mn(x + 200) + mn(y) for x, y in star)
    s.group(cmd("c", 15), cmd("S", 1, 4), "|p" + mn(10) + moved)
    s.say("Count 3 with ten points: only the first three are used.")
    moved = "".join(mn(x + 400) + mn(y) for x, y in star)
    s.group(cmd("c", 11), cmd("S", 5, 3), "|p" + mn(3) + moved, "|P" + mn(3) + moved)
    s.say("Ignored: a count larger than the points present, and a length that is not 2 + 4n.")
    s.group(cmd("c", 12), "|P" + mn(11) + pts, "|p" + mn(2) + pts[:9])
    s.say("Flood fill (F) inside a border of colour 10 made of a rectangle and a circle.")
    s.group(cmd("c", 10), cmd("R", 40, 230, 240, 330), cmd("C", 140, 280, 40), cmd("S", 1, 9), cmd("F", 60, 240, 10))
    s.group(cmd("S", 10, 13), cmd("F", 140, 280, 10))
    s.say("A triangle outline and fill, in exclusive-or over a bar.")
    s.group(cmd("S", 1, 2), cmd("B", 300, 230, 620, 330), "|W1", cmd("c", 15))
    tri = "".join(mn(x) + mn(y) for x, y in [(320, 320), (460, 240), (600, 320)])
    s.group("|P03" + tri, "|W0")
    s.write("03_POLYGONS.RIP")


FONT_NAMES = ["DEFAULT", "TRIPLEX", "SMALL", "SANS SERIF", "GOTHIC", "SCRIPT", "SIMPLEX",
              "TRIPLEX SCRIPT", "COMPLEX", "EUROPEAN", "BOLD"]


def text_example():
    s = Script(["Text: the eleven fonts (Y), text at a point (@) and at the current position (T)."])
    s.title("TEXT")
    s.say("Each font at size 1 (the bitmap font) or 2, its name drawn with @.")
    for font, name in enumerate(FONT_NAMES):
        size = 1 if font in (0, 2) else 2
        size = 6 if font == 2 else size
        s.group(cmd("Y", font, 0, size, 0), cmd("c", 9 + font % 7), cmd("@", 10, 22 + 26 * font, text=name))
    s.say("Vertical text.")
    s.group(cmd("Y", 1, 1, 2, 0), cmd("c", 14), cmd("@", 300, 40, text="UPWARDS"))
    s.say("T draws at the current position and moves past the text: three pieces in a row.")
    s.group(cmd("Y", 0, 0, 2, 0), cmd("m", 340, 40), cmd("c", 10), "|TRed", cmd("c", 12), "|Tand", cmd("c", 11), "|Tblue")
    s.say("The sixth and seventh characters of Y are not read; Y with six characters is ignored.")
    s.group(cmd("Y", 3, 0, 3, 0)[:-2] + "ZZ", cmd("m", 340, 80), cmd("c", 15), "|TLarger", "|Y010001")
    s.say("Text after a curve starts at the curve's last point.")
    s.group(cmd("c", 13), cmd("Z", 340, 200, 400, 120, 480, 260, 540, 160, 40), cmd("Y", 8, 0, 2, 0), "|T end")
    s.say("@ with four characters draws nothing; m with three is ignored.")
    s.group(cmd("@", 340, 300), "|m0A0", cmd("Y", 0, 0, 1, 0), cmd("m", 340, 300), cmd("c", 7), "|TBytes: \xdb\xb1\xb0 \x03\x04\x05\x06")
    s.write("04_TEXT.RIP")


def curves_example():
    s = Script(["Bezier curves (Z): the count is the number of straight segments."])
    s.title("BEZIER CURVES")
    s.say("The same four control points at counts 1, 2, 3, 6 and 40.")
    for i, count in enumerate([1, 2, 3, 6, 40]):
        x = 20 + 124 * i
        s.group(cmd("c", 7), cmd("R", x, 30, x + 100, 130), cmd("c", 10 + i))
        s.group(cmd("Z", x, 130, x, 30, x + 100, 30, x + 100, 130, count))
        s.label(x + 30, 136, "count " + str(count))
    s.say("A loop, whose middle control points cross, and an S curve.")
    s.group(cmd("c", 14), cmd("Z", 60, 300, 330, 120, 0, 120, 270, 300, 48))
    s.group(cmd("c", 13), cmd("Z", 340, 300, 440, 120, 520, 340, 620, 170, 48))
    s.say("A chain of curves drawn in a user line pattern.")
    s.group("|=04F0F001", cmd("c", 11))
    for i in range(6):
        x = 20 + 100 * i
        s.group(cmd("Z", x, 200, x + 33, 170, x + 66, 230, x + 100, 200, 32))
    s.group("|=00000001")
    s.say("The largest count written with digits and capitals (ZZ, 1295 segments), at once.")
    s.group(cmd("c", 15), "|Z" + "".join(mn(v) for v in (20, 330, 200, 250, 440, 345, 620, 320)) + "ZZ")
    s.write("05_CURVES.RIP")


def palette_example():
    s = Script(["Colours and the palette: sixteen bars, one entry changed (a), the whole palette (Q)."])
    s.title("COLOURS AND PALETTE")
    s.say("Sixteen bars in the start palette, framed in colour 15.")
    for i in range(16):
        x = 20 + 38 * i
        s.group(cmd("S", 1, i), cmd("B", x, 30, x + 30, 100), cmd("c", 15), cmd("R", x, 30, x + 30, 100))
        s.label(x + 8 if i < 10 else x + 4, 106, str(i))
    s.say("Entry 4 becomes EGA colour 54, yellow (a): every pixel of colour 4 changes at once.")
    s.group("|a" + mn(4) + mn(54))
    s.say("Colours with one character (c9) and two (c0C).")
    s.group("|c9", cmd("R", 20, 130, 300, 180), "|c0C", cmd("R", 30, 140, 290, 170))
    s.say("The whole palette (Q): colours 8 to 14 become a ramp of greens and blues.")
    entries = [0, 1, 2, 3, 54, 5, 20, 7, 16, 2, 18, 50, 26, 27, 59, 63]
    s.group("|Q" + "".join(mn(e) for e in entries))
    s.say("Ignored: a palette of 30 characters.")
    s.group("|Q" + "".join(mn(e) for e in entries)[:30])
    for i in range(7):
        s.group(cmd("S", 1, 8 + i), cmd("B", 330 + 40 * i, 130, 360 + 40 * i, 180))
    s.say("Clear (E0) would wipe all this; write mode W with no argument just applies copy mode again.")
    s.group("|W", cmd("c", 15), cmd("@", 20, 200, text="W with no argument changes nothing visible."))
    s.write("06_PALETTE.RIP")


def viewport_example():
    s = Script(["Viewport (v) and position (m): coordinates relative to the viewport, clipped at its edge."])
    s.say("The screen is cleared with E, which also sets copy mode here (E0).")
    s.group("|E0")
    s.title("VIEWPORT AND POSITION")
    s.say("A frame around the coming viewport, in screen coordinates.")
    s.group(cmd("c", 8), cmd("R", 99, 59, 401, 261))
    s.say("Viewport 100,60 to 400,260: a circle at its own (150,100) is clipped at its edges.")
    s.group(cmd("v", 100, 60, 400, 260), cmd("c", 14), cmd("C", 150, 100, 140), cmd("c", 10), cmd("L", 0, 0, 600, 400))
    s.group(cmd("S", 1, 1), cmd("B", 250, 150, 500, 300), cmd("m", 10, 10), cmd("c", 15), "|Tinside the viewport")
    s.say("A second viewport; its origin is where m and @ count from.")
    s.group(cmd("v", 440, 60, 620, 261), cmd("c", 7), cmd("R", 0, 0, 180, 201))
    s.group(cmd("m", 20, 20), "|TFrom 20,20", cmd("@", 20, 40, text="@ at 20,40"))
    s.group(cmd("S", 4, 12), cmd("o", 90, 125, 120, 35), cmd("c", 11), cmd("C", 90, 125, 55))
    s.say("m accepts longer arguments and reads only four characters.")
    s.group(cmd("m", 20, 180) + "IGNORED", "|TAt 20,180")
    s.write("07_VIEWPORT.RIP")


if __name__ == "__main__":
    lines_example()
    shapes_example()
    polygons_example()
    text_example()
    curves_example()
    palette_example()
    viewport_example()
