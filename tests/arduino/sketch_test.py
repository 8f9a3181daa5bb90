#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""Every board whose chip segcode drives gets a sketch from text, frames and font with
--format arduino. Each is built by Debian's Arduino AVR core for an Uno (its own code clean
under -Wall -Wextra) and run in simavr with the chip modelled on its pins: the chip's memory,
read off the wire as its datasheet has the chip read it, holds segcode's own buffers, each frame
for its frame time; a 74HC595 board lights each digit slot in turn, blanked between, at 100 Hz or
more; the serial display shows the lines and buffers sent to it. Arguments: the segcode program,
the simulator (board_sim) and a folder to build in."""
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys
import unittest

SEGCODE, BOARD_SIM, FOLDER = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
ARDUINO = pathlib.Path("/usr/share/arduino")
CORE = ARDUINO / "hardware/arduino/avr"
FRAME_MS = 20  # short frames keep the simulated time short; the sketch's timing is the same


def frame_ms(chip):
    """A multiplexed board shows a frame over several refreshes: long enough to sample one
    whole refresh inside each frame, wherever in it the change fell."""
    return 50 if chip["protocol"] == "74hc595" else FRAME_MS

# The simulator's order of each chip's lines.
SIM_LINES = {"tm1637": ["clk", "dio"], "tm1640": ["clk", "din"], "tm1638": ["stb", "clk", "dio"],
             "max7219": ["din", "clk", "cs"], "ht1621": ["cs", "wr", "data"],
             "74hc595": ["data", "clock", "latch"], "ht16k33": []}


def segcode(*args):
    run = subprocess.run([SEGCODE, *args], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise AssertionError(f"segcode {' '.join(args)}: {run.stderr}")
    return run.stdout


def row_bytes(chip, board):
    return 2 if chip["protocol"] == "ht16k33" else board["row_bits"] // 8


def chip_memory(chip, board, codes):
    """A buffer of segcode's as the chip's memory holds it."""
    if chip["protocol"] == "ht1621":  # two addresses a byte, the first's D0 its top bit
        nibbles = []
        for code in codes:
            nibbles.append(sum(((code >> (7 - i)) & 1) << i for i in range(4)))
            nibbles.append(sum(((code >> (3 - i)) & 1) << i for i in range(4)))
        return nibbles
    return [(code >> (8 * k)) & 0xFF for code in codes for k in range(row_bytes(chip, board))]


def buffers(json_text):
    value = json.loads(json_text)
    if isinstance(value, dict):  # frames
        return [frame["codes"] for frame in value["frames"]]
    return [[row["code"] for row in value]]  # text: a row a position


def build(name, sketch):
    """The sketch's firmware, built by arduino-mk; its own code checked for warnings."""
    folder = FOLDER / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    (folder / f"{name}.ino").write_text(sketch, encoding="utf-8")
    (folder / "Makefile").write_text(
        f"ARDUINO_DIR = {ARDUINO}\nBOARD_TAG = uno\nTARGET = {name}\nOBJDIR = {folder}/build\n"
        "CPPFLAGS += -DDECIMAL_DIG=__DECIMAL_DIG__\nARDUINO_LIBS = Wire\n"
        f"include {ARDUINO}/Arduino.mk\n", encoding="utf-8")
    made = subprocess.run(["make", "-s", "-C", str(folder)], capture_output=True, text=True, check=False)
    if made.returncode != 0:
        raise AssertionError(f"{name} does not build:\n{made.stdout}{made.stderr}")
    warnings = subprocess.run(
        ["avr-g++", "-x", "c++", "-include", "Arduino.h", "-mmcu=atmega328p", "-DF_CPU=16000000L",
         "-DARDUINO=10800", "-DARDUINO_ARCH_AVR", "-std=gnu++11", "-Os", f"-I{CORE}/cores/arduino",
         f"-I{CORE}/variants/standard", f"-I{CORE}/libraries/Wire/src", "-Wall", "-Wextra", "-Werror",
         "-fsyntax-only", str(folder / f"{name}.ino")], capture_output=True, text=True, check=False)
    if warnings.returncode != 0:
        raise AssertionError(f"{name} is not clean under -Wall -Wextra:\n{warnings.stderr}")
    return folder / "build" / f"{name}.elf"


