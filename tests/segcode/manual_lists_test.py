#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""segcode(1) lists what `segcode describe` lists: every command in the synopsis and in
COMMANDS, in the program's order, each with the formats it writes; every option in OPTIONS;
every chip, board and limit. Arguments: the segcode program, the manual page."""
import json
import re
import subprocess
import sys
import unittest

SEGCODE, MANUAL = sys.argv[1], sys.argv[2]


def section(text, name):
    match = re.search(r"^\.SH " + name + r"\n(.*?)(?=^\.SH )", text, re.S | re.M)
    return match.group(1) if match else ""


class ManualLists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.described = json.loads(subprocess.run([SEGCODE, "describe"], capture_output=True, check=True,
                                                  text=True).stdout)
        with open(MANUAL, encoding="utf-8") as manual:
            cls.manual = manual.read().replace("\\-", "-")

    def commands(self):
        return [c["name"] for c in self.described["commands"]]

    def test_synopsis_names_every_command_in_order(self):
        synopsis = re.findall(r"^\.B segcode (\w+)", section(self.manual, "SYNOPSIS"), re.M)
        self.assertEqual(synopsis, self.commands())

    def test_each_command_has_its_entry_with_its_formats(self):
        entries = re.split(r"^\.TP\n", section(self.manual, "COMMANDS"), flags=re.M)[1:]
        heads = [re.match(r"\.BI? (\w+)", entry).group(1) for entry in entries]
        self.assertEqual(heads, self.commands())
        for entry, command in zip(entries, self.described["commands"]):
            with self.subTest(command=command["name"]):
                listed = re.search(r"Options:.*?--format ([a-z|]+)", entry, re.S)
                self.assertIsNotNone(listed, "its entry names no --format list")
                self.assertEqual(set(listed.group(1).split("|")), set(command["formats"]))

    def test_identifys_entry_names_every_chip_it_probes(self):
        entries = re.split(r"^\.TP\n", section(self.manual, "COMMANDS"), flags=re.M)[1:]
        entry = next(e for e in entries if e.startswith(".B identify"))
        chips = next(o for o in self.described["options"] if o["name"] == "--chip")["choices"]
        # The chips in its parenthesis are those --chip takes, no more and no fewer.
        named = re.findall(r"\b[A-Z]{2}[0-9A-Z]{3,}\b", entry.split("(--chip")[1].split(")")[0])
        self.assertEqual(sorted(named), sorted(chips))

    def test_every_option_has_an_entry(self):
        options = section(self.manual, "OPTIONS")
        for option in self.described["options"]:
            with self.subTest(option=option["name"]):
                self.assertRegex(options, r"(?m)^\.BI? " + re.escape(option["name"]) + r"\b")

    def test_each_formats_entry_names_the_commands_that_write_it(self):
        entry = re.search(r"^\.BI --format \" FORMAT\"\n(.*?)^\.TP", section(self.manual, "OPTIONS"), re.S | re.M)
        self.assertIsNotNone(entry)
        for fmt in self.described["formats"]:
            if set(fmt["commands"]) == set(self.commands()):
                continue  # every command's: no list to keep
            with self.subTest(format=fmt["name"]):
                said = re.search(r"^\.B " + fmt["name"] + r"\n\(([^)]*)\)", entry.group(1), re.M)
                self.assertIsNotNone(said, "its entry names no commands")
                commands = set(re.split(r", | and ", said.group(1)))
                self.assertEqual(commands, set(fmt["commands"]))

    def test_every_chip_board_and_limit_is_named(self):
        names = [chip["name"] for chip in self.described["chips"]] + [b["name"] for b in self.described["boards"]]
        limits = self.described["limits"]
        numbers = [f"{limits['frames']:,}", str(limits["frame_ms"]["most"]), str(limits["digits"]["most"])]
        for word in names:
            with self.subTest(name=word):
                self.assertIn(word, self.manual)
        for number in numbers:
            with self.subTest(limit=number):
                self.assertTrue(number in self.manual or number.replace(",", "") in self.manual)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
