#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Every built-in glyph of fourteen and sixteen segments, with and without --lower-case, as
glyph_listing.txt lists them (checked against the public tables when they were made): a glyph
drawn differently fails with the character and both forms.

Usage: glyph_listing_test.py SEGCODE"""

import json
import pathlib
import subprocess
import sys
import unittest

SEGCODE = None
LISTING = pathlib.Path(__file__).with_name("glyph_listing.txt")


def expected():
    """The listing's sections: the arguments, then the character and its segments a line."""
    sections = {}
    for line in LISTING.read_text(encoding="utf-8").splitlines():
        if line.startswith("// segcode "):
            rows = sections.setdefault(tuple(line[len("// segcode "):].split()), [])
        elif line and not line.startswith("//"):
            char, segments = line.rsplit(" ", 1)
            rows.append((" " if char == "space" else char, "" if segments == "-" else segments))
    return sections


class GlyphListingTest(unittest.TestCase):
    def test_every_glyph_as_listed(self):
        sections = expected()
        self.assertEqual(len(sections), 4)
        for args, rows in sections.items():
            with self.subTest(args=" ".join(args)):
                out = subprocess.run([SEGCODE, *args, "--format", "json"], capture_output=True, text=True,
                                     check=True).stdout
                drawn = [(g["char"], g["segments"]) for g in json.loads(out)["glyphs"]]
                self.assertEqual(dict(drawn), dict(rows))
                self.assertEqual([c for c, _ in drawn], [c for c, _ in rows], "the order of the glyphs")


if __name__ == "__main__":
    SEGCODE = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v"])
