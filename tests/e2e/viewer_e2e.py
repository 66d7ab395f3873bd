"""Scenova end to end, with the real binary: usage, --png export, and the keys in a real window
under a private Xvfb driven by xdotool. Usage: viewer_e2e.py SCENOVA CASE"""
import os
import sys
import time

from viewer_e2e_support import (run_case, DEFAULT_PALETTE, WHITE, Failure, Viewer, Xvfb, check, count_colour,
                                ega_rgb, environment_without_display, png_rgb_rows, run, same_above, temp_dir)

STATUS_TOP, STATUS_BOTTOM = 341, 348
SKIPPED = 77
PICTURE_LAST_ROW = 335  # rows above the status line


def mega(value):
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    return digits[value // 36] + digits[value % 36]


def bar_script(colour, left, width=100):
    """A filled bar and a frame: a picture that tells files apart."""
    box = mega(left) + mega(40) + mega(left + width) + mega(200)
    return f"!|S01{mega(colour)}|B{box}|c0F|R{box}\n"


def write(folder, name, content):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content.encode("latin-1") if isinstance(content, str) else content)


def export(binary, folder, mask):
    out = os.path.join(folder, "png")
    result = run([binary, "--png", out, mask], cwd=folder, env=environment_without_display())
    check(result.returncode == 0, f"--png failed: {result.stderr}")
    return out, result.stdout


def case_usage(binary):
    result = run([binary], env=environment_without_display())
    check(result.returncode == 0, f"status {result.returncode}")
    lines = result.stdout.split("\n")
    check(len(lines) == 5 and lines[0] == "" and lines[2] == "" and lines[4] == "", repr(result.stdout))
    check("the Scenova authors" in lines[1] and "1993" in lines[1], lines[1])
    check(lines[3] == "SCENOVA.EXE <filename>", lines[3])
    check(result.stderr == "", result.stderr)


def case_no_display(binary):
    with temp_dir() as folder:
        write(folder, "A.RIP", bar_script(4, 10))
        result = run([binary, "*.RIP"], cwd=folder, env=environment_without_display())
    check(result.returncode == 2, f"status {result.returncode}")
    check(result.stdout == "", repr(result.stdout))
    check(result.stderr.count("\n") == 1 and "--png" in result.stderr, repr(result.stderr))


def case_png_nothing_found(binary):
    with temp_dir() as folder:
        write(folder, "A.TXT", "!|c01\n")
        out = os.path.join(folder, "png")
        result = run([binary, "--png", out, "*.RIP"], cwd=folder, env=environment_without_display())
        check(result.returncode == 1, f"status {result.returncode}")  # an export that found nothing failed
        check(result.stdout == "0 file(s) found\n", repr(result.stdout))
        check(result.stderr == "scenova: no file matches *.RIP\n", repr(result.stderr))
        check(os.listdir(out) == [], str(os.listdir(out)))


def case_png_pictures(binary):
    commands = "!|c0E|L0A0AHH9F\n!|S010C|B1010A0A0\n"
    with temp_dir() as folder:
        write(folder, "TITLE.RIP", commands)
        write(folder, "EMPTY.RIP", "")
        write(folder, "LF.RIP", commands + "!|c0A|C9U4T3C\n")
        write(folder, "CRLF.RIP", (commands + "!|c0A|C9U4T3C\n").replace("\n", "\r\n"))
        write(folder, "CTRLZ.RIP", commands + "\x1a!|c0A|C9U4T3C\n")
        write(folder, ".HIDDEN.RIP", commands)
        os.mkdir(os.path.join(folder, "DIR.RIP"))
        out, stdout = export(binary, folder, "*.rip")
        check(stdout == "5 file(s) found\n", repr(stdout))
        check(sorted(os.listdir(out)) == ["CRLF.png", "CTRLZ.png", "EMPTY.png", "LF.png", "TITLE.png"],
              str(sorted(os.listdir(out))))
        picture = {name: png_rgb_rows(os.path.join(out, name + ".png")) for name in
                   ("TITLE", "EMPTY", "LF", "CRLF", "CTRLZ")}
    black = (0, 0, 0)
    check(all(p == black for row in picture["EMPTY"] for p in row), "a file of 0 bytes is not a cleared screen")
    check(picture["LF"] == picture["CRLF"], "CR LF and LF line ends draw different pictures")
    check(picture["LF"] != picture["TITLE"], "the circle was not drawn")
    check(picture["CTRLZ"] == picture["TITLE"], "commands after Ctrl-Z were drawn")
    check(any(p != black for row in picture["TITLE"] for p in row), "nothing was drawn")


