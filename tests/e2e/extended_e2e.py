"""Scenova's extended mode end to end. "notes": without --extended one line on standard error counts
the files that need it (--verbose names each), ANSI art is named, and the pictures leave those
commands out; with it they are drawn.
"mouse": in a real window under a private Xvfb, a mouse region inverts while the mouse button is
held over it, and its text shows on the status line after the release.
Usage: extended_e2e.py SCENOVA CASE"""
import os
import subprocess
import sys

from viewer_e2e_support import (run_case, DEADLINE_S, WHITE, Failure, Xvfb, X11Screenshot, check, count_colour,
                                ega_rgb, environment_without_display, png_rgb_rows, run, temp_dir, wait_until)

RED, LIGHT_CYAN = ega_rgb(4), ega_rgb(59)  # colour 4 and its inversion, 15 - 4 = 11
# A red square 40..120, a mouse region over it that inverts, and the text it would send.
SCRIPT = "!|*|S0104|B14143C3C|1M0114143C3C1000000HELLO^M\n"


def start(xvfb, binary, folder):
    process = subprocess.Popen([binary, "--extended", "*.RIP"], cwd=folder, env=xvfb.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    found = xvfb.xdotool("search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name", "Scenova")
    if found.returncode != 0 or not found.stdout.split():
        process.kill()
        raise Failure(f"no window: {found.stderr}")
    return process, int(found.stdout.split()[0])


def window_point(xvfb, window, x, y):
    """The window pixel that shows screen pixel (x, y), through the centred 4:3 picture."""
    geometry = xvfb.xdotool("getwindowgeometry", "--shell", str(window)).stdout
    values = dict(line.split("=") for line in geometry.split() if "=" in line)
    width, height = int(values["WIDTH"]), int(values["HEIGHT"])
    rw, rh = width, width * 3 // 4
    if rh > height:
        rw, rh = height * 4 // 3, height
    return (width - rw) // 2 + (x * rw + rw // 2) // 640, (height - rh) // 2 + (y * rh + rh // 2) // 350


def wait_for(xvfb, window, process, predicate, what):
    def shown():
        pixels = X11Screenshot(xvfb.display).ega_pixels(window)
        if predicate(pixels):
            return pixels
        check(process.poll() is None, f"scenova ended before the window showed {what}")
        return None
    return wait_until(shown, f"the window showed {what}", interval=0.1)


def case_notes(binary):
    with temp_dir() as folder:
        with open(os.path.join(folder, "PLORC.RIP"), "w") as f:
            f.write("!|c0F|l030A0A1E0A1E1E\n!|w0000000000|#\n")
        with open(os.path.join(folder, "PLAIN.RIP"), "w") as f:
            f.write("!|c0F|L0A0AHH9F\n")
        with open(os.path.join(folder, "WELCOME.ANS"), "w") as f:
            f.write("\x1b[1;31mHello\x1b[0m\r\n")
        ansi = "WELCOME.ANS: ANSI art, not RIPscrip; --extended draws it\n"
        total = "1 of 3 files uses later commands; --extended draws them\n"
        per_file = "PLORC.RIP: 2 commands need --extended (l, w)\n"
        pictures = {}
        for mode, want in (([], ansi + total), (["--verbose"], per_file + ansi + total), (["--extended"], "")):
            out = os.path.join(folder, mode[0][2:] if mode else "default")
            result = run([binary, *mode, "--png", out, "*.*"], cwd=folder, env=environment_without_display())
            check(result.returncode == 0, f"status {result.returncode}: {result.stderr}")
            check(result.stderr == want, f"{mode}: standard error {result.stderr!r}, not {want!r}")
            pictures[mode == ["--extended"]] = png_rgb_rows(os.path.join(out, "PLORC.png"))
        polyline = lambda rows: count_colour(rows, WHITE, 10, 10, 50, 30)
        check(polyline(pictures[False]) == 0, "the default mode drew the polyline")
        check(polyline(pictures[True]) == 41 + 20, "the extended mode did not draw the polyline")


def case_mouse(binary):
    with temp_dir() as folder, Xvfb() as xvfb:
        with open(os.path.join(folder, "CLICK.RIP"), "w") as f:
            f.write(SCRIPT)
        process, window = start(xvfb, binary, folder)
        try:
            square = lambda colour: lambda p: count_colour(p, colour, 41, 41, 119, 119) == 79 * 79
            wait_for(xvfb, window, process, square(RED), "the red square")
            x, y = window_point(xvfb, window, 80, 80)
            xvfb.xdotool("mousemove", "--window", str(window), str(x), str(y))
            xvfb.xdotool("mousedown", "1")
            wait_for(xvfb, window, process, square(LIGHT_CYAN), "the square inverted while held")
            xvfb.xdotool("mouseup", "1")
            status = lambda p: count_colour(p, WHITE, 560, 341, 638, 348) > 20
            wait_for(xvfb, window, process, lambda p: square(RED)(p) and status(p),
                     "the square restored and HELLO^M on the status line")
            xvfb.xdotool("key", "--window", "0", "Escape")
            out, err = process.communicate(timeout=DEADLINE_S)
            check(process.returncode == 0 and "1 file(s) found" in out, f"status {process.returncode}: {out} {err}")
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()


CASES = {"notes": case_notes, "mouse": case_mouse}

if __name__ == "__main__":
    run_case(CASES)
