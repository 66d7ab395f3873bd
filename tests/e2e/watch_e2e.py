"""Watching and sharing, end to end with the real binary: --baud playback in a window under Xvfb,
--fullscreen, --scale and the title, --png --scale/--aspect, --gif decoded back, --term in a
pseudo-terminal read by pyte (half blocks) or decoded (sixel), and --info.
Usage: watch_e2e.py SCENOVA CASE"""
import ctypes
import os
import signal
import struct
import subprocess
import sys
import time

from viewer_e2e_support import (run_case, DEADLINE_S, WHITE, Failure, Viewer, X11Screenshot, Xvfb, check, count_colour,
                                environment_without_display, png_rgb_rows, run, same_above, temp_dir, wait_until)
from watch_e2e_support import PtyRun, decode_sixel, percent_colour, read_gif, resample

PICTURE_LAST_ROW = 335


def mega(value):
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    return digits[value // 36] + digits[value % 36]


def bars(count):
    """One bar command a line, each in a place and colour of its own: every prefix draws another picture."""
    lines = []
    for n in range(count):
        left, top = 15 + (n % 10) * 60, 20 + (n // 10) * 100
        lines.append(f"!|S01{mega(n % 15 + 1)}|B{mega(left)}{mega(top)}{mega(left + 40)}{mega(top + 80)}\n")
    return lines


def sauce(title, author, group="", date="19960312"):
    record = "SAUCE00" + title.ljust(35) + author.ljust(20) + group.ljust(20) + date.ljust(8)
    return "\x1a" + record.ljust(128, "\0")


def write(folder, name, content):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content.encode("latin-1"))


def scenova(binary, args, folder, **kwargs):
    result = run([binary, *args], cwd=folder, env=kwargs.pop("env", environment_without_display()), **kwargs)
    check(result.returncode == 0, f"{args} failed: {result.stderr}")
    return result


def png_of(binary, folder, mask, *options):
    out = os.path.join(folder, "png" + "".join(o.strip("-") for o in options))
    scenova(binary, ["--png", out, *options, mask], folder)
    return {name[:-4]: png_rgb_rows(os.path.join(out, name)) for name in os.listdir(out)}


SAMPLE = "!|c0E|L0A0AHH9F\n!|S010C|B1010A0A0\n!|c0A|C9U4T3C\n!|a0109\n!|S0203|B5050HHAA\n"


# --- export ---------------------------------------------------------------------------------------

def case_png_scaled(binary):
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE)
        plain = png_of(binary, folder, "*.RIP")["ART"]
        for options, (width, height) in ((["--scale", "2"], (1280, 700)), (["--aspect"], (640, 480)),
                                        (["--scale", "3", "--aspect"], (1920, 1440))):
            picture = png_of(binary, folder, "*.RIP", *options)["ART"]
            check((len(picture[0]), len(picture)) == (width, height), f"{options}: {len(picture[0])} x {len(picture)}")
            check(picture == resample(plain, width, height), f"{options}: not the picture scaled")
        check(len(plain[0]) == 640 and len(plain) == 350, "the default picture is no longer 640 x 350")


def gif_case(binary, options, size):
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE * 3)
        write(folder, "EMPTY.RIP", "")
        png_options = [o for o in options if o not in ("--baud", "2400")]
        pictures = png_of(binary, folder, "*.RIP", *png_options)
        out = os.path.join(folder, "gif")
        result = scenova(binary, ["--gif", out, *options, "*.RIP"], folder)
        check(result.stdout == "2 file(s) found\n", repr(result.stdout))
        check(sorted(os.listdir(out)) == ["ART.gif", "EMPTY.gif"], str(os.listdir(out)))
        for name in ("ART", "EMPTY"):
            width, height, loops, frames = read_gif(os.path.join(out, name + ".gif"))
            check((width, height) == size, f"{name}: {width} x {height}")
            check(loops, f"{name} does not loop")
            check(all(p == (0, 0, 0) for p in frames[0]["canvas"]), f"{name}: the first frame is not the start screen")
            check(frames[0]["rect"] == (0, 0, width, height), f"{name}: the first frame is not whole")
            last = [p for row in pictures[name] for p in row]
            check(frames[-1]["canvas"] == last, f"{name}: the last frame is not the --png picture")
            check(frames[-1]["delay"] >= 300, f"{name}: the last frame is not held")
            check(all(f["delay"] >= 4 and f["delay"] % 4 == 0 for f in frames), f"{name}: delays not in 1/25 s")
            for before, after in zip(frames, frames[1:]):
                check(before["canvas"] != after["canvas"], f"{name}: a frame that changes nothing")
                x, y, w, h = after["rect"]
                check(w * h < width * height or name == "ART" and after["local"], f"{name}: a whole frame")
        check(len(read_gif(os.path.join(out, "ART.gif"))[3]) > 3, "ART is not animated")
        check(len(read_gif(os.path.join(out, "EMPTY.gif"))[3]) == 1, "EMPTY has more than one frame")
        return read_gif(os.path.join(out, "ART.gif"))[3]