def status_line_shown(pixels):
    return count_colour(pixels, WHITE, 1, STATUS_TOP, 72, STATUS_BOTTOM) > 20


def prompt_shown(pixels):
    return count_colour(pixels, WHITE, 494, STATUS_TOP, 638, STATUS_BOTTOM) > 40


def with_window(binary, files, body):
    """Exports the files' pictures, then runs the window over them and calls body(viewer, pictures)."""
    with temp_dir() as folder:
        for name, content in files.items():
            write(folder, name, content)
        out, _ = export(binary, folder, "*.*")  # references for the window may be named *.REF
        pictures = {name: png_rgb_rows(os.path.join(out, name.rsplit(".", 1)[0] + ".png")) for name in files
                    if os.path.exists(os.path.join(out, name.rsplit(".", 1)[0] + ".png"))}
        with Xvfb() as xvfb:
            viewer = Viewer(xvfb, binary, "*.RIP", folder)
            try:
                return body(viewer, pictures, folder)
            finally:
                viewer.kill()


def shows(viewer, picture, what):
    return viewer.wait_for(lambda pixels: same_above(pixels, picture, PICTURE_LAST_ROW) and status_line_shown(pixels),
                           what)


def case_window_escape_at_third(binary):
    files = {f"{n}.RIP": bar_script(n + 8, 20 + 100 * n) for n in range(1, 6)}

    def body(viewer, pictures, folder):
        shows(viewer, pictures["1.RIP"], "the first file")
        viewer.keys("space")
        shows(viewer, pictures["2.RIP"], "the second file")
        viewer.keys("Right")  # an extended key moves on too
        shows(viewer, pictures["3.RIP"], "the third file")
        viewer.keys("Escape")
        status, out, _ = viewer.finish()
        check(status == 0 and out == "3 file(s) found\n", f"{status} {out!r}")

    with_window(binary, files, body)


def case_window_delete(binary):
    files = {name: bar_script(i + 9, 40 + 90 * i) for i, name in enumerate(["A.RIP", "B.RIP", "C.RIP", "D.RIP"])}

    def body(viewer, pictures, folder):
        os.chmod(os.path.join(folder, "C.RIP"), 0o444)
        shows(viewer, pictures["A.RIP"], "A")
        viewer.keys("Delete")
        viewer.wait_for(prompt_shown, "the delete prompt")
        viewer.keys("n")  # A stays
        shows(viewer, pictures["B.RIP"], "B")
        viewer.keys("Delete")
        viewer.wait_for(prompt_shown, "the delete prompt")
        viewer.keys("y")  # B goes
        shows(viewer, pictures["C.RIP"], "C")
        viewer.keys("Delete", "y")  # C is read-only and stays
        shows(viewer, pictures["D.RIP"], "D")
        viewer.keys("Delete", "Right")  # keeps D; the whole arrow key is read
        status, out, _ = viewer.finish()
        check(out == "4 file(s) found\n", repr(out))
        left = sorted(n for n in os.listdir(folder) if n.endswith(".RIP"))
        check(left == ["A.RIP", "C.RIP", "D.RIP"], str(left))

    with_window(binary, files, body)


def case_window_status_line(binary):
    """The window shows the picture, the status line (name at the left, size in the centre) and the
    delete prompt exactly where the same texts drawn by a script land."""
    script = bar_script(2, 200)
    padding = "x" * (2048 - len(script) - 1) + "\n"  # text outside groups: not drawn
    # The same texts placed by the text command: the reset leaves them left- and top-justified.
    status = f"!|c0F|@{mega(1)}{mega(341)}TITLE.RIP|@{mega(304)}{mega(341)}2048\n"
    prompt = f"!|@{mega(638 - 18 * 8)}{mega(341)}Delete file? [Y/n]\n"
    files = {"TITLE.RIP": script + padding, "BLACK15.RIP": "!|a0F00\n" + script,
             "WANT1.REF": script + status, "WANT2.REF": script + status + prompt}

    def body(viewer, pictures, folder):
        # BLACK15.RIP sorts first: the script made entry 15 black, so its status line is black too.
        pixels = viewer.wait_for(lambda p: same_above(p, pictures["BLACK15.RIP"], PICTURE_LAST_ROW),
                                 "BLACK15.RIP")
        check(count_colour(pixels, WHITE, 0, STATUS_TOP, 639, STATUS_BOTTOM) == 0, "status line not in entry 15")
        viewer.keys("space")
        viewer.wait_for(lambda p: p == pictures["WANT1.REF"], "TITLE.RIP with its name and its size 2048")
        viewer.keys("Delete")
        viewer.wait_for(lambda p: p == pictures["WANT2.REF"], "the delete prompt at the right")
        viewer.keys("n")
        status, out, _ = viewer.finish()
        check(out == "2 file(s) found\n", repr(out))
        check(os.path.exists(os.path.join(folder, "TITLE.RIP")), "TITLE.RIP was deleted")

    with_window(binary, files, body)


