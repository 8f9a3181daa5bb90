// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/limits.h"
#include "segcode/writers/output_c.h"

namespace segcode {

// The output formats; which command writes which is in its row of the command table.
enum class Format { Text, Json, C, Python, Rust, Verilog, Vhdl, Svg, Arduino, Glyphs, Patterns, Board };

enum class Option {
    Segments,
    Weights,
    Bits,
    Wiring,
    ActiveLow,
    Format,
    Glyph,
    Glyphs,
    LowerCase,
    Chars,
    Range, // one line a group
    Digits,
    Align,
    Reverse,
    DigitOrder,
    Colon,
    Module,
    BoardFile,
    Output,
    Name,
    Storage,
    Definition,
    Default,
    Clocked,
    Patterns,
    FramesFile,
    Scroll,
    FrameMs,
    TextFile,
    Pins,
    I2cAddress,
    Guess,
    Chip,
    Shows,
    Saw,
};

// The options of one command line, each read into its type.
struct Options {
    std::set<Option> given;

    const DigitKind *kind = &SevenSegments(); // a module's own kind when not given

    // How the segments are wired: at most one of the three.
    std::optional<std::string> weights;
    std::optional<std::string> bits;
    std::optional<std::string> wiring;
    bool activeLow = false;

    Format format = Format::Text;
    std::vector<std::string> glyphs;      // every --glyph, in order
    std::optional<std::string> glyphFile; // "-": standard input
    bool lowerCase = false;

    std::optional<std::string> chars;     // table
    CodeRange range;                      // font
    DisplayLayout layout;                 // text: digits, alignment, digit order, colons
    std::optional<std::string> module;    // text and frames: a display board's whole buffer
    std::optional<std::string> boardFile; // the same for a board of one's own; "-": standard input

    std::optional<std::string> output; // a file instead of standard output
    std::optional<std::string> name;   // the source formats' table
    Storage storage = Storage::Const;
    bool definition = false;
    std::optional<std::string> otherwise; // the HDL decoders: the segments lit for any other input, as given
    bool clocked = false;                 // the HDL frames decoder: registered, from block RAM

    // frames: where the frames come from besides FRAME operands, and the time of one.
    bool patterns = false;
    std::optional<std::string> framesFile; // "-": standard input
    std::optional<std::string> scroll;
    int frameMs = kDefaultFrameMs;

    std::optional<std::string> textFile; // text: TEXT from a file instead, "-": standard input

    // A sketch's wiring to the board: each pin by its role (as given), and an I2C chip's address.
    std::vector<std::pair<std::string, std::string>> pins;
    int i2cAddress = 0x70;

    bool guess = false; // read: find the table's wiring and meaning

    // identify: the chip, what the board showed of the probe, and what lit at each test step.
    std::optional<std::string> chip;
    std::optional<std::string> shows;
    std::optional<std::vector<std::string>> saw;
    // What "-" reads instead of the process's standard input, where the caller gives it (the
    // web page, which has none).
    const std::string *standardInput = nullptr;
    // The same for files by name: what the caller hands over instead of a file system.
    const std::vector<std::pair<std::string, std::string>> *files = nullptr;

    bool Has(Option option) const { return given.count(option) != 0; }
};

} // namespace segcode
