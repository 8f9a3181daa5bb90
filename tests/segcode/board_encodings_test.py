#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""The boards' buffers as the public library that drives each board computes them: each
library's own way of filling its buffer, written here after its source, beside segcode's buffer
for the same text. Argument: the segcode program."""
import json
import subprocess
import sys
import unittest

SEGCODE = sys.argv[1]

# The digits as the 7-segment libraries' own fonts have them, bit 0 a ... bit 6 g.
DIGITS = {"0": 0x3F, "1": 0x06, "2": 0x5B, "3": 0x4F, "4": 0x66, "5": 0x6D, "6": 0x7D, "7": 0x07, "8": 0x7F,
          "9": 0x6F}


def cells(text):
    """Each digit of a text from the left and whether a "." follows it."""
    out = []
    for c in text:
        if c == "." and out:
            out[-1] = (out[-1][0], True)
        else:
            out.append((c, False))
    return out


def tm1638qyf(text):
    """TM1638QYF::setDisplay: segment i of all eight digits at address 2i, digit j at bit 7-j."""
    padded = [(" ", False)] * (8 - len(cells(text))) + cells(text)
    values = [(DIGITS.get(c, 0)) | (0x80 if dot else 0) for c, dot in padded]
    memory = [0] * 16
    for i in range(8):
        memory[2 * i] = sum(((values[j] >> i) & 1) << (8 - j - 1) for j in range(8))
    return memory


def tm74hc595(text, digits):
    """TM74HC595Display: _DATA[0] the rightmost digit, its select 0b0001; the segments active low
    (_LED_0F), each slot the segment byte then the select byte."""
    padded = [(" ", False)] * (digits - len(cells(text))) + cells(text)
    buffer = []
    for k, (c, dot) in enumerate(padded):
        lit = DIGITS.get(c, 0) | (0x80 if dot else 0)
        buffer += [~lit & 0xFF, 1 << (digits - 1 - k)]
    return buffer


# charToSegBits of the 6-digit battery LCD's HT1621 library.
HT1621_BITS = {"0": 0b1111101, "1": 0b1100000, "2": 0b0111110, "3": 0b1111010, "4": 0b1100011, "5": 0b1011011,
               "6": 0b1011111, "7": 0b1110000, "8": 0b1111111, "9": 0b1111011, " ": 0}


def ht1621(text):
    """HT1621::print then setdecimalseparator and update: _buffer[i] the digit i from the left,
    written to address 10 - 2i (wrone(0, _buffer[5]) ... wrone(10, _buffer[0])); the point of
    a digit with d digits after it at bit 7 of _buffer[6 - d]."""
    padded = [(" ", False)] * (6 - len(cells(text))) + cells(text)
    buffer = [HT1621_BITS[c] for c, _ in padded]
    for k, (_, dot) in enumerate(padded):
        if dot:
            decimals = 5 - k
            buffer[6 - decimals] |= 0x80
    return list(reversed(buffer))  # position p: the byte at addresses 2p and 2p+1


def ht1621_battery(level):
    """The same, then setBatteryLevel(level): bit 7 of _buffer[2], [1], [0] in turn."""
    def library(text):
        buffer = list(reversed(ht1621(text)))
        for k in range(level):
            buffer[2 - k] |= 0x80
        return list(reversed(buffer))
    return library


def backpack_12(text):
    """Adafruit_7segment, 1.2-inch: digits at rows 0, 1, 3, 4; drawColon's 0x02 at row 2."""
    colon = ":" in text
    digits = [(" ", False)] * (4 - len(cells(text.replace(":", "")))) + cells(text.replace(":", ""))
    rows = [DIGITS.get(c, 0) | (0x80 if dot else 0) for c, dot in digits]
    return [rows[0], rows[1], 0x02 if colon else 0, rows[2], rows[3]]


