#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""A board of unknown order and wiring found by looking at it, on each chip segcode probes: the
probe sketch (built by the Arduino core, run in simulavr with the chip on its pins) steps on each
byte sent and says each step; what the chip then holds, looked at through a secret board (its
digits scrambled, its segments on other bits), gives --saw and --shows as a user would read
them; and the board found shows what segcode's text means on that secret board. Arguments: the
segcode program, the simulator (board_sim) and a folder to build in."""
import json
import pathlib
import random
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import sketch_test  # noqa: E402  (its build and simulation, with the same arguments)
from sketch_test import build, pin_numbers, segcode, simulate  # noqa: E402

PROBE_CHARACTERS = "123456789AbCdEFG"


class SecretBoard:
    """A board as wired on the desk: board digit d (from the left) at probe digit order[d], and
    chip bit b lighting segment segment_of[b] (None: no segment)."""

    def __init__(self, kind, chip, digits, seed):
        rng = random.Random(seed)
        self.names = kind["segments"]
        self.chip = chip
        self.order = list(range(digits))
        rng.shuffle(self.order)
        segment_of = list(self.names)  # a bit each, on the bits the chip's segments have
        rng.shuffle(segment_of)
        self.segment_of = segment_of
        self.step = chip["digit_step"]
        self.row_bytes = 2 if chip["protocol"] == "ht16k33" else 1

    def rows(self, memory):
        return [sum(memory[k * self.row_bytes + i] << (8 * i) for i in range(self.row_bytes))
                for k in range(len(memory) // self.row_bytes)]

    def seen(self, memory):
        """Each board digit's lit segments, from the left, in the kind's order."""
        rows = self.rows(memory)
        digits = []
        for k in self.order:
            row = rows[k * self.step]
            lit = {self.segment_of[b] for b in range(len(self.segment_of)) if row >> b & 1} - {None}
            digits.append("".join(name for name in self.names if name in lit))
        return digits


class Identify(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sketch_test.FOLDER.mkdir(parents=True, exist_ok=True)
        described = json.loads(segcode("describe"))
        cls.kinds = {k["name"]: k for k in described["digit_kinds"]}
        cls.chips = {(c["name"], c["segments"]): c for c in described["chips"]}

    def glyph_characters(self, kind):
        """What a user reads a digit's segments as: the probe's characters, by their glyphs."""
        rows = json.loads(segcode("table", "--segments", kind, "--chars", PROBE_CHARACTERS, "--format", "json"))
        return {row["segments"]: row["char"] for row in rows}

    def probe(self, name, chip, kind, digits, extra=()):
        """The probe run through all its steps: the chip's memory at each, and the lines it printed."""
        args = ["identify", "--chip", chip["name"], "--segments", kind, "--digits", str(digits), *extra]
        elf = build(name, segcode(*args, "--format", "arduino"))
        steps = 1 + len(json.loads(segcode(*args, "--format", "json"))["steps"])
        board = {"positions": chip["addresses"], "row_bits": 16 if kind != "7" else 8}
        events = simulate(elf, chip, board, pin_numbers(chip), 60 * (steps + 1),
                          sends=[(60 * (k + 1), b"n") for k in range(steps)])
        written = [e["memory"] for e in events if "memory" in e]
        lines = bytes(e["uart"] for e in events if "uart" in e).decode().splitlines()
        self.assertGreaterEqual(len(written), steps + 1)
        # After the last step, the first again.
        self.assertEqual(written[-1], written[-1 - steps])
        self.assertEqual([line.split(":")[0] for line in lines],
                         [f"step {k % steps + 1} of {steps}" for k in range(steps + 1)])
        return written[-1 - steps:-1]

    def test_a_scrambled_board_is_found_on_each_chip(self):
        cases = [("TM1637", "7", 6), ("TM1638", "7", 8), ("MAX7219", "7", 8), ("TM1640", "7", 16),
                 ("HT16K33", "7", 4), ("HT16K33", "14", 4)]
        for seed, (chip_name, kind, digits) in enumerate(cases):
            with self.subTest(chip=chip_name, kind=kind):
                chip = self.chips[(chip_name, int(kind))]
                secret = SecretBoard(self.kinds[kind], chip, digits, seed)
                name = f"identify_{chip_name.lower()}_{kind}"
                # The test patterns, looked at: every digit lights alike.
                steps = self.probe(name, chip, kind, digits)[1:]
                saw = []
                for memory in steps:
                    lit = set(secret.seen(memory))
                    self.assertEqual(len(lit), 1, "every digit lights the same")
                    saw.append(lit.pop())
                # The digits 1 to N, shown with the wiring found, read off the secret board.
                found_wiring = ["--saw", ",".join(saw)]
                shown = self.probe(name + "_order", chip, kind, digits, found_wiring)[0]
                characters = self.glyph_characters(kind)
                shows = "".join(characters[segments] for segments in secret.seen(shown))
                self.assertEqual(sorted(shows), sorted(PROBE_CHARACTERS[:digits]))
                board_file = sketch_test.FOLDER / f"{name}.json"
                board_file.write_text(segcode("identify", "--chip", chip_name, "--segments", kind, "--digits",
                                              str(digits), "--shows", shows, *found_wiring, "--format", "board"))
                # The board found shows segcode's text where it means it on the secret board.
                text = "8." * digits if kind == "7" else "HELP"[:digits]
                rows = json.loads(segcode("text", text, "--board-file", str(board_file), "--format", "json"))
                memory = [(row["code"] >> (8 * i)) & 0xFF for row in rows for i in range(secret.row_bytes)]
                expected = [r["segments"] for r in json.loads(segcode("text", text, "--segments", kind,
                                                                      "--format", "json"))]
                self.assertEqual(secret.seen(memory), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2, argv=sys.argv[:1])
