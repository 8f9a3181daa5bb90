#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""A board file copied from `segcode describe` for any built-in board gives, byte for byte, what
--module with that board gives, in every command that takes a board and every format; a bad
board file is refused with one line naming the line and the field. Argument: the segcode
program."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

SEGCODE = sys.argv[1]


def segcode(args, stdin=None):
    return subprocess.run([SEGCODE] + args, capture_output=True, input=stdin, check=False)


class BoardFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.described = json.loads(segcode(["describe"]).stdout)
        cls.folder = tempfile.TemporaryDirectory()
        cls.table = pathlib.Path(cls.folder.name, "table.h")
        cls.table.write_text("const uint8_t digits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x80, 0x00};\n", encoding="utf-8")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def runs(self, board):
        """Each command that takes a board, with what it shows on this one."""
        digits = len(board["digit_positions"] if "digit_positions" in board else board["segment_bits"])
        text = "12:34" if board["colon"] else "1.2"
        taking = [c["name"] for c in self.described["commands"] if "--board-file" in c["options"]]
        self.assertEqual(set(taking), {c["name"] for c in self.described["commands"] if "--module" in c["options"]})
        for command in taking:
            formats = next(c["formats"] for c in self.described["commands"] if c["name"] == command)
            operands = {"text": [[text], ["8", "--align", "left"]],
                        "frames": [["--scroll", text], ["--patterns", ",".join(["a"] * digits), "--frame-ms", "250"]],
                        "font": [["--range", "48-57"]],
                        "read": [[str(self.table)]]}
            for operand in operands[command]:
                for fmt in formats:
                    # font takes a board for its sketch alone; a table's glyphs are the guess's
                    if (command != "font" or fmt == "arduino") and (command, fmt) != ("read", "glyphs"):
                        yield [command] + operand + ["--format", fmt]

    def test_a_described_board_is_a_board_file_for_the_same_bytes(self):
        for board in self.described["boards"]:
            path = pathlib.Path(self.folder.name, board["name"] + ".json")
            path.write_text(json.dumps(board, indent=2, ensure_ascii=False), encoding="utf-8")
            for args in self.runs(board):
                with self.subTest(board=board["name"], args=args):
                    built_in = segcode(args + ["--module", board["name"]])
                    from_file = segcode(args + ["--board-file", str(path)])
                    self.assertEqual(built_in.returncode, 0, built_in.stderr)
                    # A sketch's first lines name the command line that made it.
                    skip = 2 if "arduino" in args else 0
                    self.assertEqual((from_file.returncode, from_file.stdout.split(b"\n")[skip:]),
                                     (0, built_in.stdout.split(b"\n")[skip:]), from_file.stderr)
            # The same from standard input.
            with self.subTest(board=board["name"], stdin=True):
                piped = segcode(["text", "1", "--board-file", "-", "--format", "json"], path.read_bytes())
                self.assertEqual(piped.stdout, segcode(["text", "1", "--module", board["name"], "--format", "json"]).stdout)

    def mapped_boards(self):
        """A board whose every even address holds one segment of all eight digits (a common-anode
        TM1638 board), and a multiplexed one: each digit's segment byte, active low, then its
        select byte."""
        names = "abcdefgh"
        transposed = {"name": "CA-8", "segments": 7, "wiring": "TM1638", "positions": 16,
                      "segment_bits": [{s: [2 * k, d] for k, s in enumerate(names)} for d in range(8)],
                      "other_positions": "LED"}
        multiplexed = {"name": "MUX-4", "segments": 7, "wiring": "TM1637", "positions": 8,
                       "segment_bits": [{s: [2 * d, k] for k, s in enumerate(names)} for d in range(4)],
                       "active_low": True, "fixed": [[2 * d + 1, 1 << d] for d in range(4)],
                       "colon": {"digit_point": 1}}
        return [(transposed, "8.1234567"), (multiplexed, "12:34")]

    def expected_buffer(self, board, text):
        """The buffer worked out here from the digits segcode lights for the text."""
        digits = len(board["segment_bits"])
        colon = ["--colon", str(board["colon"]["digit_point"])] if board.get("colon") else []
        rows = json.loads(segcode(["text", text, "--digits", str(digits), "--format", "json"] + colon).stdout)
        buffer = [0] * board["positions"]
        used = [0] * board["positions"]
        for digit, row in zip(board["segment_bits"], rows):
            for segment, (position, bit) in digit.items():
                used[position] |= 1 << bit
                if segment in row["segments"]:
                    buffer[position] |= 1 << bit
        if board.get("active_low"):
            buffer = [u & ~b for u, b in zip(used, buffer)]
        for position, value in board.get("fixed", []):
            buffer[position] |= value
        return buffer

    def test_a_board_that_maps_its_segments(self):
        for board, text in self.mapped_boards():
            with self.subTest(board=board["name"]):
                path = pathlib.Path(self.folder.name, board["name"] + ".json")
                path.write_text(json.dumps(board), encoding="utf-8")
                shown = segcode(["text", text, "--board-file", str(path), "--format", "json"])
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertEqual([row["code"] for row in json.loads(shown.stdout)], self.expected_buffer(board, text))
                # The frame where the scrolled text stands whole is that buffer, and every format
                # of every command writes it.
                frames = json.loads(segcode(["frames", "--scroll", text, "--board-file", str(path), "--format",
                                             "json"]).stdout)["frames"]
                self.assertIn(self.expected_buffer(board, text), [f["codes"] for f in frames])
                # The C and Python tables hold that buffer, as their compiler and interpreter read them.
                with tempfile.TemporaryDirectory() as work:
                    header = pathlib.Path(work, "board.h")
                    header.write_bytes(segcode(["text", text, "--board-file", str(path), "--format", "c"]).stdout)
                    pathlib.Path(work, "probe.c").write_text(
                        '#include <stdio.h>\n#include "board.h"\nint main(void) {\n'
                        "    for (unsigned p = 0; p < sizeof display / sizeof display[0]; ++p)\n"
                        '        printf("%u\\n", (unsigned)display[p]);\n    return 0;\n}\n', encoding="utf-8")
                    subprocess.run(["cc", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "probe",
                                    "probe.c"], cwd=work, check=True)
                    printed = subprocess.run([str(pathlib.Path(work, "probe"))], capture_output=True, check=True)
                    self.assertEqual([int(v) for v in printed.stdout.split()], self.expected_buffer(board, text))
                    pathlib.Path(work, "board.py").write_bytes(
                        segcode(["text", text, "--board-file", str(path), "--format", "python"]).stdout)
                    read = subprocess.run(["/usr/bin/python3", "-W", "error", "-c",
                                           "import board; print(list(board.display))"], cwd=work,
                                          capture_output=True, check=True, text=True)
                    self.assertEqual(json.loads(read.stdout), self.expected_buffer(board, text))
                for command in (["text", text], ["frames", "--scroll", text],
                                ["frames", "--patterns", ",".join(["bc"] * len(board["segment_bits"]))]):
                    for fmt in ("text", "c", "python", "rust", "verilog", "vhdl", "svg"):
                        run = segcode(command + ["--board-file", str(path), "--format", fmt])
                        self.assertEqual(run.returncode, 0, (command, fmt, run.stderr))

    def test_a_bad_board_file_names_its_line_and_field(self):
        good = '{"name": "MY-4",\n "segments": 7,\n "wiring": "TM1637",\n "positions": 4,\n "digit_positions": [0, 1, 2, 3]'
        cases = [
            ("not json", "{\n\n  name", "line 3: expected a field's name in double quotes"),
            ("unknown field", good + ',\n "colour": "red"}', "line 6: unknown field 'colour' in a board"),
            ("missing field", '{"name": "X", "segments": 7, "wiring": "TM1637", "positions": 4}',
             'line 1: the field "digit_positions" is missing'),
            ("position past the buffer", good.replace("2, 3]", "2, 4]") + "}",
             'line 5: "digit_positions" takes a number from 0 to 3, not 4'),
            ("a position twice", good.replace("2, 3]", "2, 2]") + "}", 'line 5: "digit_positions" names the position 2 twice'),
            ("unknown chip", good.replace("TM1637", "TM9999") + "}",
             'line 3: "wiring" names no chip of seven-segment digits'),
            ("a chip of another kind", good.replace('"segments": 7', '"segments": 16') + "}",
             'line 3: "wiring" names no chip of sixteen-segment digits'),
            ("colon on no digit", good + ',\n "colon": {"digit_point": 4}}',
             'line 6: "digit_point" takes a number from 0 to 3, not 4'),
            ("colon on a digit's row", good.replace("positions\": 4", "positions\": 5") +
             ',\n "colon": {"position": 3, "mask": 2}}', 'line 6: "position" is a digit\'s position'),
            ("colon mask past the row", good.replace("positions\": 4", "positions\": 5") +
             ',\n "colon": {"position": 4, "mask": 256}}', 'line 6: "mask" takes a number from 1 to 255, not 256'),
            ("a fraction", good.replace('"positions": 4', '"positions": 4.5') + "}", "line 4: a whole number is needed"),
            ("an invisible name", good.replace("MY-4", "MY\\u202e4") + "}", 'line 1: "name" holds an invisible character'),
            ("not utf-8", good.encode("utf-8").replace(b"MY", b"M\xff") + b"}", "is not UTF-8 text"),
            ("nested too deep", "[" * 100, "nested more than 64 deep"),
            ("a list of boards", "[" + good + "}]", "line 1: a board must be an object, not an array"),
            ("a map and positions", good + ',\n "segment_bits": [{"a": [0, 0]}]}',
             'line 6: "segment_bits" and "digit_positions" exclude each other'),
            ("a bit twice", good.replace('"digit_positions": [0, 1, 2, 3]', '"segment_bits": [{"a": [0, 0]},\n {"b": [0, 0]}]') + "}",
             'line 6: "segment_bits" lights bit 0 of position 0 twice'),
            ("no such segment", good.replace('"digit_positions": [0, 1, 2, 3]', '"segment_bits": [{"q": [0, 0]}]') + "}",
             'line 5: "segment_bits" names no segment of seven-segment digits'),
            ("a bit past the row", good.replace('"digit_positions": [0, 1, 2, 3]', '"segment_bits": [{"a": [0, 8]}]') + "}",
             'line 5: "segment_bits" names bit 8, which the chip\'s rows do not have'),
            ("active low on rows", good + ',\n "active_low": true}', 'line 6: "active_low" goes with "segment_bits"'),
            ("fixed over a digit", good + ',\n "fixed": [[2, 1]]}', 'line 6: "fixed" writes position 2'),
        ]
        for name, content, message in cases:
            with self.subTest(name):
                path = pathlib.Path(self.folder.name, "bad.json")
                path.write_bytes(content if isinstance(content, bytes) else content.encode("utf-8"))
                result = segcode(["text", "12", "--board-file", str(path)])
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                error = result.stderr.decode("utf-8")
                self.assertEqual(error.count("\n"), 1, error)
                self.assertIn(f"segcode: the board file '{path}' ", error)
                self.assertIn(message, error)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
