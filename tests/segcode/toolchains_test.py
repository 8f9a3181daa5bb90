#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""segcode's source-code formats taken by each language's own tools, strictly: Python (compiled
and imported with warnings as errors, and imported in real MicroPython), Rust (rustc, a no_std
library with -D warnings), Verilog (iverilog simulates a test bench over the inputs, yosys
synthesizes, Verilator lints with -Wall) and VHDL (ghdl analyses, elaborates and simulates the
same test bench). Every code read back from the compiled or
simulated table must be the one segcode's JSON gives, and any input outside the table must
light nothing.

Usage: toolchains_test.py SEGCODE MICROPYTHON_MJS"""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SEGCODE = None
MICROPYTHON = None
RUNNER = pathlib.Path(__file__).with_name("micropython_run.mjs")

# Each case: a name, and segcode's arguments without --format (a table, a display line, a
# board's buffer or a font; wirings, widths and polarities; characters that break comments).
CASES = [
    ("hex_digits", ["table"]),
    ("digits_tm1637", ["table", "--chars", "0123456789-", "--wiring", "TM1637"]),
    ("clock_active_low", ["text", "12:34", "--colon", "1", "--wiring", "TM1637", "--active-low"]),
    ("backpack_buffer", ["text", "12:34", "--module", "HT16K33-4"]),
    ("bits_habcdefg", ["table", "--chars", "8.", "--bits", "habcdefg"]),
    ("nine_bits_and_a_zero_weight", ["table", "--chars", "E3", "--weights", "1,2,4,8,16,32,256,0", "--active-low"]),
    ("twenty_one_bits", ["table", "--chars", "7", "--weights", "1,2,4,8,16,32,64,0x100000"]),
    ("ascii_font_lower_case", ["font", "--lower-case", "--name", "ascii"]),
    ("controls_and_quotes", ["font", "--range", "0-47", "--name", "low"]),
    ("bidirectional_controls", ["font", "--range", "0x2020-0x2030", "--name", "bidi"]),
    ("alphanumeric_backpack", ["text", "20.5C", "--module", "HT16K33-14-4"]),
    ("fourteen_segment_font", ["font", "--segments", "14", "--lower-case", "--name", "alnum"]),
    ("sixteen_segments_seventeen_bits_active_low", ["table", "--segments", "16", "--chars", "A.Z%", "--active-low"]),
    ("sixteen_segment_font", ["font", "--segments", "16", "--range", "32-127", "--name", "sixteen"]),
    ("comment_breakers", ["table", "--chars", "*/\\\"'-#", "--glyph", "*=a", "--glyph", "/=bc",
                          "--glyph", "\\=fc", "--glyph", "\"=bf", "--glyph", "'=f", "--glyph", "#=abg"]),
]

FORMATS = ["python", "rust", "verilog", "vhdl"]

# Names at the edge of each language's rules, and the names the written code uses itself:
# taken (and working, as a font's lookup too), or refused with exit status 2.
NAMES = {
    "python": {"ok": ["_digits", "d1gits_9", "match", "first", "code", "Ch", "print"],
               "refused": ["lambda", "None", "async", "await", "9x", "a-b", "ñ", "ch", "i", "ord", "len"]},
    "rust": {"ok": ["_digits", "self", "Fn", "__x", "c", "code", "first"],
             "refused": ["_", "9x", "a-b", "x_", "a__b"]},
    "verilog": {"ok": ["_digits", "Module", "d1gits_9", "Index", "frames"],
                "refused": ["module", "wire", "logic", "9x", "a$b", "index", "segments", "FRAMES", "FRAME_MS", "bool",
                            "wreal", "wone", "clk", "frame_codes"]},
    "vhdl": {"ok": ["digits_9", "Cases"],
             "refused": ["_digits", "x_", "a__b", "ENTITY", "Signal", "index", "9x", "Frames", "frame_ms", "Natural",
                         "integer", "clk", "Rising_Edge"]},
}


def run(args, cwd=None):
    result = subprocess.run(args, capture_output=True, text=True, cwd=cwd, check=False)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, args))} failed ({result.returncode}):\n"
                             f"{result.stdout}{result.stderr}")
    return result


def segcode(args):
    return subprocess.run([SEGCODE] + args, capture_output=True, text=True, check=False)


class Table:
    """What segcode's JSON says of a case: the index (or character code) of each entry, its code,
    the code that lights nothing, and the widths of the input and of a code."""

    def __init__(self, args, otherwise=""):
        data = json.loads(run([SEGCODE] + args + ["--format", "json"]).stdout)
        if isinstance(data, dict):  # a font
            rows, first = data["entries"], data["first"]
        else:
            rows, first = data, 0
        self.first = first if args[0] == "font" else None
        self.codes = {first + i: row["code"] for i, row in enumerate(rows)}
        weights = (data if isinstance(data, dict) else rows[0])["weights"]
        active_low = (data if isinstance(data, dict) else rows[0])["active_low"]
        used = 0
        for weight in weights:
            used |= weight & 0xFFFFFFFF
        lit = 0
        for letter in otherwise:
            lit |= weights["abcdefgh".index(letter)] & 0xFFFFFFFF
        self.dark = (~lit & used) if active_low else lit
        self.width = max(1, used.bit_length())
        self.index_width = max(1, max(self.codes).bit_length())

    def probes(self):
        """Every entry, and inputs just outside the table and at the ends of the input's range."""
        last = (1 << self.index_width) - 1
        outside = {0, last, min(self.codes) - 1, max(self.codes) + 1}
        return sorted(set(self.codes) | {i for i in outside if 0 <= i <= last})

    def expected(self, index):
        return self.codes.get(index, self.dark)