def case_window_keys_typed_ahead(binary):
    """Keys typed before the pictures are up wait for the waits that follow (an Esc would end the
    run as soon as it is seen, so it comes once the last picture is up)."""
    files = {f"{n}.RIP": bar_script(n + 8, 20 + 100 * n) for n in range(1, 6)}

    def body(viewer, pictures, folder):
        viewer.keys("space", "Down", "space")
        shows(viewer, pictures["4.RIP"], "the fourth file")
        viewer.keys("Escape")
        status, out, _ = viewer.finish()
        check(status == 0 and out == "4 file(s) found\n", f"{status} {out!r}")

    with_window(binary, files, body)


def case_png_corpus(binary):
    """Every script of the corpus is drawn to its end (the shared folder is named by SCENOVA_SHARED)."""
    rips = os.path.join(os.environ.get("SCENOVA_SHARED", ""), "corpus", "rips")
    if not os.path.isdir(rips):
        print(f"skipped: not found: {rips}")
        sys.exit(SKIPPED)
    with temp_dir() as folder:
        out, stdout = export(binary, folder, os.path.join(os.path.abspath(rips), "*.RIP"))
        expected = len([n for n in os.listdir(rips) if n.upper().endswith(".RIP") and not n.startswith(".")])
        check(stdout == f"{expected} file(s) found\n", repr(stdout))
        check(len(os.listdir(out)) == expected, f"{len(os.listdir(out))} pictures for {expected} files")


def case_window_close(binary):
    """Closing the window, as a window manager's close button does, ends the run as Esc would: a
    window left waiting for a key would never end by itself."""
    files = {"A.RIP": bar_script(12, 50), "B.RIP": bar_script(13, 150)}

    def body(viewer, pictures, folder):
        shows(viewer, pictures["A.RIP"], "A")
        sent = time.monotonic()
        viewer.close_window()
        gone_after = viewer.exit_time(sent)
        status, out, _ = viewer.finish()
        check(status == 0 and out == "1 file(s) found\n", f"{status} {out!r}")
        print(f"gone {gone_after * 1000:.0f} ms after the close")  # a figure for the record, not a bound

    with_window(binary, files, body)


def case_window_delete_prompt_keys(binary):
    """The delete prompt's answers, each on a file of its own: only y, Y and Enter erase."""
    answers = [("y", False), ("shift+y", False), ("Return", False), ("KP_Enter", False), ("Escape", True),
               ("n", True), ("shift+n", True), ("space", True), ("x", True), ("Right", True), ("F1", True)]
    names = [f"{i:02d}.RIP" for i in range(len(answers) + 1)]
    files = {name: bar_script(i % 14 + 1, 20 + 45 * i, 40) for i, name in enumerate(names)}

    def body(viewer, pictures, folder):
        for i, (key, kept) in enumerate(answers):
            shows(viewer, pictures[names[i]], names[i])
            viewer.keys("Delete")
            viewer.wait_for(prompt_shown, f"the delete prompt of {names[i]}")
            viewer.keys(key)
        last = names[-1]
        shows(viewer, pictures[last], last)
        viewer.keys("Delete")
        viewer.wait_for(prompt_shown, "the last delete prompt")
        viewer.close_window()  # a closed window keeps the file too
        status, out, _ = viewer.finish()
        check(status == 0 and out == f"{len(names)} file(s) found\n", f"{status} {out!r}")
        expected = [(key, kept) for key, kept in answers] + [("closed window", True)]
        wrong = [key for (key, kept), name in zip(expected, names) if os.path.exists(os.path.join(folder, name)) != kept]
        check(not wrong, f"wrong answers to: {wrong}")

    with_window(binary, files, body)