def simulate(elf, chip, board, pins, ms, sends=(), address=0x70):
    protocol = chip["protocol"]
    memory_bytes = (board["positions"] // len(board["segment_bits"]) if protocol == "74hc595"
                    else 2 * board["positions"] if protocol == "ht1621"
                    else board["positions"] * row_bytes(chip, board))
    args = [BOARD_SIM, str(elf), protocol, "--bytes", str(memory_bytes), "--ms", str(ms), "--address", hex(address)]
    if SIM_LINES[protocol]:
        args += ["--pins", ",".join(str(pins[line]) for line in SIM_LINES[protocol])]
    for at_ms, data in sends:
        args += ["--send", f"{at_ms}:{data.hex()}"]
    run = subprocess.run(args, capture_output=True, text=True, check=False, timeout=600)
    if run.returncode != 0:
        raise AssertionError(f"board_sim: {run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def pin_numbers(chip, given=None):
    pins = dict(chip["pins"])
    pins.update(given or {})
    return pins


class Multiplexed:
    """What a 74HC595 board lights over time, from its latches: each digit slot in turn."""

    def __init__(self, events, board, dark):
        self.latches = [(e["t_us"], tuple(e["latched"])) for e in events if "latched" in e]
        self.slots = len(board["segment_bits"])
        size = board["positions"] // self.slots
        selected = {p for p, _ in board.get("fixed", [])}
        self.blank = {tuple(0 if k * size + i in selected else dark[k * size + i] for i in range(size))
                      for k in range(self.slots)}
        self.size = size

    def lit(self):
        return [(t, slot) for t, slot in self.latches if slot not in self.blank]

    def shown_at(self, t_us):
        """The slots of one whole refresh from a time on, in slot order."""
        lit = [slot for t, slot in self.lit() if t >= t_us][:self.slots]
        return sorted(lit)

    @staticmethod
    def expected(buffer, size):
        return sorted(tuple(buffer[k:k + size]) for k in range(0, len(buffer), size))


class Sketches(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        FOLDER.mkdir(parents=True, exist_ok=True)
        described = json.loads(segcode("describe"))
        chips = {(c["name"], c["segments"]): c for c in described["chips"]}
        cls.boards = [(b, chips[(b["wiring"], b["segments"])]) for b in described["boards"]
                      if chips[(b["wiring"], b["segments"])]["protocol"]]
        cls.pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2)

    @classmethod
    def tearDownClass(cls):
        cls.pool.shutdown()

    def text_of(self, board):
        return "12:34" if board["colon"] else "1.2"

    @staticmethod
    def dark_buffer(board):
        """The board with nothing lit: one dark pattern a digit."""
        digits = len(board["segment_bits"]) if "segment_bits" in board else len(board["digit_positions"])
        return buffers(segcode("frames", "--patterns", ",".join([""] * digits), "--module", board["name"],
                               "--format", "json"))[0]

    def run_all(self, cases):
        """Builds and simulates the cases two at a time; each case's check runs as a subtest."""
        futures = {self.pool.submit(case[1]): case for case in cases}
        results = {}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future][0]] = future
        for name, _, check in cases:
            with self.subTest(name):
                check(results[name].result())

    def check_frames(self, chip, board, expected, events, frame_ms, after_us=0):
        """The chip's memory after each write is each frame in turn, for its frame time (one
        for all, or a list of each frame's)."""
        times = frame_ms if isinstance(frame_ms, list) else [frame_ms] * len(expected)
        if chip["protocol"] == "74hc595":
            self.check_multiplexed_frames(board, expected, events, times, after_us)
            return
        written = [e for e in events if "memory" in e and e["t_us"] >= after_us]
        self.assertGreaterEqual(len(written), len(expected), "fewer writes than frames")
        self.assertEqual([e["memory"] for e in written[:len(expected)]],
                         [chip_memory(chip, board, b) for b in expected])
        starts = [e["t_us"] for e in written[:len(expected)]]
        for earlier, later, ms in zip(starts, starts[1:], times):
            self.assertAlmostEqual(later - earlier, ms * 1000, delta=300)

    def check_multiplexed_frames(self, board, expected, events, times, after_us):
        dark = self.dark_buffer(board)
        shown = Multiplexed(events, board, dark)
        lit = shown.lit()
        size = shown.size
        # Frame k starts where the display first differs from frame k-1; frame 1 is the first to
        # differ from the dark board a sketch starts with.
        first_change = next(t for t, slot in lit if t >= after_us and slot not in
                            Multiplexed.expected(expected[0], size))
        # The change fell at most one refresh before it was seen; a refresh sampled from there on
        # lies inside each later frame.
        for k, buffer in enumerate(expected[1:], start=1):
            sample = first_change + sum(times[1:k]) * 1000
            self.assertEqual(shown.shown_at(sample), Multiplexed.expected(buffer, size), f"frame {k + 1}")

    def check_refresh(self, board, events):
        """Each slot lit in turn for the same time, dark between two, 100 times a second or more."""
        latches = [(e["t_us"], tuple(e["latched"])) for e in events if "latched" in e]
        shown = Multiplexed(events, board, self.dark_buffer(board))
        lit_times, period = [], {}
        for (t, slot), (t_next, following) in zip(latches, latches[1:]):
            if slot in shown.blank:
                continue
            self.assertIn(following, shown.blank, "a digit slot followed by another without a dark one")
            lit_times.append(t_next - t)
        self.assertLessEqual(max(lit_times) - min(lit_times), 2, "digits lit for different times")
        for t, slot in shown.lit():
            period.setdefault(slot[-1], []).append(t)
        for times in period.values():
            gaps = [b - a for a, b in zip(times, times[1:])]
            self.assertLessEqual(max(gaps), 10000, "a digit refreshed less than 100 times a second")

    def test_text_and_frames_light_the_chip_as_segcode_writes_them(self):
        cases = []
        for board, chip in self.boards:
            name = board["name"]
            text = self.text_of(board)
            text_args = ["text", text, "--module", name]
            frame_args = ["frames", "--scroll", "HELLO " + text, "--module", name, "--frame-ms", str(frame_ms(chip))]

            def text_case(board=board, chip=chip, text_args=text_args):
                elf = build(f"text_{ident(board)}", segcode(*text_args, "--format", "arduino"))
                return simulate(elf, chip, board, pin_numbers(chip), 150)

            def frames_case(board=board, chip=chip, frame_args=frame_args):
                elf = build(f"frames_{ident(board)}", segcode(*frame_args, "--format", "arduino"))
                frames = buffers(segcode(*frame_args, "--format", "json"))
                return simulate(elf, chip, board, pin_numbers(chip), frame_ms(chip) * (len(frames) + 2) + 50)

            def check_text(events, board=board, chip=chip, text_args=text_args):
                expected = buffers(segcode(*text_args, "--format", "json"))
                if chip["protocol"] == "74hc595":
                    shown = Multiplexed(events, board, self.dark_buffer(board))
                    self.assertEqual(shown.shown_at(100000), Multiplexed.expected(expected[0], shown.size))
                    self.check_refresh(board, events)
                else:
                    written = [e["memory"] for e in events if "memory" in e]
                    self.assertEqual(written, [chip_memory(chip, board, expected[0])])

            def check_frames(events, board=board, chip=chip, frame_args=frame_args):
                expected = buffers(segcode(*frame_args, "--format", "json"))
                self.check_frames(chip, board, expected, events, frame_ms(chip))

            cases.append((f"{name} text", text_case, check_text))
            cases.append((f"{name} frames", frames_case, check_frames))
        self.run_all(cases)

    def test_frames_hold_each_for_its_own_time(self):
        # A board of each chip plays frames of their own times, each on the chip for its time.
        cases, protocols = [], set()
        for board, chip in self.boards:
            if chip["protocol"] in protocols:
                continue
            protocols.add(chip["protocol"])
            times = [3 * frame_ms(chip), frame_ms(chip), 2 * frame_ms(chip)]
            frame_args = ["frames", f"8\t{times[0]}", "1", f"2\t{times[2]}", "--module", board["name"],
                          "--frame-ms", str(times[1])]

            def frames_case(board=board, chip=chip, frame_args=frame_args, times=times):
                elf = build(f"held_{ident(board)}", segcode(*frame_args, "--format", "arduino"))
                return simulate(elf, chip, board, pin_numbers(chip), sum(times) + frame_ms(chip) + 50)

            def check_frames(events, board=board, chip=chip, frame_args=frame_args, times=times):
                expected = buffers(segcode(*frame_args, "--format", "json"))
                self.check_frames(chip, board, expected, events, times)

            cases.append((f"{board['name']} frames of their own times", frames_case, check_frames))
        self.run_all(cases)

    def test_the_serial_display_shows_lines_and_buffers(self):
        cases = []
        for board, chip in self.boards:
            name = board["name"]
            text = self.text_of(board)
            # A board's marks lit by a glyph of their own, which takes no digit.
            marks = ["--glyph", "%=" + ",".join(board["marks"])] if board.get("marks") else []
            if marks:
                text += "%"
            line = "HELLO THERE " + text + " AGAIN"  # longer than every board
            scroll_frames = buffers(segcode("frames", "--scroll", line, "--module", name, "--format", "json", *marks))
            scroll_ms = frame_ms(chip) * len(scroll_frames)
            size = board["positions"] * (2 if chip["protocol"] == "ht16k33" else board["row_bits"] // 8)
            raw = bytes((k * 37 + 11) & 0xFF for k in range(size))
            message = bytes([0xA5, ord("B"), size]) + raw + bytes([sum(raw) & 0xFF])
            bad = bytes([0xA5, ord("B"), size]) + raw + bytes([(sum(raw) + 1) & 0xFF])
            # A line that scrolls, one that fits, the version, a buffer and a bad one.
            sends = [(30, (line + "\n").encode()),
                     (40 + scroll_ms + 15, (text + "\r\n").encode()),
                     (60 + scroll_ms + 60, b"\xA5V"),
                     (60 + scroll_ms + 90, message),
                     (60 + scroll_ms + 130, bad)]

            def font_case(board=board, chip=chip, sends=sends, scroll_ms=scroll_ms, marks=marks):
                elf = build(f"font_{ident(board)}", segcode("font", "--module", board["name"], "--frame-ms",
                                                             str(frame_ms(chip)), "--format", "arduino", *marks))
                return simulate(elf, chip, board, pin_numbers(chip), 60 + scroll_ms + 170, sends)

            def check_font(events, board=board, chip=chip, sends=sends, scroll_frames=scroll_frames, text=text,
                           raw=raw, marks=marks):
                fits_at = sends[1][0] * 1000
                self.check_frames(chip, board, scroll_frames, [e for e in events if e["t_us"] < fits_at],
                                  frame_ms(chip), after_us=sends[0][0] * 1000)
                fits = buffers(segcode("text", text, "--module", board["name"], "--format", "json", *marks))[0]
                answers = bytes(e["uart"] for e in events if "uart" in e)
                version = f"segcode-board 1 {board['name']} {len(raw)}\n".encode()
                self.assertEqual(answers, version + b"\x06\x15")
                if chip["protocol"] == "74hc595":
                    shown = Multiplexed(events, board, self.dark_buffer(board))
                    self.assertEqual(shown.shown_at(sends[2][0] * 1000), Multiplexed.expected(fits, shown.size))
                    return
                # The scroll goes on until the whole line that fits has arrived: scroll frames, then
                # the line, then the buffer; the bad buffer writes nothing.
                written = [e["memory"] for e in events if "memory" in e and e["t_us"] > fits_at]
                shown = chip_memory(chip, board, fits)
                self.assertIn(shown, written)
                scrolled = [chip_memory(chip, board, f) for f in scroll_frames]
                self.assertTrue(all(w in scrolled for w in written[:written.index(shown)]))
                written = written[written.index(shown):]
                as_chip = list(raw) if chip["protocol"] != "ht1621" else chip_memory(chip, board, list(raw))
                self.assertEqual(written, [shown, as_chip])

            cases.append((f"{name} font", font_case, check_font))
        self.run_all(cases)

    def test_pins_and_address_are_the_sketches_own(self):
        board = next(b for b, c in self.boards if c["protocol"] == "tm1638")
        chip = next(c for b, c in self.boards if b is board)
        args = ["text", "1", "--module", board["name"], "--format", "arduino", "--pins", "stb=A0,clk=4"]
        elf = build("pins", segcode(*args))
        events = simulate(elf, chip, board, pin_numbers(chip, {"stb": 14, "clk": 4}), 100)
        expected = buffers(segcode("text", "1", "--module", board["name"], "--format", "json"))[0]
        self.assertEqual([e["memory"] for e in events if "memory" in e], [chip_memory(chip, board, expected)])
        backpack, ht16k33 = next((b, c) for b, c in self.boards if c["protocol"] == "ht16k33")
        elf = build("address", segcode("text", "1", "--module", backpack["name"], "--format", "arduino",
                                        "--i2c-address", "0x71"))
        self.assertEqual(simulate(elf, ht16k33, backpack, {}, 50), [], "the chip at 0x70 answered 0x71's sketch")
        moved = simulate(elf, ht16k33, backpack, {}, 50, address=0x71)
        expected = buffers(segcode("text", "1", "--module", backpack["name"], "--format", "json"))[0]
        self.assertEqual([e["memory"] for e in moved if "memory" in e], [chip_memory(ht16k33, backpack, expected)])


def ident(board):
    return "".join(c if c.isalnum() else "_" for c in board["name"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