def source(args, fmt, name=None, otherwise=""):
    extra = (["--name", name] if name else []) + (["--default", otherwise] if otherwise else [])
    return run([SEGCODE] + args + ["--format", fmt] + extra).stdout


def split_name(args):
    """The arguments without --name, and the name (segcode's default where none is given)."""
    if "--name" not in args:
        return args, {"table": "segment_codes", "text": "display", "font": "font"}[args[0]]
    at = args.index("--name")
    return args[:at] + args[at + 2:], args[at + 1]



class ToolchainTest(unittest.TestCase):
    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="segcode-toolchains-"))

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def folder(self, *parts):
        path = self.work.joinpath(*parts)
        path.mkdir(parents=True, exist_ok=True)
        return path

    # ---- Python ----
    def check_python(self, case, args, name):
        table = Table(args)
        folder = self.folder("python", case)
        (folder / f"{name}_module.py").write_text(source(args, "python", name), encoding="utf-8")
        probe = (f"import {name}_module as m\n"
                 f"t = getattr(m, {name!r})\n"
                 "print(list(t))\n")
        if table.first is not None:
            probe += (f"f = getattr(m, {name + '_code'!r})\n"
                      f"print([f(chr(i)) for i in {table.probes()!r}])\n")
        cpython = run(["/usr/bin/python3", "-W", "error", "-X", "dev", "-B", "-c", probe], cwd=folder)
        micropython = run(["node", str(RUNNER), MICROPYTHON, str(folder), probe])
        for out in (cpython.stdout.splitlines(), micropython.stdout.splitlines()):
            self.assertEqual(json.loads(out[0]), [table.codes[i] for i in sorted(table.codes)])
            if table.first is not None:
                self.assertEqual(json.loads(out[1]), [table.expected(i) for i in table.probes()])

    # ---- Rust ----
    def check_rust(self, case, args, name):
        table = Table(args)
        folder = self.folder("rust", case)
        (folder / "table.rs").write_text(source(args, "rust", name), encoding="utf-8")
        (folder / "lib.rs").write_text("#![no_std]\npub mod table;\n", encoding="utf-8")
        rustc = ["rustc", "--edition", "2021", "-D", "warnings"]
        run(rustc + ["--crate-type", "lib", "--crate-name", "segments", "lib.rs"], cwd=folder)
        constant = name.upper()
        main = f"#[allow(dead_code)]\nmod table;\nfn main() {{\n    for c in table::{constant}.iter() {{ println!(\"{{}}\", c); }}\n"
        if table.first is not None:
            for i in table.probes():
                if 0xD800 <= i <= 0xDFFF:
                    continue
                main += f"    println!(\"{{}} {{}}\", {i}, table::{name.lower()}_code(char::from_u32({i}).unwrap()));\n"
        main += "}\n"
        (folder / "main.rs").write_text(main, encoding="utf-8")
        run(rustc + ["-o", "probe", "main.rs"], cwd=folder)
        lines = run([str(folder / "probe")]).stdout.splitlines()
        count = len(table.codes)
        self.assertEqual([int(v) for v in lines[:count]], [table.codes[i] for i in sorted(table.codes)])
        for line in lines[count:]:
            index, code = map(int, line.split())
            self.assertEqual(code, table.expected(index), index)

    # ---- Verilog ----
    def check_verilog(self, case, args, name, otherwise=""):
        table = Table(args, otherwise)
        folder = self.folder("verilog", case)
        dut = f"{name}.v"  # named after its module, as Verilator's -Wall wants
        (folder / dut).write_text(source(args, "verilog", name, otherwise), encoding="utf-8")
        probes = "\n".join(f"        index = {table.index_width}'d{i}; #1 $display(\"%0d %0d\", index, segments);"
                           for i in table.probes())
        (folder / "tb.v").write_text(
            "module tb;\n"
            f"    reg [{table.index_width - 1}:0] index;\n"
            f"    wire [{table.width - 1}:0] segments;\n"
            f"    {name} dut (.index(index), .segments(segments));\n"
            f"    initial begin\n{probes}\n        $finish;\n    end\nendmodule\n", encoding="utf-8")
        compiled = run(["iverilog", "-g2001", "-Wall", "-o", "sim", "tb.v", dut], cwd=folder)
        self.assertEqual(compiled.stderr, "")
        self.compare(run(["vvp", "-n", "sim"], cwd=folder).stdout, table)
        synthesized = run(["yosys", "-q", "-p", f"read_verilog {dut}; synth -top {name}"], cwd=folder)
        self.assertNotIn("Warning", synthesized.stdout + synthesized.stderr)
        linted = run(["verilator", "--lint-only", "-Wall", dut], cwd=folder)
        self.assertEqual(linted.stdout + linted.stderr, "")

    # ---- VHDL ----
    def check_vhdl(self, case, args, name, otherwise=""):
        table = Table(args, otherwise)
        folder = self.folder("vhdl", case)
        (folder / "dut.vhd").write_text(source(args, "vhdl", name, otherwise), encoding="utf-8")
        probes = "\n".join(f"        index <= std_logic_vector(to_unsigned({i}, {table.index_width})); wait for 1 ns;\n"
                           f"        report integer'image({i}) & \" \" & to_hstring(segments);"
                           for i in table.probes())
        (folder / "tb.vhd").write_text(
            "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n"
            "entity tb is\nend entity tb;\narchitecture sim of tb is\n"
            f"    signal index : std_logic_vector({table.index_width - 1} downto 0);\n"
            f"    signal segments : std_logic_vector({table.width - 1} downto 0);\n"
            "begin\n"
            f"    dut : entity work.{name} port map (index => index, segments => segments);\n"
            f"    process\n    begin\n{probes}\n        wait;\n    end process;\nend architecture sim;\n",
            encoding="utf-8")
        # The decoder itself is VHDL-93; the test bench's to_hstring is VHDL-2008's.
        run(["ghdl", "-a", "--std=93c", "--workdir=" + str(self.folder("vhdl", case, "93")), "dut.vhd"], cwd=folder)
        for step in (["-a", "dut.vhd", "tb.vhd"], ["-e", "tb"]):
            analysed = run(["ghdl", step[0], "--std=08"] + step[1:], cwd=folder)
            self.assertEqual(analysed.stderr, "")
        output = run(["ghdl", "-r", "--std=08", "tb"], cwd=folder)
        lines = []
        for line in (output.stdout + output.stderr).splitlines():
            if "(report note):" in line:
                index, code = line.split("(report note):")[1].split()
                lines.append(f"{index} {int(code, 16)}")
        self.compare("\n".join(lines), table)

    def compare(self, output, table):
        seen = {int(i): int(c) for i, c in (line.split() for line in output.splitlines() if line.strip())}
        self.assertEqual(seen, {i: table.expected(i) for i in table.probes()})

    def test_matrix(self):
        for fmt in FORMATS:
            check = getattr(self, "check_" + fmt)
            for case, args in CASES:
                with self.subTest(format=fmt, case=case):
                    check(case, *split_name(args))

    def test_decoders_light_what_is_asked_for_other_inputs(self):
        # A dash for anything but a digit, on a common-anode digit and on a common-cathode one.
        for fmt in ("verilog", "vhdl"):
            for case, args in (("dash", ["table", "--chars", "0123456789"]),
                               ("dash_active_low", ["table", "--chars", "0123456789", "--active-low"]),
                               ("font_point", ["font", "--range", "48-57", "--wiring", "MAX7219"])):
                with self.subTest(format=fmt, case=case):
                    getattr(self, "check_" + fmt)(case, args, "decoder_" + case, "g" if "dash" in case else "h")

    # ---- frames: an animation's table, [frame][position], and the time of a frame ----
    def frames_case(self, case, args, ms, times):
        data = json.loads(run([SEGCODE, "frames"] + args + ["--format", "json", "--frame-ms", str(ms)]).stdout)
        expected = [frame["codes"] for frame in data["frames"]]
        self.assertEqual(data["frame_ms"], ms)
        self.assertEqual([frame["ms"] for frame in data["frames"]], times)
        # Frames that differ in time carry a time each; others the one time of them all.
        differ = len(set(times)) > 1
        name = "anim_" + case
        extra = ["--name", name, "--frame-ms", str(ms)]
        # C: compiled strictly, the table and its constants read back.
        folder = self.folder("frames", case, "c")
        (folder / "frames.h").write_text(run([SEGCODE, "frames"] + args + ["--format", "c"] + extra).stdout,
                                         encoding="utf-8")
        (folder / "probe.c").write_text(
            '#include <stdio.h>\n#include "frames.h"\nint main(void) {\n'
            f'    printf("%d %d\\n", {name}_frames, {name}_positions);\n'
            f'    for (int f = 0; f < {name}_frames; ++f)\n'
            f'        printf("%d%c", {f"{name}_frame_times[f]" if differ else f"{name}_frame_ms"},'
            f' f + 1 == {name}_frames ? 10 : 32);\n'
            f'    for (int f = 0; f < {name}_frames; ++f)\n'
            f'        for (int p = 0; p < {name}_positions; ++p)\n'
            f'            printf("%lu%c", (unsigned long){name}[f][p], p + 1 == {name}_positions ? 10 : 32);\n'
            '    return 0;\n}\n', encoding="utf-8")
        strict = ["-Wall", "-Wextra", "-pedantic", "-Werror"]
        run(["cc", "-std=c99"] + strict + ["-o", "probe", "probe.c"], cwd=folder)
        lines = run([str(folder / "probe")]).stdout.splitlines()
        self.assertEqual(lines[0].split(), [str(len(expected)), str(len(expected[0]))])
        self.assertEqual([int(v) for v in lines[1].split()], times)
        self.assertEqual([[int(v) for v in line.split()] for line in lines[2:]], expected)
        # The same probe over an extern table, its definition a source file of its own; and the
        # table in AVR program memory, where avr-gcc is at hand.
        (folder / "frames.h").write_text(
            run([SEGCODE, "frames"] + args + ["--format", "c", "--storage", "extern"] + extra).stdout, encoding="utf-8")
        (folder / "frames.c").write_text(run([SEGCODE, "frames"] + args + ["--format", "c", "--storage", "extern",
                                                                          "--definition"] + extra).stdout,
                                         encoding="utf-8")
        run(["cc", "-std=c99"] + strict + ["-o", "probe", "probe.c", "frames.c"], cwd=folder)
        self.assertEqual(run([str(folder / "probe")]).stdout.splitlines(), lines)
        if shutil.which("avr-gcc"):
            (folder / "flash.h").write_text(
                run([SEGCODE, "frames"] + args + ["--format", "c", "--storage", "progmem"] + extra).stdout,
                encoding="utf-8")
            time = f"pgm_read_word(&{name}_frame_times[{name}_frames - 1])" if differ else f"{name}_frame_ms"
            (folder / "flash.c").write_text(
                f'#include "flash.h"\nunsigned long last(void) {{ return pgm_read_byte(&{name}[{name}_frames - 1][0]); }}\n'
                f'unsigned long last_time(void) {{ return {time}; }}\n', encoding="utf-8")
            run(["avr-gcc", "-mmcu=atmega328p", "-Os", "-std=c99"] + strict + ["-c", "flash.c"], cwd=folder)
        # Python, in CPython and in MicroPython.
        folder = self.folder("frames", case, "python")
        (folder / f"{name}.py").write_text(run([SEGCODE, "frames"] + args + ["--format", "python"] + extra).stdout,
                                           encoding="utf-8")
        probe_times = f"list(m.{name}_frame_times)" if differ else f"[m.{name}_frame_ms] * len(m.{name})"
        probe = f"import {name} as m\nprint([list(f) for f in m.{name}])\nprint({probe_times})\n"
        cpython = run(["/usr/bin/python3", "-W", "error", "-X", "dev", "-B", "-c", probe], cwd=folder)
        micropython = run(["node", str(RUNNER), MICROPYTHON, str(folder), probe])
        for out in (cpython.stdout.splitlines(), micropython.stdout.splitlines()):
            self.assertEqual(json.loads(out[0]), expected)
            self.assertEqual(json.loads(out[1]), times)
        # Rust: a no_std library with -D warnings, then read back.
        folder = self.folder("frames", case, "rust")
        (folder / "table.rs").write_text(run([SEGCODE, "frames"] + args + ["--format", "rust"] + extra).stdout,
                                         encoding="utf-8")
        (folder / "lib.rs").write_text("#![no_std]\npub mod table;\n", encoding="utf-8")
        rustc = ["rustc", "--edition", "2021", "-D", "warnings"]
        run(rustc + ["--crate-type", "lib", "--crate-name", "frames", "lib.rs"], cwd=folder)
        constant = name.upper()
        (folder / "main.rs").write_text(
            "#[allow(dead_code)]\nmod table;\nfn main() {\n"
            + (f"    let times: Vec<String> = table::{constant}_FRAME_TIMES.iter().map(|t| t.to_string()).collect();\n"
               if differ else
               f"    let times: Vec<String> = table::{constant}.iter().map(|_| table::{constant}_FRAME_MS.to_string())"
               ".collect();\n")
            + "    println!(\"{}\", times.join(\" \"));\n"
            f"    for frame in table::{constant}.iter() {{\n"
            "        let codes: Vec<String> = frame.iter().map(|c| c.to_string()).collect();\n"
            "        println!(\"{}\", codes.join(\" \"));\n    }\n}\n", encoding="utf-8")
        run(rustc + ["-o", "probe", "main.rs"], cwd=folder)
        lines = run([str(folder / "probe")]).stdout.splitlines()
        self.assertEqual([int(v) for v in lines[0].split()], times)
        self.assertEqual([[int(v) for v in line.split()] for line in lines[1:]], expected)
        # Verilog and VHDL: every frame's index gives the whole display, position 0 the most
        # significant; an index past the last frame gives it dark.
        used = 0
        for weight in data["weights"]:
            used |= weight & 0xFFFFFFFF
        width = max(1, used.bit_length())
        dark = (~0 & used) if data["active_low"] else 0
        index_width = max(1, (len(expected) - 1).bit_length())
        probes = list(range(len(expected))) + ([len(expected)] if len(expected) < 1 << index_width else [])
        want = {i: expected[i] if i < len(expected) else [dark] * len(expected[0]) for i in probes}

        def split(value):
            return [(value >> (width * (len(expected[0]) - 1 - p))) & ((1 << width) - 1)
                    for p in range(len(expected[0]))]

        # Both decoders, the combinational one and the clocked one (the frame taken at clk's edge).
        bench = {"index_width": index_width, "bits": width * len(expected[0]), "probes": probes, "want": want,
                 "split": split}
        if differ:  # and each index's time, 0 past the last frame
            bench["times"] = True
            bench["want"] = {i: (want[i], times[i] if i < len(times) else 0) for i in probes}
        for clocked in (False, True):
            form = ["--clocked"] if clocked else []
            self.check_verilog_frames(case + "_clocked" * clocked, args + extra + form, name, bench, clocked)
            self.check_vhdl_frames(case + "_clocked" * clocked, args + extra + form, name, bench, clocked)

    def check_verilog_frames(self, case, args, name, bench, clocked):
        index_width, probes, split = bench["index_width"], bench["probes"], bench["split"]
        folder = self.folder("frames", case, "verilog")
        (folder / f"{name}.v").write_text(run([SEGCODE, "frames"] + args + ["--format", "verilog"]).stdout,
                                          encoding="utf-8")
        timed = "times" in bench
        edge = " #1 clk = 1; #1 clk = 0;" if clocked else ""
        shown = ("\"%0d %0d %0d\", index, segments, ms" if timed else "\"%0d %0d\", index, segments")
        steps = "\n".join(f"        index = {index_width}'d{i};{edge} #1 $display({shown});" for i in probes)
        clock = "    reg clk = 0;\n" if clocked else ""
        port = ".clk(clk), " if clocked else ""
        (folder / "tb.v").write_text(
            f"module tb;\n{clock}    reg [{index_width - 1}:0] index;\n"
            f"    wire [{bench['bits'] - 1}:0] segments;\n" + ("    wire [14:0] ms;\n" if timed else "") +
            f"    {name} dut ({port}.index(index), .segments(segments){', .ms(ms)' if timed else ''});\n"
            f"    initial begin\n{steps}\n"
            "        $finish;\n    end\nendmodule\n", encoding="utf-8")
        compiled = run(["iverilog", "-g2001", "-Wall", "-o", "sim", "tb.v", f"{name}.v"], cwd=folder)
        self.assertEqual(compiled.stderr, "")
        seen = {}
        for line in run(["vvp", "-n", "sim"], cwd=folder).stdout.splitlines():
            i, value, *ms = line.split()
            seen[int(i)] = (split(int(value)), int(ms[0])) if timed else split(int(value))
        self.assertEqual(seen, bench["want"])
        linted = run(["verilator", "--lint-only", "-Wall", f"{name}.v"], cwd=folder)
        self.assertEqual(linted.stdout + linted.stderr, "")
        synthesized = run(["yosys", "-q", "-p", f"read_verilog {name}.v; synth -top {name}"], cwd=folder)
        self.assertNotIn("Warning", synthesized.stdout + synthesized.stderr)

    def check_vhdl_frames(self, case, args, name, bench, clocked):
        index_width, probes, split = bench["index_width"], bench["probes"], bench["split"]
        folder = self.folder("frames", case, "vhdl")
        (folder / "dut.vhd").write_text(run([SEGCODE, "frames"] + args + ["--format", "vhdl"]).stdout,
                                        encoding="utf-8")
        timed = "times" in bench
        edge = " clk <= '1'; wait for 1 ns; clk <= '0';" if clocked else ""
        time = " & \" \" & integer'image(to_integer(unsigned(ms)))" if timed else ""
        steps = "\n".join(f"        index <= std_logic_vector(to_unsigned({i}, {index_width})); wait for 1 ns;{edge}\n"
                          f"        report integer'image({i}) & \" \" & to_hstring(segments){time};" for i in probes)
        clock = "    signal clk : std_logic := '0';\n" if clocked else ""
        port = "clk => clk, " if clocked else ""
        (folder / "tb.vhd").write_text(
            "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n"
            "entity tb is\nend entity tb;\narchitecture sim of tb is\n"
            f"{clock}    signal index : std_logic_vector({index_width - 1} downto 0);\n"
            f"    signal segments : std_logic_vector({bench['bits'] - 1} downto 0);\n"
            + ("    signal ms : std_logic_vector(14 downto 0);\n" if timed else "") +
            f"begin\n    dut : entity work.{name} port map ({port}index => index, segments => segments"
            f"{', ms => ms' if timed else ''});\n"
            f"    process\n    begin\n{steps}\n        wait;\n    end process;\nend architecture sim;\n",
            encoding="utf-8")
        run(["ghdl", "-a", "--std=93c", "--workdir=" + str(self.folder("frames", case, "vhdl", "93")), "dut.vhd"],
            cwd=folder)
        for step in (["-a", "dut.vhd", "tb.vhd"], ["-e", "tb"]):
            self.assertEqual(run(["ghdl", step[0], "--std=08"] + step[1:], cwd=folder).stderr, "")
        output = run(["ghdl", "-r", "--std=08", "tb"], cwd=folder)
        seen = {}
        for line in (output.stdout + output.stderr).splitlines():
            if "(report note):" in line:
                i, value, *ms = line.split("(report note):")[1].split()
                seen[int(i)] = (split(int(value, 16)), int(ms[0])) if timed else split(int(value, 16))
        self.assertEqual(seen, bench["want"])

    def test_frames(self):
        # case, arguments, --frame-ms, each frame's time (None: --frame-ms for each)
        for case, args, ms, times in (
                ("scroll_clock", ["--scroll", "HELLO", "--module", "TM1637-4"], 100, None),
                ("bar_walks_active_low", ["--patterns", "a,,,", ",a,,", ",,a,", ",,,a", "--digits", "4",
                                          "--active-low"], 150, None),
                ("alphanumeric_board", ["20.5C", "HOLD", "--module", "HT16K33-14-4"], 500, None),
                ("sixteen_segments", ["--scroll", "W.X", "--digits", "2", "--segments", "16"], 32767, None),
                ("one_digit_one_frame", ["8."], 1, None),
                ("a_frame_holds_longer", ["12:00\t32767", "1200", "12:00\t1", "--module", "TM1637-4"], 500,
                 [32767, 500, 1]),
                ("every_frame_its_own_time_active_low", ["--patterns", "a,\t40", "b,c\t40", ",\t40", "--digits", "2",
                                                         "--active-low"], 100, [40, 40, 40]),
                ("a_board_of_14_segments_holds_a_word", ["HOLD\t900", "20.5C", "--module", "HT16K33-14-4"], 250,
                 [900, 250])):
            with self.subTest(case=case):
                count = len(json.loads(run([SEGCODE, "frames"] + args + ["--format", "json"]).stdout)["frames"])
                self.frames_case(case, args, ms, times or [ms] * count)

    def test_a_long_animation_clocked_is_block_ram(self):
        # 100 frames of 8 digits, synthesized for an iCE40: the clocked decoder is its 64-bit-wide
        # memory in four 16-bit RAM blocks, where the combinational one is hundreds of LUTs. The
        # VHDL goes through GHDL's own synthesis to yosys.
        text = ("HELLO WORLD 0123456789 ABCDEF " * 4)[:91]
        frames = ["frames", "--scroll", text, "--digits", "8", "--name", "scroll"]
        # form: (RAM blocks, most LUTs)
        cases = {"verilog": (4, 0), "verilog_combinational": (0, None), "vhdl": (4, 16)}
        for case, (blocks, most_luts) in cases.items():
            with self.subTest(case):
                folder = self.folder("block_ram", case)
                language = case.split("_")[0]
                clocked = [] if case.endswith("combinational") else ["--clocked"]
                source = run([SEGCODE] + frames + ["--format", language] + clocked).stdout
                if language == "vhdl":
                    (folder / "scroll.vhd").write_text(source, encoding="utf-8")
                    source = run(["ghdl", "--synth", "--std=08", "--out=verilog", "scroll.vhd", "-e", "scroll"],
                                 cwd=folder).stdout
                (folder / "scroll.v").write_text(source, encoding="utf-8")
                report = run(["yosys", "-p", "read_verilog scroll.v; synth_ice40 -top scroll; stat"], cwd=folder).stdout
                counts = dict(re.findall(r"^\s+(SB_\w+)\s+(\d+)$", report.split("Printing statistics")[-1], re.M))
                self.assertEqual(int(counts.get("SB_RAM40_4K", 0)), blocks, counts)
                luts = int(counts.get("SB_LUT4", 0))
                if most_luts is None:
                    self.assertGreater(luts, 100, counts)
                else:
                    self.assertLessEqual(luts, most_luts, counts)

    def test_a_boards_rows_have_its_chips_width(self):
        # The quad backpack's driver takes 16-bit rows: a text whose letters light the low byte
        # only is still written in them, so a driver compiles against it in C++ and Rust.
        folder = self.folder("board_rows")
        (folder / "frames.h").write_text(run([SEGCODE, "frames", "--scroll", "HELLO", "--module", "HT16K33-14-4",
                                              "--format", "c"]).stdout, encoding="utf-8")
        (folder / "display.h").write_text(run([SEGCODE, "text", "HELL", "--module", "HT16K33-14-4",
                                               "--format", "c"]).stdout, encoding="utf-8")
        (folder / "driver.cpp").write_text(
            '#include <cstdint>\n#include "frames.h"\n#include "display.h"\n'
            "static unsigned show(const std::uint16_t (&rows)[4]) { return rows[0] | rows[3]; }\n"
            "int main() {\n    unsigned lit = show(display);\n"
            "    for (const auto &frame : animation)\n        lit |= show(frame);\n    return lit == 0;\n}\n",
            encoding="utf-8")
        run(["g++", "-std=c++17", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "driver", "driver.cpp"],
            cwd=folder)
        run([str(folder / "driver")])
        (folder / "table.rs").write_text(run([SEGCODE, "frames", "--scroll", "HELLO", "--module", "HT16K33-14-4",
                                              "--format", "rust"]).stdout, encoding="utf-8")
        (folder / "main.rs").write_text(
            "#[allow(dead_code)]\nmod table;\nfn show(rows: &[u16; 4]) -> u16 { rows[0] | rows[3] }\n"
            "fn main() {\n    let lit = table::ANIMATION.iter().fold(0, |lit, frame| lit | show(frame));\n"
            "    assert_ne!(lit, 0);\n}\n", encoding="utf-8")
        run(["rustc", "--edition", "2021", "-D", "warnings", "-o", "driver", "main.rs"], cwd=folder)
        run([str(folder / "driver")])

    def test_names_at_the_edge(self):
        for fmt in FORMATS:
            check = getattr(self, "check_" + fmt)
            for name in NAMES[fmt]["ok"]:
                with self.subTest(format=fmt, name=name):
                    check("name_" + name, ["font", "--range", "48-50"], name)
            for name in NAMES[fmt]["refused"]:
                with self.subTest(format=fmt, refused=name):
                    result = segcode(["table", "--format", fmt, "--name", name])
                    self.assertEqual(result.returncode, 2, result.stdout)
                    self.assertEqual(result.stdout, "")
                    self.assertIn(repr(name)[1:-1], result.stderr)


if __name__ == "__main__":
    SEGCODE = str(pathlib.Path(sys.argv[1]).resolve())
    MICROPYTHON = str(pathlib.Path(sys.argv[2]).resolve())
    missing = [tool for tool in ("rustc", "iverilog", "vvp", "yosys", "ghdl", "verilator", "node")
               if not shutil.which(tool)]
    if not pathlib.Path(MICROPYTHON).is_file():
        missing.append(MICROPYTHON)
    if missing:
        sys.exit(f"missing: {', '.join(missing)} (tools/test-deps.txt: rustc, iverilog, yosys, ghdl, verilator, npm;"
                 " MicroPython comes with the build's npm ci)")
    os.environ.setdefault("PYTHONDONTWRITEBYTECODE", "1")
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:])
