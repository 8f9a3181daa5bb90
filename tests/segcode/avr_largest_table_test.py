#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""A table in an AVR's program memory as large as avr-gcc takes an array compiles; one byte more
is refused with exit 2 and one line that names the limit, before anything is written.
Arguments: the segcode program and avr-gcc."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SEGCODE, AVR_GCC = sys.argv[1], sys.argv[2]

# (name, segcode's arguments, the entry read back, whether it fits)
CASES = [
    ("8191 frames of 4 digits: 32,764 bytes", ["frames", "--frames-file", "FRAMES:8191", "--digits", "4"],
     "animation[8190][3]", True),
    ("8192 frames of 4 digits: 32,768 bytes", ["frames", "--frames-file", "FRAMES:8192", "--digits", "4"],
     None, False),
    ("16,383 fourteen-segment codes: 32,766 bytes", ["font", "--segments", "14", "--range", "0-16382"],
     "font[16382]", True),
    ("16,384 fourteen-segment codes: 32,768 bytes", ["font", "--segments", "14", "--range", "0-16383"],
     None, False),
]


class LargestTable(unittest.TestCase):
    def test_the_largest_table_avr_gcc_takes(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, args, read, fits in CASES:
                with self.subTest(name):
                    args = list(args)
                    for k, arg in enumerate(args):
                        if arg.startswith("FRAMES:"):
                            frames = pathlib.Path(folder, "frames.txt")
                            frames.write_text("8888\n" * int(arg[len("FRAMES:"):]), encoding="ascii")
                            args[k] = str(frames)
                    run = subprocess.run([SEGCODE, *args, "--format", "c", "--storage", "progmem"],
                                         capture_output=True, check=False)
                    if not fits:
                        self.assertEqual((run.returncode, run.stdout), (2, b""))
                        self.assertEqual(run.stderr.count(b"\n"), 1)
                        self.assertIn(b"avr-gcc takes an array of at most 32767", run.stderr)
                        continue
                    self.assertEqual(run.returncode, 0, run.stderr)
                    header = pathlib.Path(folder, "table.h")
                    header.write_bytes(run.stdout)
                    reader = "pgm_read_word" if "segments" in args else "pgm_read_byte"
                    source = pathlib.Path(folder, "main.c")
                    source.write_text(f'#include "table.h"\nvolatile uint16_t port;\n'
                                      f"int main(void) {{ port = {reader}(&{read}); return 0; }}\n", encoding="ascii")
                    built = subprocess.run([AVR_GCC, "-mmcu=atmega2560", "-Os", "-std=c99", "-Wall", "-Wextra",
                                            "-Werror", str(source), "-o", str(pathlib.Path(folder, "main.elf"))],
                                           capture_output=True, text=True, check=False)
                    self.assertEqual(built.returncode, 0, built.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
