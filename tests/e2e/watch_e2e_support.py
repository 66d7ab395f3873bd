"""Helpers for the watching and sharing tests: a GIF decoder, a sixel decoder, a terminal on a
pseudo-terminal whose output pyte reads, and scripts whose prefixes give pictures to compare."""
import fcntl
import os
import pty
import select
import struct
import subprocess
import termios
import time

from viewer_e2e_support import Failure, check


class BitReader:
    def __init__(self, data):
        self.data, self.pos, self.bits, self.count = data, 0, 0, 0

    def read(self, size):
        while self.count < size:
            if self.pos >= len(self.data):
                return None
            self.bits |= self.data[self.pos] << self.count
            self.pos += 1
            self.count += 8
        value = self.bits & ((1 << size) - 1)
        self.bits >>= size
        self.count -= size
        return value


def lzw_decode(data, min_size, count):
    clear, end = 1 << min_size, (1 << min_size) + 1
    size, table, prev, out = min_size + 1, None, None, []
    reader = BitReader(data)
    while len(out) < count:
        code = reader.read(size)
        if code is None or code == end:
            break
        if code == clear or table is None:
            table = [[i] for i in range(clear)] + [None, None]
            size, prev = min_size + 1, None
            if code == clear:
                continue
        if prev is None:
            entry = table[code]
        elif code < len(table):
            entry = table[code]
            table.append(prev + entry[:1])
        else:
            entry = prev + prev[:1]
            table.append(entry)
        out.extend(entry)
        prev = entry
        if len(table) == 1 << size and size < 12:
            size += 1
    return out


def read_gif(path):
    """The animation as (width, height, loops, frames); each frame a dict with its rectangle, delay,
    whether it brings its own palette, and the whole canvas after it (RGB triples, row by row)."""
    data = open(path, "rb").read()
    check(data[:6] == b"GIF89a", f"{path} is not a GIF89a")
    width, height, flags = struct.unpack("<HHB", data[6:11])
    pos, palette = 13, None
    if flags & 0x80:
        n = 2 << (flags & 7)
        palette = [tuple(data[pos + 3 * i:pos + 3 * i + 3]) for i in range(n)]
        pos += 3 * n
    canvas = [None] * (width * height)
    frames, delay, loops = [], None, False
    while True:
        kind = data[pos]
        pos += 1
        if kind == 0x3B:
            break
        if kind == 0x21:
            label, blocks = data[pos], []
            pos += 1
            while data[pos]:
                blocks.append(data[pos + 1:pos + 1 + data[pos]])
                pos += 1 + data[pos]
            pos += 1
            if label == 0xF9:
                delay = struct.unpack("<H", blocks[0][1:3])[0]
            if label == 0xFF and blocks[0] == b"NETSCAPE2.0":
                loops = True
            continue
        check(kind == 0x2C, f"unexpected block {kind:#x}")
        x, y, w, h, f = struct.unpack("<HHHHB", data[pos:pos + 9])
        pos += 9
        colours = palette
        if f & 0x80:
            n = 2 << (f & 7)
            colours = [tuple(data[pos + 3 * i:pos + 3 * i + 3]) for i in range(n)]
            pos += 3 * n
        check(not f & 0x40, "interlaced frame")
        min_size, stream = data[pos], bytearray()
        pos += 1
        while data[pos]:
            stream += data[pos + 1:pos + 1 + data[pos]]
            pos += 1 + data[pos]
        pos += 1
        indices = lzw_decode(bytes(stream), min_size, w * h)
        check(len(indices) == w * h, f"frame {len(frames)} short: {len(indices)} of {w * h}")
        check(x + w <= width and y + h <= height, "frame outside the screen")
        for row in range(h):
            canvas[(y + row) * width + x:(y + row) * width + x + w] = [colours[i] for i in indices[row * w:(row + 1) * w]]
        frames.append({"rect": (x, y, w, h), "delay": delay, "local": bool(f & 0x80), "canvas": list(canvas)})
        delay = None
    return width, height, loops, frames


def read_number(text, i):
    start = i
    while i < len(text) and text[i:i + 1].isdigit():
        i += 1
    return int(text[start:i] or b"0"), i


def decode_sixel(data):
    """The first sixel picture in data: (width, height, pixels as RGB triples row by row); the
    registers' percent colours are turned back into 0-255."""
    start = data.index(b"\x1bP")
    end = data.index(b"\x1b\\", start)
    body = data[data.index(b"q", start) + 1:end]
    width = height = 0
    registers, pixels = {}, []
    colour, x, band, i = 0, 0, 0, 0
    while i < len(body):
        c = body[i:i + 1]
        i += 1
        if c == b'"':
            values = []
            for _ in range(4):
                value, i = read_number(body, i)
                values.append(value)
                if body[i:i + 1] == b";":
                    i += 1
            width, height = values[2], values[3]
            pixels = [None] * (width * height)
        elif c == b"#":
            colour, i = read_number(body, i)
            if body[i:i + 1] == b";":
                values = []
                for _ in range(4):
                    i += 1
                    value, i = read_number(body, i)
                    values.append(value)
                check(values[0] == 2, "colours are given as RGB")
                registers[colour] = tuple(round(v * 255 / 100) for v in values[1:])
        elif c == b"$":
            x = 0
        elif c == b"-":
            x, band = 0, band + 6
        else:
            count = 1
            if c == b"!":
                count, i = read_number(body, i)
                c = body[i:i + 1]
                i += 1
            bits = c[0] - 63
            check(0 <= bits < 64, f"not a sixel: {c}")
            for _ in range(count):
                for bit in range(6):
                    if bits >> bit & 1 and band + bit < height and x < width:
                        pixels[(band + bit) * width + x] = registers[colour]
                x += 1
    return width, height, pixels


def percent_colour(rgb):
    """A colour as it comes back from a sixel register (sent in whole percent)."""
    return tuple(round(round(v * 100 / 255) * 255 / 100) for v in rgb)


def resample(rows, width, height):
    """Nearest neighbour, as the viewer scales: output (x, y) shows (x * W / width, y * H / height)."""
    src_h, src_w = len(rows), len(rows[0])
    return [[rows[y * src_h // height][x * src_w // width] for x in range(width)] for y in range(height)]


class PtyRun:
    """A program on a pseudo-terminal of the given size; its output is kept, keys are sent."""

    def __init__(self, args, cwd, env, rows=30, columns=100, pixels=(0, 0)):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, pixels[0], pixels[1]))
        self.process = subprocess.Popen(args, cwd=cwd, env=env, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                        start_new_session=True)
        os.close(slave)
        self.master, self.output = master, bytearray()

    def read_until(self, predicate, what, timeout=20.0):
        deadline = time.monotonic() + timeout
        while not predicate(bytes(self.output)):
            left = deadline - time.monotonic()
            check(left > 0, f"the terminal never showed {what}: {bytes(self.output[-200:])!r}")
            ready, _, _ = select.select([self.master], [], [], min(left, 0.2))
            if ready:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    chunk = b""
                check(chunk or predicate(bytes(self.output)), f"the terminal closed before {what}")
                self.output += chunk

    def send(self, data):
        os.write(self.master, data)

    def finish(self, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.2)
            if ready:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    break
                self.output += chunk
            elif self.process.poll() is not None:
                break
        try:
            self.process.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end")
        os.close(self.master)
        return self.process.returncode, bytes(self.output), self.process.stderr.read().decode()