def long_script(lines):
    """Full-screen bars in turn: a script that takes a long while to draw."""
    full = mega(0) + mega(0) + mega(639) + mega(349)
    return "".join(f"!|S01{mega(1 + n % 15)}|B{full}\n" for n in range(lines))


def case_window_escape_while_drawing(binary):
    """Esc while a long script draws ends the run at once: a key typed before it is left unread and
    the next file is not shown. (Were Esc read only at the wait, the space would answer A's wait and
    the Esc B's: two files.)"""
    with temp_dir() as folder:
        write(folder, "A.RIP", long_script(LONG_SCRIPT_LINES))
        write(folder, "B.RIP", bar_script(3, 100))
        with Xvfb() as xvfb:
            viewer = Viewer(xvfb, binary, "*.RIP", folder)
            try:
                viewer.wait_for(lambda p: p[10][10] != (0, 0, 0), "the drawing under way")
                sent = time.monotonic()
                viewer.keys("space", "Escape")
                gone_after = viewer.exit_time(sent)
                status, out, _ = viewer.finish()
            finally:
                viewer.kill()
    check(status == 0 and out == "1 file(s) found\n", f"{status} {out!r}")
    print(f"gone {gone_after * 1000:.0f} ms after Esc")  # a figure for the record, not a bound


LONG_SCRIPT_LINES = 1000000  # some 18 MB: seconds of drawing even on a fast machine


def case_png_statuses(binary):
    """--png runs of the real binary: exit status, summary line and messages, a table of cases."""
    with temp_dir() as folder:
        for name in ("A.RIP", "B.RIP", "LOCKED.RIP"):
            write(folder, name, bar_script(4, 10))
        os.chmod(folder, 0o755)
        os.chmod(os.path.join(folder, "LOCKED.RIP"), 0)
        # The superuser reads every file: the run that meets LOCKED.RIP is made as nobody.
        as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []
        cases = [  # arguments after --png DIR, status, summary line, standard error
            (["A.RIP"], 0, "1 file(s) found\n", ""),
            (["B.RIP", "A.RIP"], 0, "2 file(s) found\n", ""),
            (["*.NO"], 1, "0 file(s) found\n", "scenova: no file matches *.NO\n"),
            (["*.NO", "A.RIP"], 1, "1 file(s) found\n", "scenova: no file matches *.NO\n"),
            (["LOCKED.RIP", "B.RIP"], 1, "2 file(s) found\n",
             "scenova: cannot open LOCKED.RIP: Permission denied\n"),
        ]
        for n, (masks, status, summary, errors) in enumerate(cases):
            out = os.path.join(folder, f"out{n}")
            os.mkdir(out)
            os.chmod(out, 0o777)
            result = run(as_user + [binary, "--png", out, *masks], cwd=folder, env=environment_without_display())
            got = (result.returncode, result.stdout, result.stderr)
            check(got == (status, summary, errors), f"{masks}: {got}")


def as_nobody():
    """The superuser reads every file: runs that must meet an unreadable one are made as nobody."""
    return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []


def case_statuses_every_mode(binary):
    """One exit rule in every mode: 1 when a mask matched nothing or a file could not be opened."""
    with temp_dir() as folder:
        for name in ("A.RIP", "LOCKED.RIP"):
            write(folder, name, bar_script(4, 10))
        os.chmod(folder, 0o777)
        os.chmod(os.path.join(folder, "LOCKED.RIP"), 0)
        no_match = "scenova: no file matches *.NO\n"
        locked = "scenova: cannot open LOCKED.RIP: Permission denied\n"
        cases = [  # masks, status, summary line, standard error
            (["A.RIP"], 0, "1 file(s) found\n", ""),
            (["*.NO"], 1, "0 file(s) found\n", no_match),
            (["*.NO", "A.RIP"], 1, "1 file(s) found\n", no_match),
            (["LOCKED.RIP", "A.RIP"], 1, "2 file(s) found\n", locked),
        ]
        for mode in ("--png", "--gif", "--info"):
            for n, (masks, status, summary, errors) in enumerate(cases):
                out = os.path.join(folder, f"out{mode}{n}")
                args = [mode] if mode == "--info" else [mode, out]
                result = run(as_nobody() + [binary, *args, *masks], cwd=folder, env=environment_without_display())
                stdout = result.stdout.splitlines(keepends=True)[-1:] if mode == "--info" else [result.stdout]
                got = (result.returncode, "".join(stdout), result.stderr)
                check(got == (status, summary, errors), f"{mode} {masks}: {got}")
        with Xvfb() as xvfb:  # the window opens, finds nothing to show and closes again
            result = run([binary, "*.NO"], cwd=folder, env=xvfb.env)
            got = (result.returncode, result.stdout, result.stderr)
            check(got == (1, "0 file(s) found\n", no_match), f"window: {got}")


