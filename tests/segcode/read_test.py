#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""segcode read takes back what segcode writes: each source format's table gives its wiring
back with --guess, a table's own forms carry to another chip through a glyph file, and frames
through a frames file. Argument: the segcode program."""
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SEGCODE = sys.argv.pop(1)


def segcode(*args, stdin=None):
    done = subprocess.run([SEGCODE, *args], input=stdin, capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, (args, done.stderr)
    return done.stdout


class Read(unittest.TestCase):
    def test_each_source_format_gives_its_wiring_back(self):
        cases = [  # name, how the table is made, what --guess finds
            ("c_font_scrambled", ["font", "--bits", "cdhbagfe", "--format", "c"],
             {"bits": "cdhbagfe", "active_low": False, "table": "font", "first": 32}),
            ("python_hex_active_low", ["table", "--wiring", "MAX7219", "--active-low", "--format", "python"],
             {"bits": "habcdefg", "active_low": True, "table": "0-F", "first": None}),
            ("rust_digits", ["table", "--chars", "0123456789", "--format", "rust"],
             {"bits": "hgfedcba", "active_low": False, "table": "0-9", "first": None}),
            ("c_progmem_sixteen", ["font", "--segments", "16", "--storage", "progmem", "--format", "c"],
             {"bits": "dp m l k j i h g2 g1 f e d2 d1 c b a2 a1", "active_low": False, "table": "font",
              "first": 32}),
            ("json_font_from_the_digits", ["font", "--range", "48-90", "--format", "json"], None),
        ]
        for name, made, found in cases:
            with self.subTest(name):
                table = segcode(*made)
                if found is None:  # a JSON font's codes, as a build script would pass them on
                    table = json.dumps([e["code"] for e in json.loads(table)["entries"]])
                    found = {"bits": "hgfedcba", "active_low": False, "table": "font", "first": 48}
                guess = json.loads(segcode("read", "--guess", "--format", "json", stdin=table))
                self.assertEqual({k: guess[k] for k in found}, found)
                self.assertEqual(guess["agree"], guess["expected"])
                self.assertEqual(guess["differ"], [])

    def test_a_tables_own_forms_carry_to_another_chip(self):
        # A library's digits with its own 7 (abcf), and a font whose "!" lights b, c and the point.
        table = segcode("font", "--glyph", "!=bch", "--format", "c")
        digits = ("static const uint8_t digits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x27, 0x7F, 0x6F};\n")
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder, "table.h")
            source.write_text(table + digits, encoding="utf-8")
            read = json.loads(segcode("read", str(source), "--name", "digits", "--guess", "--format", "json"))
            self.assertEqual([(d["index"], d["segments"], d["usual"]) for d in read["differ"]], [(7, "abcf", "abc")])
            glyphs = Path(folder, "glyphs.txt")
            glyphs.write_text(segcode("read", str(source), "--name", "digits", "--guess", "--format", "glyphs"))
            ported = json.loads(segcode("table", "--chars", "0123456789", "--glyphs", str(glyphs),
                                        "--wiring", "MAX7219", "--format", "json"))
            self.assertEqual([r["segments"] for r in ported][7], "abcf")
            self.assertEqual([r["code"] for r in ported],
                             [r["code"] for r in json.loads(segcode("table", "--chars", "0123456789", "--glyph",
                                                                    "7=abcf", "--wiring", "MAX7219", "--format",
                                                                    "json"))])
            # A form with the point keeps it: '!' is b, c and h.
            bang = segcode("read", str(source), "--name", "font", "--guess", "--format", "glyphs")
            self.assertIn("!=bch\n", bang)
            self.assertIn("A=abcefg\n", bang)
            self.assertEqual(json.loads(segcode("table", "--chars", "!", "--glyph", "!=bch", "--format", "json"))[0]
                             ["code"], 0x86)

    def test_a_table_file_at_its_limit(self):
        # segcode describe's limit is the one the reader keeps: at it read, a byte past it refused.
        most = json.loads(segcode("describe"))["limits"]["table_file_bytes"]
        table = "{1, 2}"
        at_limit = table + " " * (most - len(table))
        self.assertEqual(json.loads(segcode("read", "--format", "json", stdin=at_limit))["entries"][1]["code"], 2)
        over = subprocess.run([SEGCODE, "read"], input=at_limit + " ", capture_output=True, text=True, timeout=60)
        self.assertEqual((over.returncode, over.stdout), (2, ""))
        self.assertIn("over 4 MiB", over.stderr)

    def test_frames_play_again_from_their_frames_file(self):
        made = segcode("frames", "--scroll", "HELLO", "--module", "TM1637-4", "--format", "c", "--name", "hello")
        read = json.loads(segcode("read", "--guess", "--format", "json", stdin=made))
        self.assertEqual(read["table"], "frames")
        self.assertTrue(read["two_dimensional"])
        with tempfile.TemporaryDirectory() as folder:
            frames = Path(folder, "frames.txt")
            frames.write_text(segcode("read", "--guess", "--format", "patterns", stdin=made))
            again = segcode("frames", "--patterns", "--frames-file", str(frames), "--module", "TM1637-4", "--format",
                            "c", "--name", "hello")
        codes = lambda text: re.findall(r"0x[0-9A-F]{2}\b", text[text.index("= {"):])
        self.assertEqual(codes(again), codes(made))


if __name__ == "__main__":
    unittest.main(verbosity=2)
