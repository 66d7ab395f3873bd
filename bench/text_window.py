#!/usr/bin/python3
"""Plain text in the extended mode's text window, timed from outside: three scripts made here
(100,000 short lines; one 10 MB line; 20 MB of backslash-newline pairs, 10 million one-character
lines), each drawn REPS times by `scenova --extended --png` and by `scenova --extended --term=blocks`
on a pseudo-terminal (TERM=xterm-256color, 24 x 80; Esc is sent once the picture is shown).
Prints processor time (user + system) and wall time per run as min / median / max.

Usage: bench/text_window.py [BUILD_DIR] [REPS] [INPUT ...]   (INPUT: short, long, pairs)"""
import os
import pty
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import fcntl
import termios

INPUTS = {
    "short": ("SHORT.RIP", lambda: b"ab\n" * 100_000),
    "long": ("LONG.RIP", lambda: (b"The quick brown fox jumps over the lazy dog. " * 230_000)[:10_000_000]),
    "pairs": ("PAIRS.RIP", lambda: b"\\\n" * 10_000_000),
}


def cpu_of(usage):
    return usage.ru_utime + usage.ru_stime


def run_png(scenova, script, out):
    start = time.monotonic()
    process = subprocess.Popen([scenova, "--extended", "--png", out, script], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"--png failed on {script}")
    return cpu_of(usage), time.monotonic() - start


def run_term(scenova, script, name):
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    env = dict(os.environ, TERM="xterm-256color")
    start = time.monotonic()
    process = subprocess.Popen([scenova, "--extended", "--term=blocks", script], stdin=slave, stdout=slave,
                               stderr=subprocess.DEVNULL, env=env, start_new_session=True)
    os.close(slave)
    seen, sent, shown = bytearray(), False, None
    deadline = start + 600
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            seen += chunk
            seen = seen[-4096:]  # the name is looked for in what came last
        if not sent and name.encode() in seen:
            shown = time.monotonic() - start
            os.write(master, b"\x1b")
            sent = True
    _, status, usage = os.wait4(process.pid, 0)
    os.close(master)
    if shown is None or os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"--term did not show {name}")
    return cpu_of(usage), shown


def spread(values):
    return f"{min(values):.3f} / {statistics.median(values):.3f} / {max(values):.3f}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build")
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    chosen = sys.argv[3:] or list(INPUTS)
    scenova = os.path.join(build, "scenova")
    if not os.access(scenova, os.X_OK):
        sys.exit(f"no {scenova} (build it first)")
    work = tempfile.mkdtemp()
    try:
        print(f"{'input':8} {'mode':5} {'cpu s (min / median / max)':28} wall s (min / median / max)")
        for key in chosen:
            name, make = INPUTS[key]
            script = os.path.join(work, name)
            with open(script, "wb") as f:
                f.write(make())
            for mode in ("png", "term"):
                cpu, wall = [], []
                for _ in range(reps):
                    out = os.path.join(work, "out")
                    shutil.rmtree(out, ignore_errors=True)
                    os.mkdir(out)
                    c, w = run_png(scenova, script, out) if mode == "png" else run_term(scenova, script, name)
                    cpu.append(c)
                    wall.append(w)
                print(f"{key:8} {mode:5} {spread(cpu):28} {spread(wall)}", flush=True)
            os.remove(script)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