def backpack_12_dots(text):
    """writeDigitRaw(2, 0x02 | 0x04 | 0x08): the colon with both dots of the left colon."""
    rows = backpack_12(text.replace("*", ""))
    rows[2] |= 0x04 | 0x08
    return rows


def tm1640(text):
    padded = [(" ", False)] * (16 - len(cells(text))) + cells(text)
    return [DIGITS.get(c, 0) | (0x80 if dot else 0) for c, dot in padded]


CASES = [
    ("TM1638-8-CA", "8.1234567", tm1638qyf),
    ("TM1638-8-CA", "90", tm1638qyf),
    ("74HC595-4", "1.234", lambda t: tm74hc595(t, 4)),
    ("74HC595-8", "1234.5678", lambda t: tm74hc595(t, 8)),
    ("HT1621-6", "123.456", ht1621),
    ("HT1621-6", "98765.4", ht1621),
    ("HT1621-6", "7", ht1621),
    ("HT16K33-4-1.2", "12:34", backpack_12),
    ("HT16K33-4-1.2", "9.8", backpack_12),
    ("TM1640-16", "1234567.890123456", tm1640),
    ("TM1637-4-DP", "1.2.3.4.", lambda t: [DIGITS[c] | (0x80 if dot else 0) for c, dot in cells(t)]),
]

# The boards' marks, lit by a glyph of their own.
MARK_CASES = [
    ("HT1621-6", "123.456%", ["--glyph", "%=battery 1,battery 2,battery 3"], ht1621_battery(3)),
    ("HT1621-6", "98765.4%", ["--glyph", "%=battery 1"], ht1621_battery(1)),
    ("HT16K33-4-1.2", "12:34*", ["--glyph", "*=left colon lower,left colon upper"], backpack_12_dots),
]


class BoardEncodings(unittest.TestCase):
    def test_each_board_fills_its_buffer_as_its_library_does(self):
        for board, text, library in CASES:
            with self.subTest(board=board, text=text):
                run = subprocess.run([SEGCODE, "text", text, "--module", board, "--format", "json"],
                                     capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual([row["code"] for row in json.loads(run.stdout)], library(text))

    def test_a_glyph_of_marks_lights_them_as_the_library_does(self):
        for board, text, glyph, library in MARK_CASES:
            with self.subTest(board=board, text=text):
                run = subprocess.run([SEGCODE, "text", text, "--module", board, "--format", "json"] + glyph,
                                     capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual([row["code"] for row in json.loads(run.stdout)], library(text.rstrip("%")))

    def test_a_frame_names_the_marks_it_lights_after_its_digits(self):
        cases = [  # (board, patterns, the buffer, or the error)
            ("HT1621-6", "bc,,,,,,battery 3", [0, 0, 0, 0, 0, 0x60 | 0x80], None),
            ("HT1621-6", ",,,,,,battery 1,battery 2", [0, 0, 0, 0x80, 0x80, 0], None),
            ("HT1621-6", ",,,,,,", [0] * 6, None),
            ("HT1621-6", ",,,,,,battery 4", None, "frame 1: 'battery 4' names no mark of the board HT1621-6 "
                                                  "(battery 1, battery 2, battery 3)\n"),
            # A colon of the board's own is lit by its name, beside its marks.
            ("HT16K33-4", "bc,,,,colon", [0x06, 0, 0x02, 0, 0], None),
            ("HT16K33-4-1.2", ",,,,colon,upper point", [0, 0, 0x02 | 0x10, 0, 0], None),
        ]
        for board, patterns, buffer, error in cases:
            with self.subTest(board=board, patterns=patterns):
                run = subprocess.run([SEGCODE, "frames", "--patterns", patterns, "--module", board, "--format",
                                      "json"], capture_output=True, text=True, check=False)
                if error:
                    self.assertEqual((run.returncode, run.stderr), (2, "segcode: " + error))
                else:
                    self.assertEqual(json.loads(run.stdout)["frames"][0]["codes"], buffer, run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
