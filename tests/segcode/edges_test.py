#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""segcode at its edges: the documented limits themselves taken and one past them refused, and
the small rules a user meets (a blank frame kept, a point that takes no digit of its own, a
board's digits, not its buffer, scrolled), each a row with what it must give. Argument: the
segcode program."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

SEGCODE = sys.argv[1]


def frames(run):
    return len(json.loads(run.stdout)["frames"])


def python_value(run):
    scope = {}
    exec(run.stdout, scope)  # segcode's own module, as CPython takes it
    return scope["animation"]


# (name, arguments ("FILE:name" is a file of the fixture's), exit status, what the output holds)
CASES = [
    ("the most frames are taken", ["frames", "--frames-file", "FILE:10000", "--digits", "1", "--format", "json"],
     0, lambda run: frames(run) == 10000),
    ("one frame more is refused", ["frames", "--frames-file", "FILE:10001", "--digits", "1"], 2,
     lambda run: run.stderr == "segcode: 10001 frames are more than segcode writes (10000)\n"),
    ("a blank line is a blank frame", ["frames", "--frames-file", "FILE:blink", "--digits", "1", "--format", "json"],
     0, lambda run: [f["codes"] for f in json.loads(run.stdout)["frames"]] == [[127], [0], [127]]),
    ("a point after a character takes no digit", ["frames", "--scroll", "LOAD...", "--digits", "4", "--format",
                                                  "json"], 0, lambda run: frames(run) == 6 + 4 + 1),
    ("a board scrolls across its digits, not its buffer", ["frames", "--scroll", "HELLO", "--module", "HT16K33-4",
                                                           "--format", "json"], 0, lambda run: frames(run) == 5 + 4 + 1),
    ("a board's pattern frames draw its digits", ["frames", "--patterns", "a,b,c,d", "--module", "HT16K33-4", "--format",
                                                  "svg"], 0, lambda run: run.stdout.count("<g transform") == 4),
    ("patterns do not scroll", ["frames", "--patterns", "--scroll", "HI", "--digits", "2"], 2,
     lambda run: run.stderr == "segcode: --scroll does not go with --patterns\n"),
    ("a text file past 1 MiB is taken", ["text", "--text-file", "FILE:big", "--format", "json"], 0,
     lambda run: len(json.loads(run.stdout)) == 1_500_000),
    ("a sixteen-segment frame of one digit is a tuple", ["frames", "8", "--segments", "16", "--digits", "1", "--format",
                                                         "python"], 0, lambda run: python_value(run) == ((0x03FF,),)),
    ("C's reserved names", ["table", "--name", "a__b", "--format", "c"], 2,
     lambda run: "reserved in C or C++" in run.stderr),
    ("Python's keywords", ["table", "--name", "nonlocal", "--format", "python"], 2,
     lambda run: "a keyword in Python" in run.stderr),
    ("VHDL's reserved words", ["frames", "1", "--name", "unsigned", "--format", "vhdl"], 2,
     lambda run: "a reserved word in VHDL" in run.stderr),
    ("a glyph for the colon in a text", ["text", "12:34", "--colon", "1", "--glyph", ":=dg"], 2,
     lambda run: run.stderr.startswith("segcode: --glyph ':' would never be drawn")),
    ("the same in frames", ["frames", "1:2", "--colon", "0", "--glyph", ":=dg"], 2,
     lambda run: run.stderr.startswith("segcode: --glyph ':' would never be drawn")),
    ("a table may draw the colon", ["table", "--chars", ":", "--glyph", ":=dg", "--format", "json"], 0,
     lambda run: json.loads(run.stdout)[0]["segments"] == "dg"),
    ("a scrolled text's character without a glyph, by its place", ["frames", "--scroll", "AB~", "--digits", "3"], 2,
     lambda run: run.stderr == "segcode: --scroll 'AB~': no seven-segment glyph for '~', character 3 "
                               "(see segcode glyphs)\n"),
]


class Edges(unittest.TestCase):
    def test_each_edge(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {"10000": "8\n" * 10000, "10001": "8\n" * 10001, "blink": "8\n\n8\n", "big": "8" * 1_500_000}
            for name, text in files.items():
                pathlib.Path(folder, name).write_text(text, encoding="ascii")
            for name, args, status, holds in CASES:
                with self.subTest(name):
                    args = [str(pathlib.Path(folder, a[5:])) if a.startswith("FILE:") else a for a in args]
                    run = subprocess.run([SEGCODE, *args], capture_output=True, text=True, check=False)
                    self.assertEqual(run.returncode, status, run.stderr)
                    self.assertTrue(holds(run), run.stderr or run.stdout[:300])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
