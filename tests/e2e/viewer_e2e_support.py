"""Helpers for Scenova's end-to-end tests: a private Xvfb, xdotool, window screenshots through
libX11, and a reader for the indexed PNG files that --png writes."""
import ctypes
import os
import sys
import select
import struct
import subprocess
import tempfile
import time
import zlib

EGA_WIDTH, EGA_HEIGHT = 640, 350
DEFAULT_PALETTE = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63]


def ega_rgb(ega):
    def channel(primary, secondary):
        return (0xAA if ega >> primary & 1 else 0) + (0x55 if ega >> secondary & 1 else 0)
    return (channel(2, 5), channel(1, 4), channel(0, 3))


class Failure(Exception):
    pass


# How long a test waits for what it checks: far more than a loaded machine needs, so that only a
# fault runs into it.
DEADLINE_S = 60.0


def wait_until(predicate, what, timeout=DEADLINE_S, interval=0.05):
    """Polls until predicate() gives a true value, which is returned. what: text for the failure,
    or a function that gives it then."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"never {what() if callable(what) else what}")
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_png(path):
    """A 4- or 8-bit indexed PNG as (rows of palette indices, palette as RGB triples)."""
    data = open(path, "rb").read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    pos, idat, palette, width, height = 8, b"", [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            check(depth in (4, 8) and colour == 3, f"{path}: not 4- or 8-bit indexed")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            a = row[x - 1] if x else 0
            b = previous[x]
            c = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = row
        if depth == 4:
            row = bytearray(row[x // 2] >> (0 if x % 2 else 4) & 15 for x in range(width))
        rows.append(bytes(row))
    return rows, palette


def png_rgb_rows(path):
    rows, palette = read_png(path)
    return [[palette[i] for i in row] for row in rows]


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=60, **kwargs)


def environment_without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    return env


class Xvfb:
    """A private X server on a free display number, chosen by the server itself."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            # No auto-repeat: a key press whose release comes late on a busy machine stays one key.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-r"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        check(number.strip(), "Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env = environment_without_display()
        self.env["DISPLAY"] = self.display
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def xdotool(self, *args, timeout=DEADLINE_S):
        try:
            return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(args)} did not return in {timeout} s")


class Viewer:
    """Scenova running in a window on a private Xvfb."""

    def __init__(self, xvfb, binary, args, cwd):
        """args: one mask, or the whole argument list (options and masks)."""
        self.xvfb = xvfb
        args = [args] if isinstance(args, str) else list(args)
        self.process = subprocess.Popen([binary, *args], cwd=cwd, env=xvfb.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        try:
            found = xvfb.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
                                 "--name", "Scenova")
            check(found.returncode == 0 and found.stdout.split(), f"no window: {found.stderr}")
            self.window = int(found.stdout.split()[0])
            xvfb.xdotool("windowfocus", "--sync", str(self.window))
        except BaseException:
            self.kill()
            raise

    def keys(self, *names):
        self.xvfb.xdotool("key", "--window", "0", "--delay", "40", *names)

    def finish(self, timeout=DEADLINE_S):
        try:
            out, err = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            out, err = self.process.communicate()
            raise Failure(f"scenova did not end: {out} {err}")
        if self.process.returncode != 0:
            print(f"scenova ended with status {self.process.returncode}: {err!r}")  # for the failure that follows
        return self.process.returncode, out, err

    def exit_time(self, since, limit=DEADLINE_S):
        """Seconds from the monotonic time since until the process is gone (a pidfd: no polling delay)."""
        pidfd = os.pidfd_open(self.process.pid)
        try:
            select.select([pidfd], [], [], limit)
        finally:
            os.close(pidfd)
        return time.monotonic() - since

    def close_window(self):
        """Asks the window to close, as a window manager's close button does."""
        send_window_delete(self.xvfb.display, self.window)

    def title(self):
        """The window's _NET_WM_NAME (what window managers show) and WM_NAME, as (type, bytes) each."""
        return (window_property(self.xvfb.display, self.window, "_NET_WM_NAME"),
                window_property(self.xvfb.display, self.window, "WM_NAME"))

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()

    def screen(self):
        """The window's picture sampled back to 640 x 350 EGA pixels (RGB triples)."""
        return X11Screenshot(self.xvfb.display).ega_pixels(self.window)

    def wait_for(self, predicate, what, timeout=DEADLINE_S):
        deadline = time.monotonic() + timeout
        while True:
            pixels = self.screen()
            if predicate(pixels):
                return pixels
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise Failure(f"the window never showed {what}")
            time.sleep(0.1)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class X11Screenshot:
    def __init__(self, display):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        check(self.display, f"cannot open {display}")

    def ega_pixels(self, window):
        try:
            attributes = ctypes.create_string_buffer(256)
            self.x.XGetWindowAttributes(self.display, window, attributes)
            width, height = struct.unpack_from("ii", attributes.raw, 8)
            image = self.x.XGetImage(self.display, window, 0, 0, width, height, 0xFFFFFFFF, 2).contents
            check(image.bits_per_pixel == 32, "expected a 32-bit screen")
            raw = ctypes.string_at(image.data, image.bytes_per_line * image.height)
            # The picture sits in the largest centred 4:3 rectangle, as the viewer places it.
            rw, rh = width, width * 3 // 4
            if rh > height:
                rw, rh = height * 4 // 3, height
            left, top = (width - rw) // 2, (height - rh) // 2
            columns = [(left + int((ex + 0.5) * rw / EGA_WIDTH)) * 4 for ex in range(EGA_WIDTH)]
            pixels = []
            for ey in range(EGA_HEIGHT):
                sy = top + int((ey + 0.5) * rh / EGA_HEIGHT)
                line = raw[sy * image.bytes_per_line:(sy + 1) * image.bytes_per_line]
                pixels.append([(line[sx + 2], line[sx + 1], line[sx]) for sx in columns])
            return pixels
        finally:
            self.x.XCloseDisplay(self.display)


