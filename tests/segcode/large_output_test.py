#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""segcode's outputs too large to hold: a drawing of a long text goes out as it is made, to
standard output or, for --output, into a file that takes its name only once the whole drawing
is in it; a write that fails stops the program with its reason. Arguments: the segcode
program, and --memory where its memory is its own (not a sanitizer's)."""
import hashlib
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SEGCODE = sys.argv[1]
MEASURE_MEMORY = "--memory" in sys.argv[2:]
# Sixteen-segment digits drawn, some 560 bytes of SVG each: past what segcode holds (16 MiB)
# whatever the count. Where memory is measured, 512 Ki of them (290 MB), so that what segcode
# holds of its own is small beside it; under the sanitizers, which are slow at it, 64 Ki.
DIGITS = (512 if MEASURE_MEMORY else 64) << 10
HELD = 16 << 20
DRAWING = ["text", "--text-file", "TEXT", "--segments", "16", "--format", "svg"]


def run(args, folder, stdout=subprocess.PIPE):
    """The program's exit status, its output's size and digest (as read from the pipe), its
    error and the most memory it held, in bytes."""
    args = [str(folder / "text.txt") if a == "TEXT" else a for a in args]
    child = subprocess.Popen([SEGCODE, *args], stdout=stdout, stderr=subprocess.PIPE)
    size, digest = 0, hashlib.sha256()
    if stdout == subprocess.PIPE:
        while chunk := child.stdout.read(1 << 20):
            size += len(chunk)
            digest.update(chunk)
        child.stdout.close()
    error = child.stderr.read().decode()
    child.stderr.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return {"status": child.returncode, "size": size, "digest": digest.hexdigest(), "err": error,
            "memory": usage.ru_maxrss * 1024}


class LargeOutput(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="segcode-large-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.folder)], check=True)
        (self.folder / "text.txt").write_text("8" * DIGITS, encoding="ascii")

    def test_a_drawing_past_what_is_held(self):
        piped = run(DRAWING, self.folder)
        self.assertEqual(piped["status"], 0, piped["err"])
        self.assertGreater(piped["size"], 2 * HELD)
        if MEASURE_MEMORY:  # not held whole: less memory than the drawing itself takes
            self.assertLess(piped["memory"], 0.8 * piped["size"], piped)
        # output, what it is, exit status, its error, the files left in the folder
        target = self.folder / "drawing.svg"
        cases = [
            ("the --output file takes the same bytes, and no part is left", ["--output", str(target)], 0, "",
             ["drawing.svg", "text.txt"]),
            ("a folder that is not there is named with its reason",
             ["--output", str(self.folder / "none" / "drawing.svg")], 3,
             f"segcode: cannot write '{self.folder / 'none' / 'drawing.svg'}': No such file or directory\n",
             ["drawing.svg", "text.txt"]),
        ]
        for name, output, status, error, left in cases:
            with self.subTest(name):
                target.write_text("old", encoding="ascii")
                done = run(DRAWING + output, self.folder)
                self.assertEqual((done["status"], done["err"]), (status, error))
                self.assertEqual(sorted(p.name for p in self.folder.iterdir()), left)
                if status == 0:
                    with target.open("rb") as file:
                        self.assertEqual(hashlib.file_digest(file, "sha256").hexdigest(), piped["digest"])
                else:
                    self.assertEqual(target.read_text(encoding="ascii"), "old")

    def test_a_full_disk_stops_it_with_its_reason(self):
        with open("/dev/full", "wb") as full:
            done = run(DRAWING, self.folder, stdout=full)
        self.assertEqual((done["status"], done["err"]), (3, "segcode: cannot write the output: No space left on device\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