def slots(size, baud):
    """The 1/25 s slots until the last of size bytes has arrived at 10 bits a byte."""
    return -(-size * 10 * 25 // baud)


def case_gif_frames(binary):
    frames = gif_case(binary, [], (640, 350))
    total = sum(f["delay"] for f in frames)  # the drawing, then the picture held 3 s
    check(total == slots(3 * len(SAMPLE), 9600) * 4 + 300, f"the animation lasts {total} cs")
    check(any(f["local"] for f in frames), "the palette command brought no palette of its own")


def case_gif_scaled(binary):
    slow = gif_case(binary, ["--scale", "2", "--aspect", "--baud", "2400"], (1280, 960))
    total = sum(f["delay"] for f in slow)
    check(total == slots(3 * len(SAMPLE), 2400) * 4 + 300, f"at 2400 baud the animation lasts {total} cs")


def changing_pixels(count):
    """count pixels, each in a colour and place of its own, 100 commands a line: a change in every slot."""
    lines, line = [], "!"
    for n in range(count):
        x, y = n * 7 % 640, n * 13 % 350
        line += f"|c0{'123456789ABCDEF'[n % 15]}|X{mega(x)}{mega(y)}"
        if n % 100 == 99:
            lines.append(line + "\n")
            line = "!"
    return "".join(lines) + (line + "\n" if line != "!" else "")


def gif_timing(path):
    """The number of frames of a GIF and the sum of their delays, its blocks walked without decoding."""
    data = open(path, "rb").read()
    i = 13 + (3 * (2 << (data[10] & 7)) if data[10] & 0x80 else 0)
    frames = delays = 0
    while data[i] != 0x3B:
        if data[i] == 0x2C:
            frames += 1
            flags = data[i + 9]
            i += 11 + (3 * (2 << (flags & 7)) if flags & 0x80 else 0)
        else:
            if data[i + 1] == 0xF9:
                delays += struct.unpack("<H", data[i + 4:i + 6])[0]
            i += 2
        while data[i]:
            i += data[i] + 1
        i += 1
    return frames, delays


def case_gif_bounded(binary):
    """A drawing that changes in far more slots than the bound keeps at most 3,000 frames and its timing."""
    with temp_dir() as folder:
        content = changing_pixels(100000)
        write(folder, "LONG.RIP", content)
        out = os.path.join(folder, "gif")
        scenova(binary, ["--gif", out, "LONG.RIP"], folder)
        frames, delays = gif_timing(os.path.join(out, "LONG.gif"))
        print(f"{frames} frames for {slots(len(content), 9600)} slots")
        check(2900 <= frames <= 3000, f"{frames} frames")
        check(delays == slots(len(content), 9600) * 4 + 300, f"the animation lasts {delays} cs")


def case_gif_statuses(binary):
    """--gif's failures end the run with status 1, as --png's do; its files take the umask's permissions."""
    with temp_dir() as folder:
        write(folder, "A.RIP", SAMPLE)
        os.chmod(folder, 0o755)
        locked = os.path.join(folder, "locked")
        os.mkdir(locked, 0o555)
        # The superuser writes into every folder: the run that meets the locked one is made as nobody.
        as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []
        result = run(as_user + [binary, "--gif", locked, "A.RIP"], cwd=folder, env=environment_without_display())
        got = (result.returncode, result.stdout, result.stderr)
        check(got == (1, "1 file(s) found\n", f"scenova: cannot write {locked}/A.gif: Permission denied\n"), str(got))
        check(os.listdir(locked) == [], str(os.listdir(locked)))
        for umask, mode in ((0o022, 0o644), (0o077, 0o600), (0o002, 0o664)):
            out = os.path.join(folder, f"out{umask:o}")
            scenova(binary, ["--gif", out, "--png", out, "A.RIP"], folder, preexec_fn=lambda mask=umask: os.umask(mask))
            modes = {name: os.stat(os.path.join(out, name)).st_mode & 0o777 for name in os.listdir(out)}
            check(modes == {"A.gif": mode, "A.png": mode}, f"umask {umask:o}: {modes}")


def case_gif_stopped(binary):
    """A run stopped while drawing (SIGTERM, SIGINT) leaves no part of its animation behind."""
    with temp_dir() as folder:
        write(folder, "LONG.RIP", changing_pixels(1000000))  # seconds of --gif on any machine
        for sig in (signal.SIGTERM, signal.SIGINT):
            out = os.path.join(folder, f"out{int(sig)}")
            viewer = subprocess.Popen([binary, "--gif", out, "LONG.RIP"], cwd=folder, env=environment_without_display(),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
            viewer.send_signal(sig)
            viewer.wait(timeout=60)
            check(viewer.returncode == -sig, f"{sig.name}: ended with {viewer.returncode}, not stopped")
            left = os.listdir(out) if os.path.isdir(out) else []
            check(left == [], f"{sig.name}: left {left}")


# --- info -------------------------------------------------------------------------------------------

def case_info(binary):
    with temp_dir() as folder:
        write(folder, "A.RIP", SAMPLE + sauce("Night City", "Ann", "ACiD"))
        write(folder, "B.RIP", SAMPLE)
        write(folder, "C.RIP", SAMPLE + sauce("Tea\x1b[2J", "Bo", date="1996"))
        result = scenova(binary, ["--info", "*.RIP"], folder)
        check(result.stdout == "A.RIP\n  title:  Night City\n  author: Ann\n  group:  ACiD\n  date:   1996-03-12\n"
                               "B.RIP\n"
                               "C.RIP\n  title:  Tea\u2190[2J\n  author: Bo\n  group:  \n  date:   \n"
                               "3 file(s) found\n", repr(result.stdout))


# --- terminal ---------------------------------------------------------------------------------------

def term_env():
    env = environment_without_display()
    env["TERM"] = "xterm-256color"
    return env


def blocks_screen(output, rows, columns):
    import pyte
    screen = pyte.Screen(columns, rows)
    pyte.ByteStream(screen).feed(output)
    return screen


def rgb_of(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def case_term_blocks(binary):
    rows, columns = 30, 100
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE + sauce("Night City", "Ann"))
        write(folder, "ZZZ.RIP", SAMPLE)
        # The picture the terminal shows carries the status line: draw it by hand for the reference.
        status = f"!|c0F|@{mega(1)}{mega(341)}ART.RIP|@{mega(308)}{mega(341)}" + str(len(SAMPLE) + 129) + "\n"
        write(folder, "REF.TXT", SAMPLE + status)
        reference = png_of(binary, folder, "REF.TXT")["REF"]
        terminal = PtyRun([binary, "--term=blocks", "*.RIP"], folder, term_env(), rows, columns)
        terminal.read_until(lambda out: b"ART.RIP" in out, "the first picture")
        terminal.send(b"\x1b")
        status_code, output, err = terminal.finish()
        check(status_code == 0, f"status {status_code}: {err}")
        check(b"1 file(s) found" in output, "no summary after Esc")
        check(b"\x1b[c" not in output, "--term=blocks asked the terminal anyway")
        screen = blocks_screen(output[:output.index(b"1 file(s) found")], rows, columns)
        # 29 rows left for the picture: 58 pixel rows, 77 columns of the 4:3 picture.
        width, height = 77, 58
        left = (columns - width) // 2
        expected = resample(reference, width, height)
        for r in range(height // 2):
            for x in range(width):
                cell = screen.buffer[r][left + x]
                up, down = expected[2 * r][x], expected[2 * r + 1][x]
                if cell.data == "\u2580":
                    got = (rgb_of(cell.fg), rgb_of(cell.bg))
                else:
                    check(cell.data == " ", f"cell {r},{x} holds {cell.data!r}")
                    got = (rgb_of(cell.bg), rgb_of(cell.bg))
                check(got == (up, down), f"cell {r},{left + x}: {got} for {(up, down)}")
        line = "".join(screen.buffer[height // 2][x].data for x in range(columns)).rstrip()
        check(line.startswith("ART.RIP") and "Night City by Ann" in line, f"text line {line!r}")


def case_term_delete(binary):
    with temp_dir() as folder:
        for name in ("A.RIP", "B.RIP", "C.RIP"):
            write(folder, name, SAMPLE)
        terminal = PtyRun([binary, "--term=blocks", "*.RIP"], folder, term_env(), 24, 80)
        terminal.read_until(lambda out: b"A.RIP" in out, "A")
        terminal.send(b"\x1b[3~")
        terminal.read_until(lambda out: b"Delete file? [Y/n]" in out, "the delete prompt")
        terminal.send(b"n")
        terminal.read_until(lambda out: b"B.RIP" in out, "B")
        terminal.send(b"\x1b[3~")
        terminal.read_until(lambda out: out.count(b"Delete file? [Y/n]") == 2, "the second delete prompt")
        terminal.send(b"y")
        terminal.read_until(lambda out: b"C.RIP" in out, "C")
        terminal.send(b"\x1b[C")  # an arrow moves on, as any key
        status, output, err = terminal.finish()
        check(status == 0 and b"3 file(s) found" in output, f"{status} {err}")
        left = sorted(n for n in os.listdir(folder) if n.endswith(".RIP"))
        check(left == ["A.RIP", "C.RIP"], str(left))


def sixel_case(binary, args, answer):
    rows, columns, pixels = 40, 100, (1000, 800)
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE)
        status = f"!|c0F|@{mega(1)}{mega(341)}ART.RIP|@{mega(312)}{mega(341)}" + str(len(SAMPLE)) + "\n"
        write(folder, "REF.TXT", SAMPLE + status)
        reference = png_of(binary, folder, "REF.TXT")["REF"]
        terminal = PtyRun([binary, *args, "*.RIP"], folder, term_env(), rows, columns, pixels)
        if answer is not None:
            terminal.read_until(lambda out: b"\x1b[c" in out, "the device-attributes question")
            if answer:
                terminal.send(answer)
        terminal.read_until(lambda out: b"ART.RIP" in out, "the picture")
        terminal.send(b"q")
        status_code, output, err = terminal.finish()
        check(status_code == 0 and b"1 file(s) found" in output, f"{status_code} {err}")
        return output, reference


def check_sixel_picture(output, reference):
    width, height, pixels = decode_sixel(output)
    # 1000 x 800 pixels in 40 rows: 780 pixel rows below which one text line stays free.
    check((width, height) == (1000, 750), f"sixel picture {width} x {height}")
    expected = resample(reference, width, height)
    for y in range(height):
        for x in range(width):
            got, want = pixels[y * width + x], percent_colour(expected[y][x])
            if got != want:
                raise Failure(f"sixel pixel {x},{y}: {got} for {want}")


def case_term_sixel(binary):
    output, reference = sixel_case(binary, ["--term=sixel"], None)
    check(b"\x1b[c" not in output, "--term=sixel asked the terminal anyway")
    check_sixel_picture(output, reference)


def case_term_asks(binary):
    output, reference = sixel_case(binary, ["--term"], b"\x1b[?63;1;2;4;6;9;15;22c")
    check_sixel_picture(output, reference)
    output, _ = sixel_case(binary, ["--term"], b"\x1b[?62;1;2;6;22c")
    check(b"\x1bP" not in output and "\u2580".encode() in output, "no sixel: half blocks expected")
    output, _ = sixel_case(binary, ["--term"], b"")  # no answer at all: half blocks after the time-out
    check(b"\x1bP" not in output and "\u2580".encode() in output, "no answer: half blocks expected")


def case_term_needs_terminal(binary):
    with temp_dir() as folder:
        write(folder, "A.RIP", SAMPLE)
        result = run([binary, "--term", "*.RIP"], cwd=folder, env=term_env(), stdin=subprocess.DEVNULL)
        check(result.returncode == 2 and "terminal" in result.stderr, f"{result.returncode} {result.stderr!r}")


# --- window -----------------------------------------------------------------------------------------

WatchViewer = Viewer  # the window with options: Viewer takes the whole argument list too

# At 300 baud (30 bytes a second) each command line comes with padding (text outside the commands,
# not drawn) to take 2 s, so that every part of the picture stays up long enough to be seen; a tail
# of padding follows, so that the file is not done for minutes unless a key finishes it.
PADDED_LINE, TAIL = 60, 6000


def padded(line):
    return line + "x" * (PADDED_LINE - len(line) - 1) + "\n"


def playback(binary, count, body):
    lines = [padded(line) for line in bars(count)]
    with temp_dir() as folder:
        for k in range(count + 1):
            write(folder, f"P{k:03}.TXT", "".join(lines[:k]))
        prefixes = png_of(binary, folder, "P*.TXT")
        pictures = [prefixes[f"P{k:03}"] for k in range(count + 1)]
        write(folder, "PLAY.RIP", "".join(lines) + padded("") * (TAIL // PADDED_LINE))
        with Xvfb() as xvfb:
            viewer = WatchViewer(xvfb, binary, ["--baud", "300", "*.RIP"], folder)
            try:
                body(viewer, pictures)
            finally:
                viewer.kill()


def prefix_after(pictures, first):
    """A predicate: the window shows the picture of the first k commands, first < k < all of them."""
    return lambda p: any(p == pictures[k] for k in range(first + 1, len(pictures) - 1))


def status_line_shown(pixels):
    return count_colour(pixels, WHITE, 1, 341, 72, 348) > 20


def case_window_playback(binary):
    """At 300 baud the picture grows command by command: a picture taken meanwhile is the picture of
    a prefix of the script and not yet the whole; a key then finishes it at once (the wait's status
    line comes with it), minutes before the modem would have."""
    count = 40

    def body(viewer, pictures):
        seen = viewer.wait_for(prefix_after(pictures, 0), "a part of the picture")
        k = next(k for k in range(1, count) if seen == pictures[k])
        later = viewer.wait_for(prefix_after(pictures, k), "a larger part of the picture")
        k2 = next(k for k in range(1, count) if later == pictures[k])
        viewer.keys("space")
        viewer.wait_for(lambda p: same_above(p, pictures[count], PICTURE_LAST_ROW) and status_line_shown(p),
                        "the whole picture and the status line after a key")
        viewer.keys("Escape")
        status, out, _ = viewer.finish()
        check(status == 0 and out == "1 file(s) found\n", f"{status} {out!r}")
        print(f"seen the pictures of the first {k}, then {k2} of {count} commands")

    playback(binary, count, body)


def case_window_escape_while_drawing(binary):
    """Esc while the modem brings the file ends the run, minutes before the file is done."""
    def body(viewer, pictures):
        viewer.wait_for(prefix_after(pictures, 0), "the first bars")
        viewer.keys("Escape")
        status, out, _ = viewer.finish()
        check(status == 0 and out == "1 file(s) found\n", f"{status} {out!r}")

    playback(binary, 40, body)


class RootListener:
    """Listens on the root window for the messages a window manager would act on (Xvfb has none)."""

    def __init__(self, display):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        check(self.display, f"cannot open {display}")
        substructure_notify = 1 << 19
        self.x.XSelectInput(self.display, self.x.XDefaultRootWindow(self.display), substructure_notify)
        self.x.XFlush(self.display)

    def atom(self, name):
        return self.x.XInternAtom(self.display, name.encode(), 0)

    def wait_for_state(self, window, state, timeout=DEADLINE_S):
        """A _NET_WM_STATE message that adds the state to the window."""
        wm_state, wanted = self.atom("_NET_WM_STATE"), self.atom(state)
        event = ctypes.create_string_buffer(192)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, event)
                kind, _, _, _, target, message, _, *data = struct.unpack_from("=i4xQi4xQQQi4x5q", event.raw)
                client_message = 33
                if kind == client_message and target == window and message == wm_state and data[1] == wanted:
                    return data[0] == 1  # _NET_WM_STATE_ADD
            time.sleep(0.05)
        return False

    def close(self):
        self.x.XCloseDisplay(self.display)


def window_geometry(xvfb, window):
    """The window's place and size on the screen (no window manager: no frame around it)."""
    result = xvfb.xdotool("getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in result.stdout.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


SCREEN = (1280, 1024)  # the private Xvfb's


def case_window_title(binary):
    """The title names the file and the SAUCE credits in UTF-8 (the record's text is CP437), in both
    title properties: _NET_WM_NAME in UTF-8, WM_NAME in Latin-1. A name that is not UTF-8 is read
    as CP437, as a DOS disk named it."""
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE + sauce("Caf\x82 \xb0\xb1\xb2", "Ren\x82"))
        with open(os.path.join(os.fsencode(folder), b"CAF\x90.RIP"), "wb") as f:
            f.write(SAMPLE.encode())
        write(folder, "PLAIN.RIP", SAMPLE)
        titles = [("Scenova - ART.RIP - Caf\u00e9 \u2591\u2592\u2593 by Ren\u00e9", "Scenova - ART.RIP - Caf\u00e9 ??? by Ren\u00e9"),
                  ("Scenova - CAF\u00c9.RIP", "Scenova - CAF\u00c9.RIP"),
                  ("Scenova - PLAIN.RIP", "Scenova - PLAIN.RIP")]
        with Xvfb() as xvfb:
            viewer = WatchViewer(xvfb, binary, ["*.RIP"], folder)
            try:
                for n, (utf8, latin1) in enumerate(titles):
                    want = (("UTF8_STRING", utf8.encode()), ("STRING", latin1.encode("latin-1")))
                    wait_until(lambda: viewer.title() == want, lambda: f"the title {utf8!r} (it is {viewer.title()})")
                    viewer.keys("space" if n + 1 < len(titles) else "Escape")
                status, out, _ = viewer.finish()
                check(status == 0 and out == "3 file(s) found\n", f"{status} {out!r}")
            finally:
                viewer.kill()


def case_window_size(binary):
    """--scale N opens the window at N times 640 x 480 when the screen has room, and otherwise at the
    largest 4:3 size inside the screen, all of it on the screen; without --scale 960 x 720."""
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE)
        with Xvfb() as xvfb:
            for options, size in (([], (960, 720)), (["--scale", "2"], (1280, 960)), (["--scale", "3"], (1280, 960))):
                viewer = WatchViewer(xvfb, binary, [*options, "*.RIP"], folder)
                try:
                    x, y, width, height = window_geometry(xvfb, viewer.window)
                    check((width, height) == size, f"{options}: {width} x {height}")
                    check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
                          f"{options}: {width} x {height} at {x},{y} is not all on the screen")
                    viewer.keys("Escape")
                    viewer.finish()
                finally:
                    viewer.kill()


def case_window_fullscreen(binary):
    """--fullscreen asks a window manager for the full-screen state, and without one (as here) covers
    the whole screen by itself, the picture in its middle."""
    with temp_dir() as folder:
        write(folder, "ART.RIP", SAMPLE)
        picture = png_of(binary, folder, "*.RIP")["ART"]
        with Xvfb() as xvfb:
            listener = RootListener(xvfb.display)
            viewer = WatchViewer(xvfb, binary, ["--fullscreen", "*.RIP"], folder)
            try:
                check(listener.wait_for_state(viewer.window, "_NET_WM_STATE_FULLSCREEN"),
                      "the window did not ask the window manager for the full screen")
                check(window_geometry(xvfb, viewer.window) == (0, 0, *SCREEN),
                      f"--fullscreen: {window_geometry(xvfb, viewer.window)}")
                viewer.wait_for(lambda p: same_above(p, picture, PICTURE_LAST_ROW) and status_line_shown(p),
                                "the picture over the whole screen")
                viewer.keys("Escape")
                viewer.finish()
            finally:
                viewer.kill()
                listener.close()


CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    run_case(CASES)
