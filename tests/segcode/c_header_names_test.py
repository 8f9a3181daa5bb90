#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Every name that the headers a C table includes define (<stdint.h>; with progmem,
<avr/pgmspace.h> and what it brings, but for the chip's own registers and vectors) is, as read
from the compilers themselves, either refused by segcode as --name or compiles there.

Usage: c_header_names_test.py SEGCODE CC [AVR_GCC]"""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SEGCODE = CC = AVR_GCC = None
MCU = "atmega328p"


def names_of(compiler, header, flags=()):
    """The macros, types and functions that including `header` declares, less the compiler's
    own macros and the implementation's reserved names."""
    def preprocess(text, *extra):
        return subprocess.run([compiler, *flags, "-E", *extra, "-x", "c", "-"], input=text, capture_output=True,
                              text=True, check=True).stdout

    def macros(text):
        return {line.split()[1].split("(")[0] for line in preprocess(text, "-dM").splitlines()}

    code = preprocess(f"#include <{header}>\n")
    declared = set(re.findall(r"typedef[^;]*?\b(\w+)\s*;", code)) | set(re.findall(r"\b(\w+)\s*\(", code))
    names = (macros(f"#include <{header}>\n") - macros("")) | declared
    return {n for n in names if not n.startswith("_") and re.fullmatch(r"[A-Za-z]\w*", n)}


def device_names():
    """What <avr/io.h> defines for the chip: its registers, bits and vectors."""
    # Where the compiler finds <avr/io.h>: the line marker of its first line.
    marker = subprocess.run([AVR_GCC, f"-mmcu={MCU}", "-E", "-x", "c", "-"], input="#include <avr/io.h>\n",
                            capture_output=True, text=True, check=True).stdout
    folder = pathlib.Path(re.search(r'"([^"]*/avr/io\.h)"', marker).group(1)).parent
    names = set()
    for file in ("iom328p.h", "common.h", "portpins.h", "fuse.h", "lock.h", "sfr_defs.h", "version.h"):
        names |= set(re.findall(r"^\s*#\s*define\s+(\w+)", (folder / file).read_text(), re.M))
    return names


class HeaderNamesTest(unittest.TestCase):
    def check(self, names, compiler, flags, storage):
        self.assertGreater(len(names), 50, "too few names read from the headers")
        with tempfile.TemporaryDirectory() as work:
            for name in sorted(names):
                result = subprocess.run([SEGCODE, "table", "--format", "c", "--storage", storage, "--name", name],
                                        capture_output=True, text=True, check=False)
                if result.returncode == 2:
                    continue
                with self.subTest(name=name):
                    self.assertEqual(result.returncode, 0, result.stderr)
                    header = pathlib.Path(work, "table.h")
                    header.write_text(result.stdout, encoding="utf-8")
                    compiled = subprocess.run([compiler, *flags, "-fsyntax-only", "-Wall", "-Werror", "-x", "c",
                                               str(header)], capture_output=True, text=True, check=False)
                    self.assertEqual(compiled.returncode, 0, f"segcode took {name!r}, which does not compile:\n"
                                                             f"{compiled.stderr}")

    def test_stdint_names(self):
        self.check(names_of(CC, "stdint.h"), CC, [], "const")

    def test_pgmspace_names(self):
        if not AVR_GCC:
            self.skipTest("no avr-gcc")
        flags = [f"-mmcu={MCU}", "-Os"]
        self.check(names_of(AVR_GCC, "avr/pgmspace.h", flags) - device_names(), AVR_GCC, flags, "progmem")


if __name__ == "__main__":
    SEGCODE, CC = sys.argv[1], sys.argv[2]
    AVR_GCC = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
    unittest.main(argv=[sys.argv[0], "-v"])