def window_property(display_name, window, name):
    """An 8-bit property of a window as (its type's name, its bytes); (None, b"") when it is not set."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetAtomName.restype = ctypes.c_void_p
    x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(display_name.encode())
    check(display, f"cannot open {display_name}")
    try:
        kind, size, count, after, data = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(),
                                          ctypes.c_void_p())
        any_type = 0
        x.XGetWindowProperty(display, window, x.XInternAtom(display, name.encode(), 0), 0, 4096, 0, any_type,
                             ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                             ctypes.byref(data))
        if not kind.value:
            return None, b""
        check(size.value == 8, f"{name} is not 8-bit text")
        value = ctypes.string_at(data.value, count.value)
        x.XFree(data)
        type_name = x.XGetAtomName(display, kind.value)
        result = ctypes.string_at(type_name).decode()
        x.XFree(type_name)
        return result, value
    finally:
        x.XCloseDisplay(display)


def send_window_delete(display_name, window):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(display_name.encode())
    check(display, f"cannot open {display_name}")
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    delete = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    client_message, format_32 = 33, 32
    # XClientMessageEvent on LP64: type, serial, send_event, display, window, message_type, format, l[5].
    event = struct.pack("=i4xQi4xQQQi4x5q", client_message, 0, 1, display, window, protocols, format_32,
                        delete, 0, 0, 0, 0)
    buffer = ctypes.create_string_buffer(event.ljust(192, b"\0"))
    x.XSendEvent(display, window, 0, 0, buffer)
    x.XFlush(display)
    x.XCloseDisplay(display)


WHITE = ega_rgb(63)


def count_colour(pixels, colour, left, top, right, bottom):
    return sum(1 for y in range(top, bottom + 1) for x in range(left, right + 1) if pixels[y][x] == colour)


def same_above(pixels, expected, last_row):
    """True when rows 0..last_row agree (the status line lives below)."""
    return all(pixels[y] == expected[y] for y in range(last_row + 1))


def temp_dir():
    return tempfile.TemporaryDirectory(prefix="scenova-e2e-")


def run_case(cases):
    """The scripts' entry point: argv is the binary and a case name; prints ok or FAIL and exits."""
    binary, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    try:
        cases[case](binary)
    except Failure as failure:
        print(f"FAIL {case}: {failure}")
        sys.exit(1)
    print(f"ok {case}")
