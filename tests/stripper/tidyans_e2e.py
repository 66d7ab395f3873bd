#!/usr/bin/python3
"""End-to-end tests of the tidyans program: files stripped or left alone, exit statuses and messages, the
terminal screen (read back through the pyte terminal emulator), and faults: a full or write-protected disk, a
file size limit, Ctrl-C, SIGTERM, SIGHUP and kills.

Run with the system interpreter (Debian's python3-pyte loads only there). TIDYANS names the program;
the argument picks a test class, e.g. `tidyans_e2e.py ScreenTests`.
"""
import fcntl
import os
import pty
import random
import resource
import select
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest

TIDYANS = os.environ.get("TIDYANS", "")
ESC7H = b"\x1b[?7h"


def filler(size, seed=1):
    """`size` printable bytes, never ESC, in a pattern that shows any byte moved or lost."""
    rng = random.Random(seed)
    return bytes(rng.randrange(0x20, 0x7F) for _ in range(size))


class Scratch:
    """A scratch directory of files for one test."""

    def __init__(self, test):
        self._dir = tempfile.TemporaryDirectory(prefix="tidyans-e2e-")
        test.addCleanup(self._dir.cleanup)
        self.path = self._dir.name

    def write(self, name, content, mode=0o644):
        path = os.path.join(self.path, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
        os.chmod(path, mode)

    def read(self, name):
        with open(os.path.join(self.path, name), "rb") as f:
            return f.read()

    def names(self):
        return sorted(os.listdir(self.path))


def run_full(cwd, *args, **kwargs):
    """Runs the program with its output in a pipe, where it writes plain text: exit status, output, errors."""
    result = subprocess.run([TIDYANS, *args], cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=30, **kwargs)
    return result.returncode, result.stdout, result.stderr


def run_plain(cwd, *args, **kwargs):
    return run_full(cwd, *args, **kwargs)[:2]


@unittest.skipUnless(os.access(TIDYANS, os.X_OK), "TIDYANS does not name the program")
class FileTests(unittest.TestCase):
    FILL = filler(998, 3)
    CASES = [
        # what, content, stripped content, marks after "Scanning ART.ANS"
        ("empty file", b"", b"", b"."),
        ("exactly 1,000 bytes", filler(1000), filler(1000), b".."),
        ("1,005 bytes ending in one", filler(1000) + ESC7H, filler(1000), b"..!"),
        ("adjacent", b"ab" + ESC7H + ESC7H + b"cd", b"abcd", b".!!."),
        ("nested", b"\x1b[?" + ESC7H + b"7h", b"\x1b[?7h", b".!."),
        ("more than twenty in a block", (b"x" + ESC7H) * 42 + b"y", b"x" * 42 + b"y", b"." + b"!" * 42 + b"."),
        ("split across blocks", FILL + ESC7H + b"tail", FILL + b"tail", b"..!."),
        ("no occurrence in two blocks", filler(1500), filler(1500), b"..."),
    ]

    def test_edge_cases(self):
        for what, content, expected, marks in self.CASES:
            with self.subTest(what):
                scratch = Scratch(self)
                scratch.write("ART.ANS", content)
                code, out = run_plain(scratch.path, "*.ANS")
                self.assertEqual(code, 0)
                self.assertEqual(out, b"Searching.... \nScanning ART.ANS" + marks + b"\n")
                self.assertEqual(scratch.read("ART.ANS"), expected)
                self.assertEqual(scratch.names(), ["ART.ANS"])

    def test_read_only_file_is_not_in_current_directory_with_the_reason_and_status_1(self):
        scratch = Scratch(self)
        scratch.write("LOCKED.ANS", ESC7H, 0o444)
        code, out, err = run_full(scratch.path, "*.*")
        self.assertEqual((code, out), (1, b"Searching.... \nLOCKED.ANS not in current directory...\n"))
        self.assertEqual(err, b"tidyans: cannot open LOCKED.ANS: Permission denied\n")
        self.assertEqual(scratch.read("LOCKED.ANS"), ESC7H)

    def test_mask_of_another_folder_strips_the_files_there(self):
        scratch = Scratch(self)
        scratch.write("art/ONE.ANS", b"1" + ESC7H)
        scratch.write("art/TWO.ANS", b"2" + ESC7H)
        scratch.write("TWO.ANS", b"here" + ESC7H)
        code, out = run_plain(scratch.path, "art/*.ANS")
        self.assertEqual(code, 0)
        self.assertEqual(out, b"Searching.... \nScanning art/ONE.ANS.!.\nScanning art/TWO.ANS.!.\n")
        self.assertEqual(scratch.read("TWO.ANS"), b"here" + ESC7H)
        self.assertEqual((scratch.read("art/ONE.ANS"), scratch.read("art/TWO.ANS")), (b"1", b"2"))
        self.assertEqual(sorted(os.listdir(os.path.join(scratch.path, "art"))), ["ONE.ANS", "TWO.ANS"])

    # what, files present, arguments, the files stripped (the others keep their sequence), standard output
    NAMED_CASES = [
        ("a file of another folder beside one of its name here", ["ACID1.ANS", "other/ACID1.ANS"],
         ["other/ACID1.ANS"], ["other/ACID1.ANS"], b"Scanning other/ACID1.ANS.!.\n"),
        ("a name with a blank, beside the file of its first word", ["MY", "MY ART.ANS"], ["MY ART.ANS"],
         ["MY ART.ANS"], b"Scanning MY ART.ANS.!.\n"),
        ("names the shell expanded from art/*.ANS", ["A.ANS", "art/A.ANS", "art/B.ANS"], ["art/A.ANS", "art/B.ANS"],
         ["art/A.ANS", "art/B.ANS"], b"Scanning art/A.ANS.!.\nScanning art/B.ANS.!.\n"),
    ]

    def test_named_file_is_the_file_opened(self):
        for what, names, args, stripped, scanned in self.NAMED_CASES:
            with self.subTest(what):
                scratch = Scratch(self)
                for name in names:
                    scratch.write(name, name.encode() + ESC7H)
                code, out, err = run_full(scratch.path, *args)
                self.assertEqual((code, out, err), (0, b"Searching.... \n" + scanned, b""))
                for name in names:
                    self.assertEqual(scratch.read(name), name.encode() + (b"" if name in stripped else ESC7H), name)

    @staticmethod
    def sauce(comments):
        """A SAUCE record of 128 bytes announcing `comments` comment lines, the sequence in its title."""
        title = (b"Title " + ESC7H).ljust(35)
        return (b"SAUCE00" + title + b"A" * 20 + b"G" * 20 + b"20261217" + struct.pack("<I", 1234) + b"\x01\x01" +
                bytes(8) + bytes([comments]) + bytes(23))

    def test_sauce_record_and_its_comments_are_kept_as_they_are(self):
        comments = b"COMNT" + (b"note " + ESC7H).ljust(64) + b"second line".ljust(64)
        for tail in (b"\x1a" + self.sauce(0), b"\x1a" + comments + self.sauce(2)):
            with self.subTest(len(tail)):
                scratch = Scratch(self)
                art = filler(2500, 8)
                scratch.write("ART.ANS", art[:1200] + ESC7H + art[1200:] + ESC7H + tail)
                code, out, err = run_full(scratch.path, "ART.ANS")
                self.assertEqual((code, err), (0, b""))
                self.assertEqual(scratch.read("ART.ANS"), art + tail)

    def test_no_printed_line_holds_a_control_byte_of_a_name(self):
        scratch = Scratch(self)
        evil = b"T\x1b]0;owned\x07"
        scratch.write(os.fsdecode(evil + b"1.ANS"), ESC7H)
        scratch.write(os.fsdecode(evil + b"2.ANS"), ESC7H, 0o444)
        code, out, err = run_full(scratch.path, "T*.ANS")
        self.assertEqual(code, 1)
        self.assertEqual(out, b"Searching.... \nScanning T?]0;owned?1.ANS.!\nT?]0;owned?2.ANS not in current "
                              b"directory...\n")
        self.assertEqual(err, b"tidyans: cannot open T?]0;owned?2.ANS: Permission denied\n")

    def test_users_strip_tmp_survives(self):
        scratch = Scratch(self)
        scratch.write("STRIP.TMP", b"junk" + ESC7H)
        scratch.write("A.ANS", b"a" + ESC7H)
        code, out = run_plain(scratch.path, "*.*")
        self.assertEqual((code, out), (0, b"Searching.... \nScanning A.ANS.!.\n"))
        self.assertEqual(scratch.names(), ["A.ANS", "STRIP.TMP"])
        self.assertEqual(scratch.read("A.ANS"), b"a")
        self.assertEqual(scratch.read("STRIP.TMP"), b"junk" + ESC7H)

    def test_file_with_nothing_to_strip_is_left_as_it_was(self):
        scratch = Scratch(self)
        scratch.write("SAME.ANS", filler(3000) + b"\x1b[?7")
        os.link(os.path.join(scratch.path, "SAME.ANS"), os.path.join(scratch.path, "OTHER.LNK"))
        os.utime(os.path.join(scratch.path, "SAME.ANS"), ns=(10**18, 10**18))
        before = os.stat(os.path.join(scratch.path, "SAME.ANS"))
        code, out = run_plain(scratch.path, "*.ANS")
        self.assertEqual((code, out), (0, b"Searching.... \nScanning SAME.ANS.....\n"))
        after = os.stat(os.path.join(scratch.path, "SAME.ANS"))
        self.assertEqual((after.st_ino, after.st_nlink, after.st_mtime_ns, after.st_ctime_ns),
                         (before.st_ino, 2, before.st_mtime_ns, before.st_ctime_ns))
        self.assertEqual(scratch.names(), ["OTHER.LNK", "SAME.ANS"])

    # args, files present (name: content, mode), exit status, standard output (its start for the two help
    # texts), standard error
    HELP = b"Usage: tidyans MASK...\n"
    STATUS_CASES = [
        ((), {}, 1, b"No Search Path Specified. \n\nUsage  - TIDYANS <filemask>  \n         TIDYANS ? \n\n", b""),
        (("?",), {}, 1, b"TIDYANS - This utility will strip that annoying [?7h ansi \n", b""),
        (("--help",), {}, 0, HELP, b""),
        (("-h", "*.ANS"), {"A.ANS": (ESC7H, 0o644)}, 0, HELP, b""),
        (("--version",), {}, 0, b"tidyans 0.1.0\n", b""),
        (("-x",), {}, 1, b"", b"tidyans: unknown option -x (see tidyans --help)\n"),
        (("*.ANS",), {}, 1, b"Searching.... \nNo Files Found. \n", b""),
        (("B.ANS", "A.ANS"), {"A.ANS": (ESC7H, 0o644), "B.ANS": (b"b", 0o644)}, 0,
         b"Searching.... \nScanning B.ANS..\nScanning A.ANS.!\n", b""),
        (("A.ANS", "*.TXT"), {"A.ANS": (ESC7H, 0o644)}, 1,
         b"Searching.... \nScanning A.ANS.!\nNo Files Found. \n", b""),
        (("*.ANS", "A.ANS"), {"A.ANS": (ESC7H, 0o644)}, 0, b"Searching.... \nScanning A.ANS.!\n", b""),
        (("--", "-A.ANS"), {"-A.ANS": (ESC7H, 0o644)}, 0, b"Searching.... \nScanning -A.ANS.!\n", b""),
        (("*.ANS",), {"LOCKED.ANS": (ESC7H, 0o444)}, 1, b"Searching.... \nLOCKED.ANS not in current directory...\n",
         b"tidyans: cannot open LOCKED.ANS: Permission denied\n"),
        (("art/*.ANS",), {"art/ONE.ANS": (ESC7H, 0o644)}, 0, b"Searching.... \nScanning art/ONE.ANS.!\n", b""),
        (("art/ONE.ANS", "MISSING.ANS"), {"art/ONE.ANS": (b"1", 0o644), "art/ro.ANS": (b"", 0o444)}, 1,
         b"Searching.... \nScanning art/ONE.ANS..\nNo Files Found. \n", b""),
        (("art/ro.ANS",), {"art/ro.ANS": (b"", 0o444)}, 1, b"Searching.... \nart/ro.ANS not in current directory...\n",
         b"tidyans: cannot open art/ro.ANS: Permission denied\n"),
    ]

    def test_exit_statuses_and_messages(self):
        for args, files, status, out, err in self.STATUS_CASES:
            with self.subTest(" ".join(args) or "(none)"):
                scratch = Scratch(self)
                for name, (content, mode) in files.items():
                    scratch.write(name, content, mode)
                code, stdout, stderr = run_full(scratch.path, *args)
                self.assertEqual(code, status)
                whole = out not in (self.HELP, b"TIDYANS - This utility will strip that annoying [?7h ansi \n")
                self.assertEqual(stdout if whole else stdout[:len(out)], out)
                self.assertEqual(stderr, err)

    def test_usage_help_and_no_files_to_the_space(self):
        scratch = Scratch(self)
        self.assertEqual(run_plain(scratch.path), (1, b"No Search Path Specified. \n\nUsage  - TIDYANS <filemask>  \n"
                                                      b"         TIDYANS ? \n\n"))
        code, out = run_plain(scratch.path, "?")
        self.assertEqual(code, 1)
        self.assertTrue(out.startswith(b"TIDYANS - This utility will strip that annoying [?7h ansi \n"))
        self.assertTrue(out.endswith(b"         the [?7h ansi code. \n\n\n"))
        self.assertEqual(run_plain(scratch.path, "*.ANS"), (1, b"Searching.... \nNo Files Found. \n"))


class Terminal:
    """The program run on a pseudo-terminal of 80 x 25, its output fed to a pyte screen."""

    def __init__(self, test, args, cwd, columns=80, rows=25):
        import pyte  # only the screen tests need it
        self.screen = pyte.Screen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.raw = b""
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.master = master
        self.process = subprocess.Popen(
            [TIDYANS, *args], cwd=cwd, stdin=slave, stdout=slave, stderr=slave, start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        test.addCleanup(self._close)

    def _close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)

    def read_some(self, timeout=5.0, size=65536):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return b""
        try:
            data = os.read(self.master, size)
        except OSError:  # the program has ended and closed the terminal
            return b""
        self.raw += data
        # The terminal echoes a typed Ctrl-C as the byte itself, which terminals ignore; pyte instead drops
        # the text that follows it.
        self.stream.feed(data.replace(b"\x03", b""))
        return data

    def read_until(self, marker, timeout=10.0):
        """Reads in small pieces, so that little is taken from the terminal beyond the marker."""
        end = time.monotonic() + timeout
        while marker not in self.raw and time.monotonic() < end:
            if not self.read_some(end - time.monotonic(), 256):
                break
        return marker in self.raw

    def finish(self, timeout=20.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end and self.read_some(end - time.monotonic()):
            pass
        return self.process.wait(timeout=5)

    def row(self, number):
        """Row `number` (from 1) as text, without trailing blanks."""
        return self.screen.display[number - 1].rstrip()


@unittest.skipUnless(os.access(TIDYANS, os.X_OK), "TIDYANS does not name the program")
class ScreenTests(unittest.TestCase):
    def setUp(self):
        try:
            import pyte  # noqa: F401
        except ImportError:
            self.skipTest("python3-pyte is not installed")

    def assert_logo(self, terminal):
        for row in range(3):
            cells = [terminal.screen.buffer[row][column] for column in range(80)]
            self.assertTrue(all(cell.bg not in ("default", "black") for cell in cells), f"row {row + 1}")
            self.assertGreater(sum(cell.data != " " for cell in cells), 20, f"row {row + 1}")
            self.assertGreater(len({cell.fg for cell in cells}), 2, f"row {row + 1}")
        self.assertEqual(terminal.row(4), "")
        self.assertEqual(terminal.row(5), "")

    def test_usage_screen(self):
        scratch = Scratch(self)
        terminal = Terminal(self, [], scratch.path)
        self.assertEqual(terminal.finish(), 1)
        self.assert_logo(terminal)
        self.assertEqual([terminal.row(r) for r in range(6, 11)],
                         ["No Search Path Specified.", "", "Usage  - TIDYANS <filemask>", "         TIDYANS ?", ""])
        self.assertIn(b"\x1b[4;1H\r\n\r\nNo Search Path Specified. \r\n\r\nUsage  - TIDYANS <filemask>  \r\n"
                      b"         TIDYANS ? \r\n\r\n", terminal.raw)
        # The first text starts in the terminal's own colours.
        self.assertEqual(terminal.screen.buffer[5][0].bg, "default")

    def test_help_screen(self):
        scratch = Scratch(self)
        terminal = Terminal(self, ["?"], scratch.path)
        self.assertEqual(terminal.finish(), 1)
        self.assert_logo(terminal)
        self.assertEqual(terminal.row(6), "TIDYANS - This utility will strip that annoying [?7h ansi")
        self.assertEqual(terminal.row(13), "         allows all ambiguous wildcards (ex. *.*).")
        self.assertEqual(terminal.row(16), "         the [?7h ansi code.")
        lines = [b"TIDYANS - This utility will strip that annoying [?7h ansi ",
                 b"         code that later versions of THEDRAW(c) likes to stick ", b"         in there. ", b"",
                 b"Usage  - TIDYANS <filemask> ", b"", b"         where <filemask> is the search prerequisite, which ",
                 b"         allows all ambiguous wildcards (ex. *.*).  ", b"",
                 b"Note   - a '!' during scanning denotes a finding and removing of ", b"         the [?7h ansi code. ",
                 b"", b""]
        self.assertIn(b"\r\n\r\n" + b"".join(line + b"\r\n" for line in lines), terminal.raw)
        self.assertEqual((terminal.screen.cursor.y, terminal.screen.cursor.x), (18, 0))

    def test_progress_line_of_a_file(self):
        scratch = Scratch(self)
        scratch.write("ART.ANS", filler(998) + ESC7H + b"x" * 1000 + ESC7H)
        scratch.write("LOCKED.ANS", b"", 0o444)
        terminal = Terminal(self, ["*.ANS"], scratch.path)
        self.assertEqual(terminal.finish(), 1)  # LOCKED.ANS is not stripped
        self.assert_logo(terminal)
        self.assertEqual(terminal.row(6), "Searching....")
        self.assertEqual(terminal.row(7), "Scanning ART.ANS..!.!.")
        self.assertEqual(terminal.row(8), "LOCKED.ANS not in current directory...")
        # Standard error shares the terminal: its line follows the program's own.
        self.assertEqual(terminal.row(9), "tidyans: cannot open LOCKED.ANS: Permission denied")
        self.assertEqual((terminal.screen.cursor.y, terminal.screen.cursor.x), (9, 0))
        self.assertEqual(scratch.read("ART.ANS"), filler(998) + b"x" * 1000)

    # Far more dots than the terminal buffers hold (about 20,000 bytes): once the test stops reading, the
    # program waits at its next output until the test reads again, so a signal comes in the middle of the file.
    BIG = (filler(4093) + ESC7H + b"\r\n") * 8000

    def start_big_strip(self):
        """A run stopped in the middle of BIG.ANS, beside the user's own STRIP.TMP; its copy has no name yet."""
        scratch = Scratch(self)
        scratch.write("BIG.ANS", self.BIG)
        scratch.write("STRIP.TMP", b"the user's own")
        terminal = Terminal(self, ["*.ANS"], scratch.path)
        self.assertTrue(terminal.read_until(b"Scanning BIG.ANS"))
        self.assertEqual(scratch.names(), ["BIG.ANS", "STRIP.TMP"])
        return scratch, terminal

    def assert_left_as_before(self, scratch):
        self.assertEqual(scratch.names(), ["BIG.ANS", "STRIP.TMP"])
        self.assertEqual(scratch.read("BIG.ANS"), self.BIG)
        self.assertEqual(scratch.read("STRIP.TMP"), b"the user's own")

    def test_termination_signals_end_the_run_at_once_and_remove_the_temporary_file(self):
        for number in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name):
                scratch, terminal = self.start_big_strip()
                echo_before = termios.tcgetattr(terminal.master)[3] & termios.ECHOCTL
                # The program is blocked writing to the terminal; the signal must not wait for that write.
                terminal.process.send_signal(number)
                self.assertEqual(terminal.process.wait(timeout=10), -number)
                self.assert_left_as_before(scratch)
                # The terminal has its own echo of control characters back.
                self.assertEqual(echo_before, 0)
                self.assertNotEqual(termios.tcgetattr(terminal.master)[3] & termios.ECHOCTL, 0)

    def test_ctrl_c_stops_at_the_next_output_and_leaves_the_file(self):
        scratch, terminal = self.start_big_strip()
        os.write(terminal.master, b"\x03")
        time.sleep(0.1)
        self.assertEqual(terminal.finish(), 255)
        # The progress line wraps over whole rows; "^C" ends it, and the cursor is at the start of the next row.
        progress = "".join(row for row in (terminal.row(r) for r in range(1, 26)) if row)
        self.assertRegex(progress, r"[.!]\^C$")
        self.assertEqual(terminal.screen.cursor.x, 0)
        self.assertEqual(terminal.row(terminal.screen.cursor.y + 1), "")
        self.assertEqual(terminal.raw.count(b"^C"), 1)
        self.assert_left_as_before(scratch)


@unittest.skipUnless(os.access(TIDYANS, os.X_OK), "TIDYANS does not name the program")
class FaultTests(unittest.TestCase):
    CONTENT = (filler(1200, 9) + ESC7H) * 80  # about 96 KB

    def mount_tmpfs(self, size):
        """A small tmpfs of its own, or a skip where this machine does not allow mounting."""
        if os.geteuid() != 0:
            self.skipTest("mounting needs root")
        scratch = Scratch(self)
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tidyans-test", scratch.path],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if result.returncode != 0:
            self.skipTest("mounting is not allowed here")
        self.addCleanup(subprocess.run, ["umount", "-l", scratch.path], stderr=subprocess.DEVNULL)
        return scratch

    def assert_stopped(self, code, out, number, place):
        self.assertEqual(code, number)
        self.assertTrue(out.startswith(b"Searching.... \nScanning ART.ANS"), out[:80])
        self.assertTrue(out.endswith(b"\nRuntime error %03d at %s.\n" % (number, place)), out[-80:])

    def test_full_disk_is_error_101_and_its_reason_with_the_file_unchanged(self):
        scratch = self.mount_tmpfs("128k")
        scratch.write("ART.ANS", self.CONTENT)
        code, out, err = run_full(scratch.path, "ART.ANS")
        self.assert_stopped(code, out, 101, b"0001:0030")
        self.assertEqual(err, b"tidyans: ART.ANS: cannot write the stripped copy: No space left on device\n")
        self.assertEqual(scratch.read("ART.ANS"), self.CONTENT)
        self.assertEqual(scratch.names(), ["ART.ANS"])

    def test_write_protected_disk_is_error_150(self):
        scratch = self.mount_tmpfs("1m")
        scratch.write("ART.ANS", self.CONTENT)
        subprocess.run(["mount", "-o", "remount,ro", scratch.path], check=True)
        code, out = run_plain(scratch.path, "ART.ANS")
        self.assertEqual((code, out), (150, b"Searching.... \nRuntime error 150 at 0001:0010.\n"))
        self.assertEqual(scratch.read("ART.ANS"), self.CONTENT)

    def test_file_size_limit_is_error_101_with_the_file_unchanged(self):
        scratch = Scratch(self)
        scratch.write("ART.ANS", self.CONTENT)
        limit = len(self.CONTENT) // 2
        code, out, err = run_full(scratch.path, "ART.ANS",
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)))
        self.assert_stopped(code, out, 101, b"0001:0030")
        self.assertEqual(err, b"tidyans: ART.ANS: cannot write the stripped copy: File too large\n")
        self.assertEqual(scratch.read("ART.ANS"), self.CONTENT)
        self.assertEqual(scratch.names(), ["ART.ANS"])

    def test_kill_at_random_moments_leaves_the_original_or_the_stripped_file_and_nothing_else(self):
        scratch = Scratch(self)
        # Occurrences throughout, some of them across blocks, and one nested.
        original = (filler(997, 5) + ESC7H + filler(2001, 6) + b"\x1b[?" + ESC7H + b"7h") * 1000
        stripped = original.replace(ESC7H, b"")
        scratch.write("ART.ANS", original)
        started = time.monotonic()
        self.assertEqual(run_plain(scratch.path, "ART.ANS"), (0, b"Searching.... \nScanning ART.ANS" +
                                                              self.marks(original) + b"\n"))
        duration = time.monotonic() - started
        self.assertEqual(scratch.read("ART.ANS"), stripped)

        # Moments spread over the whole run and a little beyond, in a shuffled order.
        moments = [duration * step / 10 for step in range(12)]
        random.Random(1990).shuffle(moments)
        for moment in moments:
            scratch.write("ART.ANS", original)
            process = subprocess.Popen([TIDYANS, "ART.ANS"], cwd=scratch.path, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL)
            time.sleep(moment)
            process.send_signal(signal.SIGKILL)
            process.wait()
            content = scratch.read("ART.ANS")
            self.assertTrue(content == original or content == stripped, f"killed after {moment:.4f} s")
            self.assertEqual(scratch.names(), ["ART.ANS"], f"killed after {moment:.4f} s")

    @staticmethod
    def marks(content):
        """The marks a file shows: a dot per block read, a "!" per occurrence in the block where it ends;
        reading goes on after a full block, and after a shorter one only when some of its bytes stay."""
        in_occurrence = bytearray(len(content))
        ends = bytearray(len(content))
        start = content.find(ESC7H)
        while start >= 0:
            in_occurrence[start:start + len(ESC7H)] = b"\x01" * len(ESC7H)
            ends[start + len(ESC7H) - 1] = 1
            start = content.find(ESC7H, start + len(ESC7H))
        marks = b""
        for block_start in range(0, len(content) + 1001, 1000):
            block = slice(block_start, block_start + 1000)
            marks += b"." + b"!" * ends[block].count(1)
            size = len(content[block])
            if size < 1000 and (size == 0 or in_occurrence[block].count(0) == 0):
                break
        return marks

if __name__ == "__main__":
    unittest.main()
