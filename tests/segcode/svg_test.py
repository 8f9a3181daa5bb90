#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""segcode's pictures (--format svg) read back as XML: each digit's lit segments, its point
and the colon as the display shows them from the front, the labels of a grid, the words for
screen readers, and well-formed XML with nothing invisible in it whatever the input.

Usage: svg_test.py SEGCODE"""

import json
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

SEGCODE = None
NS = {"svg": "http://www.w3.org/2000/svg"}


def picture(args):
    done = subprocess.run([SEGCODE] + args + ["--format", "svg"], capture_output=True, check=True)
    return done.stdout.decode("utf-8"), ET.fromstring(done.stdout)


def digits(root):
    """Each digit as its lit segments, then ':' and a lit colon or '|' and a dark one after it;
    a '-' where its point is wired to the colon and not drawn."""
    shown = []
    for group in root.findall("svg:g", NS):
        uses = {u.get("href")[1:]: u.get("class") for u in group.findall("svg:use", NS)}
        text = "".join(s for s, lit in uses.items() if lit == "on" and s != "colon")
        point = "h" if "g" in uses else "dp"  # seven segments' point is h
        if point not in uses:
            text += "-"
        if "colon" in uses:
            text += ":" if uses["colon"] == "on" else "|"
        shown.append(text)
    return shown


# What the display shows, digit by digit from the left.
DISPLAYS = [
    ("backpack_colon_in_the_middle", ["text", "12:34", "--module", "HT16K33-4"], ["bc", "abdeg:", "abcdg", "bcfg"]),
    ("backpack_colon_dark", ["text", "1234", "--module", "HT16K33-4"], ["bc", "abdeg|", "abcdg", "bcfg"]),
    ("clock_colon_on_a_point", ["text", "12:34", "--module", "TM1637-4"], ["bc", "abdeg-:", "abcdg", "bcfg"]),
    ("colon_option", ["text", "12:34", "--colon", "1", "--wiring", "TM1637"], ["bc", "abdeg-:", "abcdg", "bcfg"]),
    ("colon_after_padding", ["text", "1:2", "--digits", "4", "--colon", "0"], ["", "", "bc-:", "abdeg"]),
    ("colon_left_aligned", ["text", "1:2", "--digits", "4", "--colon", "0", "--align", "left"],
     ["bc-:", "abdeg", "", ""]),
    ("points", ["text", "3.14"], ["abcdgh", "bc", "bcfg"]),
    ("wiring_order_moves_no_digit", ["text", "123456", "--digit-order", "2,1,0,5,4,3"],
     ["bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg"]),
    ("reversed_wiring_moves_no_digit", ["text", "12", "--reverse"], ["bc", "abdeg"]),
    ("active_low_lights_the_same", ["text", "8.", "--active-low"], ["abcdefgh"]),
    ("alphanumeric_backpack", ["text", "20.5C", "--module", "HT16K33-14-4"],
     ["abdeg1g2", "abcdefjkdp", "adfg1m", "adef"]),
    ("sixteen_segments", ["text", "W.", "--segments", "16"], ["bcefkmdp"]),
]

# Where each kind's segments must lie in the digit's box (40 by 72): the column (left, centre,
# right) and the band (top, upper half, middle, lower half, bottom) of the centre of each shape.
PLACES = {
    "7": {"a": "centre top", "b": "right upper", "c": "right lower", "d": "centre bottom", "e": "left lower",
          "f": "left upper", "g": "centre middle", "h": "point"},
    "14": {"a": "centre top", "b": "right upper", "c": "right lower", "d": "centre bottom", "e": "left lower",
           "f": "left upper", "g1": "left middle", "g2": "right middle", "h": "left upper", "i": "centre upper",
           "j": "right upper", "k": "left lower", "l": "centre lower", "m": "right lower", "dp": "point"},
    "16": {"a1": "left top", "a2": "right top", "b": "right upper", "c": "right lower", "d1": "left bottom",
           "d2": "right bottom", "e": "left lower", "f": "left upper", "g1": "left middle", "g2": "right middle",
           "h": "left upper", "i": "centre upper", "j": "right upper", "k": "left lower", "l": "centre lower",
           "m": "right lower", "dp": "point"},
}


def outline(shape):
    """A definition as a polygon (a path's corners) or a circle (centre and radius)."""
    if shape.tag.endswith("circle"):
        return ("circle", float(shape.get("cx")), float(shape.get("cy")), float(shape.get("r")))
    points, x, y = [], 0.0, 0.0
    for command, numbers in re.findall(r"([MLlHVz])([^MLlHVz]*)", shape.get("d")):
        values = [float(v) for v in numbers.split()]
        if command in "ML":
            x, y = values
        elif command == "l":
            x, y = x + values[0], y + values[1]
        elif command == "H":
            x = values[0]
        elif command == "V":
            y = values[0]
        else:
            continue
        points.append((x, y))
    return ("polygon", points)


def centre(shape):
    """The centre of a definition's bounding box: a circle's centre, or a path's corners."""
    drawn = outline(shape)
    if drawn[0] == "circle":
        return drawn[1], drawn[2]
    xs, ys = [x for x, _ in drawn[1]], [y for _, y in drawn[1]]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2


def inside(shape, x, y):
    if shape[0] == "circle":
        return (x - shape[1]) ** 2 + (y - shape[2]) ** 2 < shape[3] ** 2
    points, crossings = shape[1], False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings = not crossings
    return crossings


def place(x, y):
    if x > 40:
        return "point"
    column = "left" if x < 14 else "centre" if x <= 26 else "right"
    band = "top" if y < 12 else "upper" if y < 30 else "middle" if y <= 42 else "lower" if y <= 60 else "bottom"
    return column + " " + band


class Svg(unittest.TestCase):
    def test_displays_as_seen_from_the_front(self):
        for name, args, expected in DISPLAYS:
            with self.subTest(name):
                _, root = picture(args)
                self.assertEqual(digits(root), expected)

    def test_each_segment_drawn_where_its_name_says(self):
        for kind, places in PLACES.items():
            with self.subTest(kind):
                _, root = picture(["text", "8", "--segments", kind])
                shapes = root.find("svg:defs", NS)
                drawn = {shape.get("id"): place(*centre(shape)) for shape in shapes if shape.get("id") != "colon"}
                self.assertEqual(drawn, places)

    def test_no_two_segments_overlap(self):
        # Sampled every quarter unit (off the grid's lines, so an edge two shapes share is not
        # taken for an overlap): no point lies in two segments of any kind.
        for kind in PLACES:
            with self.subTest(kind):
                _, root = picture(["text", "8", "--segments", kind])
                shapes = {shape.get("id"): outline(shape) for shape in root.find("svg:defs", NS)
                          if shape.get("id") != "colon"}
                overlaps = set()
                for i in range(4 * 56):
                    for j in range(4 * 80):
                        x, y = i / 4 + 0.125, j / 4 + 0.125
                        hit = [name for name, shape in shapes.items() if inside(shape, x, y)]
                        if len(hit) > 1:
                            overlaps.add(" ".join(hit))
                self.assertEqual(overlaps, set())

    def test_animation_shows_each_frame_in_turn(self):
        # Every frame as a group of its own, lit as the frame's JSON says, each shown for its
        # share of the cycle from its own start; without motion, each has its place in the grid.
        # arguments, each frame's time (None: --frame-ms 250 for each)
        for args, times in ((["--scroll", "HI.", "--digits", "3"], None),
                            (["--patterns", "a,b", ",g", "--segments", "7"], None),
                            (["20.5C", "HOLD", "--module", "HT16K33-14-4"], None),
                            (["--patterns", "a\t1000", "b", "c\t1", "d\t1000"], [1000, 250, 1, 1000])):
            with self.subTest(" ".join(args)):
                data = json.loads(subprocess.run([SEGCODE, "frames"] + args + ["--format", "json", "--frame-ms", "250"],
                                                 capture_output=True, check=True).stdout)
                text, root = picture(["frames"] + args + ["--frame-ms", "250"])
                groups = root.findall("svg:g", NS)
                self.assertEqual(len(groups), len(data["frames"]))
                times = times or [250] * len(groups)
                differ = len(set(times)) > 1
                for group, frame, ms in zip(groups, data["frames"], times):
                    self.assertEqual(group.get("class"), f"frame t{ms}" if differ else "frame")
                    self.assertEqual(digits(group), frame["segments"])
                delays = [int(re.search(r"animation-delay:(-?\d+)ms", g.get("style")).group(1)) for g in groups]
                cycle = sum(times)
                self.assertEqual([d % cycle for d in delays], [sum(times[:k]) for k in range(len(groups))])
                self.assertIn(f"animation:frame {cycle}ms step-end infinite", text)
                for ms in set(times) if differ else ():  # each time its share of the cycle
                    share = float(re.search(rf"@keyframes t{ms}\{{0%\{{visibility:visible\}}([0-9.]+)%", text).group(1))
                    self.assertAlmostEqual(share, 100 * ms / cycle, delta=0.0001)
                self.assertIn("@media (prefers-reduced-motion:reduce)", text)
                places = {re.search(r"--x:[^;]*;--y:[^;\"]*", g.get("style")).group(0) for g in groups}
                self.assertEqual(len(places), len(groups), "two frames share a place in the still grid")

    def test_frames_never_overlap_at_a_boundary(self):
        # Each frame shows for its share of the cycle from its own start: all the shares together
        # are never more than the cycle (two frames at once) and short of it by nothing visible.
        for count in (1, 3, 6, 7, 11, 30, 301):
            with self.subTest(frames=count):
                text, _ = picture(["frames", "--patterns", *(["a"] * count)])
                share = float(re.search(r"@keyframes frame\{0%\{visibility:visible\}([0-9.]+)%", text).group(1))
                self.assertLessEqual(share * count, 100.0)
                self.assertGreater(share * count, 100.0 - 0.0001 * count)
        # Frames of their own times: the shares of all of them together, as for equal ones.
        for times in ((1, 2), (1, 32767, 7), (3, 3, 3, 1), tuple(range(1, 40))):
            with self.subTest(times=times):
                text, _ = picture(["frames", "--patterns", *(f"a\t{ms}" for ms in times)])
                shares = {int(ms): float(share) for ms, share in
                          re.findall(r"@keyframes t(\d+)\{0%\{visibility:visible\}([0-9.]+)%", text)}
                self.assertLessEqual(sum(shares[ms] for ms in times), 100.0)
                self.assertGreater(sum(shares[ms] for ms in times), 100.0 - 0.0001 * len(times))

    def test_grids_label_each_glyph(self):
        glyphs = json.loads(subprocess.run([SEGCODE, "glyphs", "--format", "json"], capture_output=True,
                                           check=True).stdout)["glyphs"]
        for name, args, labels in (
                ("table", ["table", "--chars", "01.-"], ["0", "1.", "-"]),
                ("font_with_a_missing_glyph", ["font", "--range", "74-77"], ["J", "K", "L", "M"]),
                ("controls_named", ["font", "--range", "0-2"], ["U+0000", "U+0001", "U+0002"]),
                ("glyphs", ["glyphs"], [g["char"] for g in glyphs])):
            with self.subTest(name):
                _, root = picture(args)
                self.assertEqual([t.text for t in root.findall("svg:text", NS)], labels)
                self.assertEqual(len(digits(root)), len(labels))

    def test_words_for_screen_readers(self):
        _, root = picture(["text", "12:34", "--module", "HT16K33-4"])
        self.assertEqual(root.get("role"), "img")
        self.assertEqual(root.find("svg:title", NS).text, 'The HT16K33-4 board lit for "12:34"')
        self.assertEqual(root.find("svg:desc", NS).text,
                         'Digits from the left: "1" b c; "2" a b d e g; colon lit; "3" a b c d g; "4" b c f g.')
        for args, desc in ((["text", "3.14"], 'Digits from the left: "3." a b c d g point; "1" b c; "4" b c f g.'),
                           (["text", "0.", "--segments", "14"], 'Digits from the left: "0." a b c d e f j k point.')):
            with self.subTest(" ".join(args)):
                self.assertEqual(picture(args)[1].find("svg:desc", NS).text, desc)

    def test_colon_dots_one_above_the_other_about_the_middle(self):
        _, root = picture(["text", "12:34", "--module", "HT16K33-4"])
        colon = next(shape for shape in root.find("svg:defs", NS) if shape.get("id") == "colon")
        dots = [(float(x), float(y)) for x, y in re.findall(r"M(\S+) (\S+?)a", colon.get("d"))]
        self.assertEqual(len(dots), 2)
        (x1, y1), (x2, y2) = dots
        self.assertEqual(x1, x2)
        self.assertLess(y1, 36)
        self.assertEqual(y1 + y2, 72, "the dots are not symmetric about the middle of the 72-high digit")

    def test_a_boards_marks_drawn_lit_or_dark_and_named(self):
        _, root = picture(["text", "1.2%", "--module", "HT1621-6", "--glyph", "%=battery 1,battery 3"])
        self.assertTrue(root.find("svg:desc", NS).text.endswith(
            "Marks: battery 1 lit, battery 2 dark, battery 3 lit."))
        dots = [c.get("class") for c in root.findall("svg:circle", NS)]
        names = [t.text for t in root.findall("svg:text", NS)]
        self.assertEqual((dots, names), (["on", "off", "on"], ["battery 1", "battery 2", "battery 3"]))
        # The same in each frame of an animation.
        _, root = picture(["frames", "--module", "HT1621-6", "--patterns", ",,,,,,battery 2", ",,,,,,"])
        self.assertEqual([[c.get("class") for c in g.findall("svg:circle", NS)] for g in root.findall("svg:g", NS)],
                         [["off", "on", "off"], ["off", "off", "off"]])

    def test_every_board_of_a_kind_drawn_all_lit(self):
        described = json.loads(subprocess.run([SEGCODE, "describe"], capture_output=True, check=True).stdout)
        for kind in ("7", "14"):
            with self.subTest(kind=kind):
                _, root = picture(["modules", "--segments", kind])
                boards = [b["name"] for b in described["boards"] if str(b["segments"]) == kind]
                labels = [t.text.split(",")[0] for t in root.findall("svg:text", NS) if "," in (t.text or "")]
                self.assertEqual(labels, boards)
                # Nothing dark but what a board cannot light: an LCD digit without its point.
                dark = [u for u in root.iter(f"{{{NS['svg']}}}use") if u.get("class") == "off"]
                self.assertEqual(len(dark), 3 if kind == "7" else 0)

    def test_well_formed_and_nothing_invisible_whatever_the_input(self):
        hostile = "<&>\"'\u202e\u2066]]>"
        args = ["text", hostile + "1", "--digits", "12", "--glyph", "\u202e=a", "--glyph", "\u2066=b",
                "--glyph", "<=g", "--glyph", "&=d", "--glyph", ">=c", "--glyph", "\"=bf", "--glyph", "]=bcd"]
        text, root = picture(args)
        self.assertEqual(root.find("svg:title", NS).text, 'The display lit for "<&>"\'U+202EU+2066]]>1"')
        for invisible in ("\u202e", "\u2066"):
            self.assertNotIn(invisible, text)
        text, _ = picture(["font", "--range", "0-160"])
        self.assertFalse(any(ord(c) < 0x20 and c != "\n" or 0x7F <= ord(c) <= 0x9F for c in text))


if __name__ == "__main__":
    SEGCODE = sys.argv.pop(1)
    unittest.main(verbosity=2)