def case_case_twins(binary):
    """X.RIP and X.rip are one file to DOS: the first by byte order is shown once, the other named."""
    with temp_dir() as folder:
        write(folder, "X.RIP", bar_script(4, 10))
        write(folder, "X.rip", bar_script(2, 300))
        write(folder, "Y.RIP", bar_script(2, 300))  # X.rip's picture, for comparison
        left_out = "scenova: left out X.rip: the same name on DOS as X.RIP\n"
        out = os.path.join(folder, "png")
        result = run([binary, "--png", out, "X.RIP", "Y.RIP"], cwd=folder, env=environment_without_display())
        got = (result.returncode, result.stdout, result.stderr)
        check(got == (0, "2 file(s) found\n", left_out), str(got))
        check(sorted(os.listdir(out)) == ["X.png", "Y.png"], str(os.listdir(out)))
        x, y = (png_rgb_rows(os.path.join(out, name)) for name in ("X.png", "Y.png"))
        check(count_colour(x, ega_rgb(4), 10, 40, 110, 200) > 0 and x != y, "X.png does not hold X.RIP's picture")
        result = run([binary, "--info", "x.*"], cwd=folder, env=environment_without_display())
        got = (result.returncode, result.stdout, result.stderr)
        check(got == (0, "X.RIP\n1 file(s) found\n", left_out), f"--info: {got}")


def case_names_safe_for_terminal(binary):
    """No byte of a file name reaches the terminal raw: control characters are shown as '?'."""
    name = "\x1b]0;owned\x07.RIP"  # would retitle the terminal's window
    shown = "?]0;owned?.RIP"
    with temp_dir() as folder:
        write(folder, name, "\x1b[1;31mHello\x1b[0m\r\n")
        write(folder, "\x1b[2J.RIP", "!|l0000\n")
        write(folder, "LOCKED\x1b[2J.RIP", "!|c0F\n")
        os.chmod(folder, 0o777)
        os.chmod(os.path.join(folder, "LOCKED\x1b[2J.RIP"), 0)
        out = os.path.join(folder, "png")
        os.mkdir(out)
        os.chmod(out, 0o777)
        cases = [  # arguments, standard output, standard error
            (["--info", "*.RIP"], f"?[2J.RIP\n{shown}\nLOCKED?[2J.RIP\n3 file(s) found\n", ""),
            (["--png", out, "--verbose", "*.RIP", "\x1b[2J.NO"], "3 file(s) found\n",
             "?[2J.RIP: 1 command needs --extended (l)\n"
             f"{shown}: ANSI art, not RIPscrip; --extended draws it\n"
             "scenova: cannot open LOCKED?[2J.RIP: Permission denied\n"
             "scenova: no file matches ?[2J.NO\n"
             "1 of 2 files uses later commands; --extended draws them\n"),
        ]
        for args, stdout, stderr in cases:
            as_user = as_nobody() if "--png" in args else []
            result = run(as_user + [binary, *args], cwd=folder, env=environment_without_display())
            check((result.stdout, result.stderr) == (stdout, stderr), f"{args[0]}: {result.stdout!r} {result.stderr!r}")
        result = run([binary, "--x\x1b]0;t\x07"], cwd=folder, env=environment_without_display())
        check(result.stderr == "scenova: unknown option --x?]0;t? (see scenova --help)\n", repr(result.stderr))
        result = run([binary, "\x1b[2J.RIP"], cwd=folder, env=environment_without_display())  # no display
        check(result.returncode == 2 and "--png DIR '?[2J.RIP'\n" in result.stderr and "\x1b" not in result.stderr,
              repr(result.stderr))



CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    run_case(CASES)
