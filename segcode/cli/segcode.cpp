// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/cli/segcode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <set>

#include "core/notation.h"
#include "core/version.h"
#include "segcode/cli/describe.h"
#include "segcode/cli/form.h"
#include "segcode/library/board_data.h"
#include "segcode/library/identify.h"
#include "segcode/library/input_error.h"
#include "segcode/library/table_guess.h"
#include "segcode/library/utf8.h"
#include "segcode/writers/output_arduino.h"
#include "segcode/writers/output_c.h"
#include "segcode/writers/output_hdl.h"
#include "segcode/writers/output_json.h"
#include "segcode/writers/output_python.h"
#include "segcode/writers/output_read.h"
#include "segcode/writers/output_rust.h"
#include "segcode/writers/output_svg.h"
#include "segcode/writers/output_text.h"

namespace segcode {

namespace {

// Turns the wiring options into one Wiring for the digit kind chosen. The options are tried in the
// order --bits, --wiring, --weights, and the kind's default wiring stands when none is given. Each
// is read against o.kind, since what a segment letter or a weight's place means depends on the
// kind of digit.
Wiring WiringOf(const Options &o)
{
    Wiring wiring = o.bits      ? WiringFromBits(*o.bits, *o.kind)
                    : o.wiring  ? WiringFromName(*o.wiring, *o.kind)
                    : o.weights ? WiringFromWeights(*o.weights, *o.kind)
                                : DefaultWiring(*o.kind);
    // Set last, over whatever the branch above left in the wiring, so the flag alone decides the
    // polarity for all four sources.
    wiring.activeLow = o.activeLow;
    return wiring;
}

// A file's content as it is, or standard input's for "-" (the text given for it, if any); `what`
// names the file in messages ("frames file").
std::string ReadInputAsItIs(const std::string &path, const Options &o, std::string_view what, std::size_t largest)
{
    // Every message below is built from this name, so a failure reads the same whether the content
    // came from the caller or from the disk.
    const std::string name = std::string(what) + " " + Quote(path);
    const bool standardInput = path == "-";
    // Text handed over by the caller takes the place of the process's standard input, with the
    // same limit as a real file. In the message the shift by 20 turns bytes into MiB: a limit of
    // 4194304 bytes is reported as 4 MiB.
    if (standardInput && o.standardInput) {
        if (o.standardInput->size() > largest)
            throw InputError("the " + name + " is over " + std::to_string(largest >> 20) + " MiB");
        return *o.standardInput;
    }
    // Files the caller hands over are looked up by their exact name, and the first match is used.
    // A name that is not among them falls through to the file system below, so both sources can
    // serve one command line.
    if (o.files && !standardInput) {
        for (const auto &[named, content] : *o.files) {
            if (named != path)
                continue;
            if (content.size() > largest)
                throw InputError("the " + name + " is over " + std::to_string(largest >> 20) + " MiB");
            return content;
        }
    }
    // C's files, not streams: the web page links this too. A file that cannot be read is
    // named with the system's reason (no such file, a folder, no permission).
    const auto reason = [] { return errno ? std::string(": ") + std::strerror(errno) : std::string(); };
    // The reason above is built from errno, so a value left by an earlier call has to go first. If
    // a call then fails without setting errno, the message ends without a reason instead of giving
    // a wrong one.
    errno = 0;
    std::FILE *file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (!file)
        throw InputError("cannot read the " + name + reason());
    // One byte more than the limit is asked for, so that a file too large is noticed without
    // reading all of it. With a limit of 10 the buffer holds 11: a file of 10 bytes gives 10 and
    // passes, and one of 5000 gives 11 and is refused below.
    std::string content(largest + 1, '\0');
    // The string is cut to the count fread returns, so a short file does not keep the zero bytes
    // that filled the buffer.
    content.resize(std::fread(content.data(), 1, content.size(), file));
    const bool failed = std::ferror(file) != 0;
    // Taken before fclose, which may change errno and so lose the cause of the failed read.
    const std::string why = failed ? reason() : std::string();
    if (!standardInput)
        std::fclose(file);
    // A failed read is reported ahead of the size, and only after the file is closed. Standard
    // input is left open, as this function did not open it.
    if (failed)
        throw InputError("cannot read the " + name + why);
    if (content.size() > largest)
        throw InputError("the " + name + " is over " + std::to_string(largest >> 20) + " MiB");
    return content;
}

// The same without the byte-order mark an editor may put first.
std::string ReadInput(const std::string &path, const Options &o, std::string_view what, std::size_t largest)
{
    // The limit is checked on the raw content, so a byte-order mark counts towards it although it
    // is dropped here. Only the UTF-8 mark is known; a file in another encoding passes through as
    // it is.
    std::string content = ReadInputAsItIs(path, o, what, largest);
    if (content.starts_with("\xEF\xBB\xBF"))
        content.erase(0, 3);
    return content;
}

// The built-in glyphs, then the file's, then each --glyph: a later source overrides an earlier
// one, but one source may not give a character twice. Where ":" is the colon (text, frames, a
// sketch's serial display) no --glyph may draw it.
GlyphSet GlyphsOf(const Options &o, const DigitKind &kind, const Module *board = nullptr, bool colonIsColon = false)
{
    // Starts from the built-in glyphs of the kind passed in, which may be a board's and not the
    // one in the options. The sources are then applied in order on the same set, so the later one
    // wins without any comparison.
    GlyphSet glyphs(o.lowerCase, kind);
    if (board) { // a glyph may light the board's marks
        std::vector<std::string> marks;
        for (const auto &[name, place] : board->marks)
            marks.push_back(name);
        // Has to come before the glyph file and the --glyph definitions are read, because those
        // are the places where a mark's name may be used.
        glyphs.AllowMarks(std::move(marks));
    }
    if (o.glyphFile)
        ReadGlyphText(ReadInput(*o.glyphFile, o, "glyph file", kMostGlyphFileBytes), *o.glyphFile, glyphs);
    // Holds what Override returned for the --glyph options alone. A character the glyph file also
    // gives is therefore overridden quietly, while --glyph 7=abcf followed by --glyph 7=abc fails
    // to insert the second time and is refused.
    std::set<std::string> defined;
    for (const std::string &definition : o.glyphs) {
        // Tested on the text of the definition before Override sees it, so the user is told why
        // the colon is refused. Commands that show single characters leave colonIsColon false and
        // may define it.
        if (colonIsColon && definition.starts_with(":="))
            throw InputError("--glyph ':' would never be drawn: in a text ':' is the colon, which --colon or the "
                             "board lights");
        if (!defined.insert(glyphs.Override(definition)).second)
            throw InputError("--glyph gives " + Quote(Utf8CharAt(definition, 0)) + " twice");
    }
    return glyphs;
}

// A table of codes as source code in the language asked for, under its name (checked against
// that language's rules).
void WriteSource(const Options &o, CodeTable table, const std::string &defaultName, TextOut &out)
{
    // The table comes by value because its name and its segments for other inputs are filled in
    // here. Callers leave both empty and pass the rest. Each branch checks the name before it
    // writes, so a bad name leaves no half-written table.
    table.name = o.name.value_or(defaultName);
    // The pattern is read in the table's own kind of digit, not the one in the options: for a
    // board the two can differ when --segments is not given.
    table.otherwise = o.otherwise ? PatternSegments(*o.otherwise, *table.wiring.kind) : "";
    switch (o.format) {
    case Format::Python:
        CheckPythonName(table.name);
        WritePythonTable(out, table);
        return;
    case Format::Rust:
        CheckRustName(table.name);
        WriteRustTable(out, table);
        return;
    case Format::Verilog:
        CheckVerilogName(table.name);
        WriteVerilogTable(out, table);
        return;
    case Format::Vhdl:
        CheckVhdlName(table.name);
        WriteVhdlTable(out, table);
        return;
    // C takes the default branch. Its name check also gets the storage, which the other languages
    // do not have.
    default:
        CheckCName(table.name, o.storage);
        WriteCTable(out, table, o.storage, o.definition);
        return;
    }
}

// The rows of table and text, in the format asked for; `board` for its buffer, whose rows have
// the board's width whatever this text lights.
void WriteRows(const Options &o, const std::vector<Row> &rows, const Wiring &wiring, const std::string &defaultName,
               TextOut &out, const Module *board = nullptr)
{
    // Text and JSON have writers of their own; any other format goes on as a CodeTable. The empty
    // fourth field is where a font puts its first character code, and the last is the board's row
    // width in bits, or 0 when there is no board to set one.
    if (o.format == Format::Text)
        WriteRowsText(out, rows, board != nullptr);
    else if (o.format == Format::Json)
        WriteRowsJson(out, rows, wiring, board != nullptr);
    else
        WriteSource(o, {{}, EntriesOf(rows), wiring, std::nullopt, "", board ? board->rowBits : 0u}, defaultName, out);
}

// Works in two steps: the pattern becomes the set of segments it lights, then the wiring turns
// those into a number. Both steps use the same wiring, and so the same kind. It reads operands[0]
// directly and relies on the operand having been required beforehand.
ExitStatus RunEncode(const Invocation &in, TextOut &out)
{
    const Wiring wiring = WiringOf(in.options);
    const std::string segments = PatternSegments(in.operands[0], *wiring.kind);
    const std::int32_t code = CodeOf(segments, wiring);
    if (in.options.format == Format::Json)
        WriteCodeJson(out, segments, code, wiring);
    else
        WriteCodeText(out, code);
    return ExitStatus::Success;
}

// The reverse of encode: it looks for the patterns whose code equals the number. Finding none is a
// result, not an error. The output is still written, in JSON with an empty list of patterns, and
// only the exit status tells a script about it.
ExitStatus RunDecode(const Invocation &in, TextOut &out)
{
    const Wiring wiring = WiringOf(in.options);
    const GlyphSet glyphs = GlyphsOf(in.options, *in.options.kind);
    const std::int32_t code = ParseCode(in.operands[0]);
    const std::vector<std::string> patterns = PatternsWithCode(code, wiring);
    if (in.options.format == Format::Json)
        WritePatternsJson(out, code, patterns, glyphs, wiring);
    else if (patterns.empty())
        out << "no pattern gives " << code << '\n';
    else
        WritePatternsText(out, patterns, glyphs);
    return patterns.empty() ? ExitStatus::NoPattern : ExitStatus::Success;
}

// Every character of --chars becomes one row, or the hexadecimal digits do when the option is
// missing. The same rows feed the picture and the written formats. The table is called
// segment_codes in source code unless --name says otherwise.
ExitStatus RunTable(const Invocation &in, TextOut &out)
{
    const Wiring wiring = WiringOf(in.options);
    const GlyphSet glyphs = GlyphsOf(in.options, *in.options.kind);
    const std::string chars = in.options.chars.value_or(std::string(kHexDigitChars));
    const std::vector<Row> rows = CharacterRows(chars, glyphs, wiring);
    if (in.options.format == Format::Svg)
        WriteSvg(out, RowsPicture(rows, "The glyphs of \"" + chars + "\"", *wiring.kind));
    else
        WriteRows(in.options, rows, wiring, std::string(in.command->tableName), out);
    return ExitStatus::Success;
}

// TEXT: the operand, or the text file's one line without its line break.
std::string TextOf(const Invocation &in)
{
    if (!in.options.textFile)
        return in.operands[0];
    std::string text = ReadInput(*in.options.textFile, in.options, "text file", kMostTextFileBytes);
    // One line break is dropped, first the LF and then a CR before it, so "3.14\r\n" and "3.14\n"
    // both give "3.14". Of "3.14\n\n" one LF remains, which the check for more lines below
    // refuses.
    if (text.ends_with('\n'))
        text.pop_back();
    if (text.ends_with('\r'))
        text.pop_back();
    if (!IsValidUtf8(text))
        throw InputError("the text file " + Quote(*in.options.textFile) + " is not UTF-8 text");
    if (text.find_first_of("\r\n") != std::string::npos)
        throw InputError("the text file " + Quote(*in.options.textFile) + " holds more than one line");
    return text;
}

// The display text and frames light: a board (its kind, its chip's wiring), or the digits of
// the options' kind and wiring.
struct Display {
    // Owns the board that `module` points to when it was read from a file, so a copied or returned
    // Display stays valid. Null for a built-in board.
    std::shared_ptr<const Module> file; // a board file's board
    // Null when the digits are described by the options alone. The commands test this to choose
    // between the board's functions and the plain display's.
    const Module *module = nullptr;
    const DigitKind *kind = nullptr;
    Wiring wiring;
};

// Decides once what is being lit, for all commands that accept a board. Without --module or
// --board-file the kind and wiring options count; with one of them the board sets the kind, the
// chip and the wiring. If both were set, the board file would be used.
Display DisplayOf(const Options &o)
{
    if (!o.module && !o.boardFile)
        return {nullptr, nullptr, o.kind, WiringOf(o)};
    std::shared_ptr<const Module> file;
    if (o.boardFile)
        file = std::make_shared<const Module>(
            ReadBoardFile(ReadInput(*o.boardFile, o, "board file", kMostBoardFileBytes), *o.boardFile));
    const Module &module = file ? *file : ModuleNamed(*o.module);
    // The board's digits are of one kind: --segments may say so, never otherwise.
    const DigitKind &kind = DigitKindNamed(module.kind);
    // Kinds are compared by address, as both pointers come from the shared kind objects. The test
    // for the option being given matters: o.kind holds seven segments by default, which would
    // otherwise clash with every board of another kind.
    if (o.Has(Option::Segments) && o.kind != &kind)
        throw InputError("the module " + std::string(module.name) + " has " + std::string(kind.words) +
                         " digits, not " + std::string(o.kind->words));
    // The wiring follows from the board's chip, so --weights, --bits, --wiring and --active-low
    // are not looked at on this path. The origin gets the board's name in front, for instance
    // "module TM1637-4, " before the chip's own text.
    Wiring wiring = WiringFromName(module.chip, kind);
    wiring.origin = "module " + std::string(module.name) + ", " + wiring.origin;
    return {file, &module, &kind, wiring};
}

// Looks the chip up by name and kind together, so a name listed for several kinds gives the entry
// that fits the board. The result refers into the list from NamedWirings and SketchOf keeps its
// address, so that list has to outlive the sketch.
const NamedWiring &ChipOf(const Module &board)
{
    for (const NamedWiring &chip : NamedWirings())
        if (chip.name == board.chip && chip.kind == board.kind)
            return chip;
    throw InputError("the board " + board.name + " names no chip segcode knows: " + board.chip);
}

// The chip's every line on a pin: --pins where it names one, else the chip's default.
std::vector<std::pair<std::string, std::string>> SketchPins(const Options &o, const NamedWiring &chip, bool serial)
{
    // The roles are gathered for the error message alone. A chip without pins leaves the text
    // empty, and the message then says where such a chip is connected instead of listing nothing.
    std::string roles;
    for (const auto &[role, pin] : chip.pins)
        roles += (roles.empty() ? "" : ", ") + role;
    // Each role given has to be one of the chip's, checked before any pin is assigned. The loop
    // below goes through the chip's roles and would otherwise pass over a misspelled one in
    // silence.
    for (const auto &given : o.pins)
        if (std::none_of(chip.pins.begin(), chip.pins.end(),
                         [&given](const auto &p) { return p.first == given.first; }))
            throw InputError("--pins names " + Quote(given.first) + ", no line of the " + chip.name +
                             (roles.empty() ? " (it is on the Arduino's SDA and SCL)" : " (" + roles + ")"));
    // Filled in the order of the chip's own list, whatever the order of --pins, so the sketch can
    // count on that order.
    std::vector<std::pair<std::string, std::string>> pins;
    for (const auto &[role, pin] : chip.pins) {
        std::string at = std::to_string(pin);
        for (const auto &[given, value] : o.pins)
            if (given == role)
                at = value;
        // Defaults take part in this check as well as the pins given. With lines X on 2 and Y on 3
        // by default, --pins that moves only X to 3 fails when Y's turn comes, as Y still wants 3.
        // Moving both, X to 3 and Y to 2, passes.
        for (const auto &[other, taken] : pins)
            if (taken == at)
                throw InputError("--pins puts " + other + " and " + role + " on pin " + at + ": give each its own");
        if (serial && (at == "0" || at == "1"))
            throw InputError("the serial display reads the serial port on pins 0 and 1: put " + role +
                             " on another pin with --pins");
        pins.emplace_back(role, at);
    }
    return pins;
}

// Takes the codes in row order and leaves the segments and characters behind. The cast keeps the
// bits as they are: a code with bit 31 set is negative as a signed number but holds the same
// pattern in the buffer.
std::vector<std::uint32_t> BufferOf(const std::vector<Row> &rows)
{
    std::vector<std::uint32_t> buffer;
    for (const Row &row : rows)
        buffer.push_back(static_cast<std::uint32_t>(row.code));
    return buffer;
}

// A sketch's board and wiring, as the command line gives them.
Sketch SketchOf(const Invocation &in, const Display &display, Sketch::Shows shows)
{
    // Fills in what all sketches share and leaves the buffers, font or captions to the caller. The
    // display must have a board, since display.module is followed without a test. The chip is
    // checked first, because the pins and the address make sense only for a chip a sketch can be
    // written for.
    const Options &o = in.options;
    Sketch sketch;
    sketch.shows = shows;
    sketch.board = display.module;
    sketch.chip = &ChipOf(*display.module);
    if (!SketchSpeaks(sketch.chip->protocol))
        throw InputError("segcode writes no Arduino sketch for the " + sketch.chip->name + " of the board " +
                         display.module->name + " yet");
    if (shows == Sketch::Shows::Steps && (sketch.chip->protocol == "74hc595"))
        throw InputError("a board on 74HC595 has no display memory to probe");
    // Asks whether the option was given and not what the address is, because i2cAddress holds 0x70
    // even when nobody set it and is copied into the sketch below either way.
    if (o.Has(Option::I2cAddress) && sketch.chip->protocol != "ht16k33")
        throw InputError("--i2c-address goes with a board on an HT16K33, not the " + sketch.chip->name);
    sketch.pins = SketchPins(o, *sketch.chip, shows == Sketch::Shows::SerialDisplay);
    sketch.i2cAddress = o.i2cAddress;
    // Rebuilds the command line from the arguments as they were typed. Each one goes through
    // ShellWord, so that an argument with a space remains one word in the result.
    sketch.madeBy = "segcode";
    for (const std::string &arg : in.args)
        sketch.madeBy += " " + ShellWord(arg);
    sketch.frameMs = o.frameMs;
    // Dark is worked out from blank digits and not written as zeros, because under an active-low
    // wiring an unlit segment is a set bit. Going through BoardBuffer gives it the same layout as
    // the buffers the sketch shows.
    const std::vector<Row> blank(display.module->Digits(), Row{" ", "", CodeOf("", display.wiring)});
    sketch.dark = BufferOf(BoardBuffer(*display.module, blank, false));
    return sketch;
}

// Reads the text, settles the display, then builds the glyphs for that display's kind, in that
// order, as a board may change the kind and add marks. Pictures are drawn from the text itself;
// all other formats start from the rows of codes.
ExitStatus RunText(const Invocation &in, TextOut &out)
{
    const std::string text = TextOf(in);
    const Options &o = in.options;
    const Display display = DisplayOf(o);
    const GlyphSet glyphs = GlyphsOf(o, *display.kind, display.module, true);
    if (o.format == Format::Svg) {
        WriteSvg(out, display.module ? ModulePicture(text, o.layout.alignLeft, *display.module, glyphs, display.wiring)
                                     : DisplayPicture(text, o.layout, glyphs, display.wiring));
        return ExitStatus::Success;
    }
    // With a board the rows are its whole buffer and, of the layout, only the alignment is used,
    // since the board fixes its own digits and colon. Without one, the entire layout from the
    // options applies.
    const std::vector<Row> rows = display.module
                                      ? ModuleRows(text, o.layout.alignLeft, *display.module, glyphs, display.wiring)
                                      : DisplayRows(text, o.layout, glyphs, display.wiring);
    if (o.format == Format::Arduino) {
        Sketch sketch = SketchOf(in, display, Sketch::Shows::Text);
        // A still text is a sketch with a single buffer; frames fill the same list with one buffer
        // a frame.
        sketch.buffers.push_back(BufferOf(rows));
        WriteArduinoSketch(out, sketch);
        return ExitStatus::Success;
    }
    WriteRows(o, rows, display.wiring, std::string(in.command->tableName), out, display.module);
    return ExitStatus::Success;
}

// The font sketch: a serial display that shows each line it receives with the font.
ExitStatus WriteSerialDisplay(const Invocation &in, TextOut &out)
{
    const Options &o = in.options;
    const Display display = DisplayOf(o);
    const GlyphSet glyphs = GlyphsOf(o, *display.kind, display.module, true);
    Sketch sketch = SketchOf(in, display, Sketch::Shows::SerialDisplay);
    // Both ends of the range count, so it holds last - first + 1 codes and the test has to be >=.
    // If the limit were 10, codes 48 to 57 would differ by 9 and pass, while 48 to 58 would differ
    // by 10 and be refused.
    if (o.range.last - o.range.first >= kMostSketchFont)
        throw InputError("--range for an Arduino sketch takes at most " + std::to_string(kMostSketchFont) +
                         " codes, for an Uno's flash");
    // The font is stored by segment number and not in the board's wiring. A glyph lighting
    // segments 0 and 2 becomes 1 + 4 = 5 on any board, and the places below say where each segment
    // sits in this one's buffer, so the two must keep the same numbering.
    Wiring indices = DefaultWiring(*display.kind); // bit i: segment i
    for (std::size_t s = 0; s < indices.weights.size(); ++s)
        indices.weights[s] = std::int32_t{1} << s;
    sketch.first = o.range.first;
    for (const FontEntry &entry : FontEntries(o.range, glyphs, indices))
        sketch.font.push_back(static_cast<std::uint32_t>(entry.row.code));
    sketch.places = SegmentPlaces(*display.module, display.wiring);
    // Characters that light the board's marks are kept apart from the font and are keyed by code
    // point. One for which CodePointOf gives nothing is left out.
    for (const auto &[character, marks] : glyphs.MarkGlyphs())
        if (const auto code = CodePointOf(character))
            sketch.markGlyphs.emplace_back(*code, MarkIndices(*display.module, marks));
    // The sketch has room for one colon, so the first gap is taken. On a board without any,
    // colonGap keeps its initial value.
    if (const std::vector<std::size_t> gaps = ColonGaps(*display.module); !gaps.empty())
        sketch.colonGap = gaps.front();
    WriteArduinoSketch(out, sketch);
    return ExitStatus::Success;
}

ExitStatus RunFont(const Invocation &in, TextOut &out)
{
    // Leaves before the wiring options are read: the sketch takes its kind and wiring from a
    // board, through DisplayOf, while the formats below use the options alone.
    if (in.options.format == Format::Arduino)
        return WriteSerialDisplay(in, out);
    const Wiring wiring = WiringOf(in.options);
    const GlyphSet glyphs = GlyphsOf(in.options, *in.options.kind);
    const std::vector<FontEntry> entries = FontEntries(in.options.range, glyphs, wiring);
    // The source formats also receive the first code of the range, as the position in the table is
    // the character code less that number. With a range from 32, the letter A, code 65, is entry
    // 33.
    if (in.options.format == Format::Text)
        WriteFontText(out, entries);
    else if (in.options.format == Format::Svg)
        WriteSvg(out, FontPicture(entries, in.options.range, *wiring.kind));
    else if (in.options.format == Format::Json)
        WriteFontJson(out, in.options.range, entries, wiring);
    else
        WriteSource(in.options, {{}, EntriesOf(entries), wiring, in.options.range.first},
                    std::string(in.command->tableName), out);
    return ExitStatus::Success;
}

// Text and JSON give a code for each glyph and so need the wiring. The picture is drawn from the
// glyphs alone, whatever the wiring.
ExitStatus RunGlyphs(const Invocation &in, TextOut &out)
{
    const Wiring wiring = WiringOf(in.options);
    const GlyphSet glyphs = GlyphsOf(in.options, *in.options.kind);
    if (in.options.format == Format::Json)
        WriteGlyphsJson(out, glyphs, wiring);
    else if (in.options.format == Format::Svg)
        WriteSvg(out, GlyphsPicture(glyphs));
    else
        WriteGlyphsText(out, glyphs, wiring);
    return ExitStatus::Success;
}

// The digits a colon follows, from the left.
std::vector<std::size_t> SortedColons(const DisplayLayout &layout)
{
    // Sorts a copy, as the colons may be given in any order and the layout in the options is not
    // to change: 3,1 becomes 1,3.
    std::vector<std::size_t> colons = layout.colons;
    std::sort(colons.begin(), colons.end());
    return colons;
}

// The frames' lines: the operands, the frames file's or the scrolled text's; exactly one. A
// scrolled text's frames each light colons of their own, which `colonsOfEach` receives.
std::vector<std::string> FrameSourceLines(const Invocation &in, const Display &display, const GlyphSet &glyphs,
                                          std::vector<std::vector<std::size_t>> &colonsOfEach)
{
    const Options &o = in.options;
    // Each condition counts as 0 or 1, so the sum is the number of sources given. A FRAME together
    // with --scroll makes 2 and is refused, and an empty command line makes 0.
    const int sources = !in.operands.empty() + o.Has(Option::FramesFile) + o.Has(Option::Scroll);
    if (sources == 0)
        throw InputError("frames needs a FRAME such as \"1234\", --frames-file or --scroll");
    if (sources > 1)
        throw InputError("FRAME operands, --frames-file and --scroll exclude each other: give one");
    if (o.framesFile)
        return FrameLines(ReadInput(*o.framesFile, o, "frames file", kMostFramesFileBytes));
    if (o.scroll) {
        // The characters that light a board's marks stay where the marks are: lit in every frame.
        // A character without a glyph is named with its place in the text, which the user wrote,
        // not by the frames made of it.
        std::string moving, marks;
        // Counts characters from 1, while i counts bytes. In "é~" the first character takes two
        // bytes, so "~" starts at byte 2 and is still reported as character 2.
        std::size_t place = 0;
        for (std::size_t i = 0; i < o.scroll->size();) {
            const std::string_view ch = Utf8CharAt(*o.scroll, i);
            i += ch.size();
            ++place;
            // The point and the colon pass without a glyph of their own, as they light a digit's
            // point or the colon. Checking here, before the text is cut into frames, lets the
            // message point into the text as the user typed it.
            if (ch != "." && ch != ":" && !glyphs.MarksOf(ch) && !glyphs.Find(ch))
                throw InputError("--scroll " + Quote(*o.scroll) + ": no " + std::string(glyphs.Kind().words) +
                                 " glyph for " + Quote(ch) + ", character " + std::to_string(place) +
                                 " (see segcode glyphs)");
            (glyphs.MarksOf(ch) ? marks : moving) += ch;
        }
        // A board brings the places of its colon; otherwise --colon gives them. Both lists run
        // from the left, which is why the options' list is sorted first.
        const std::vector<std::size_t> gaps = display.module ? ColonGaps(*display.module) : SortedColons(o.layout);
        std::vector<std::string> lines;
        for (ScrolledLine &scrolled :
             ScrollLines(moving, display.module ? display.module->Digits() : o.layout.digits, gaps)) {
            // Lines and colons are added in the same turn, so entry k of one belongs to entry k of
            // the other. The other sources leave colonsOfEach empty.
            lines.push_back(std::move(scrolled.line) + marks);
            colonsOfEach.push_back(std::move(scrolled.colons));
        }
        return lines;
    }
    return in.operands;
}

// Each frame as seen from the front; a pattern frame's digits from the left, as given.
std::vector<Picture> FramePictures(const std::vector<Frame> &frames, const Options &o, const Display &display,
                                   const GlyphSet &glyphs)
{
    std::vector<Picture> pictures;
    for (const Frame &frame : frames) {
        // Frames given as text are drawn again from their source line, by the same functions as
        // the picture of a single text. Patterns have no characters to look up, so their picture
        // is put together below from the segments already read.
        if (!o.patterns) {
            pictures.push_back(display.module ? ModulePicture(frame.source, o.layout.alignLeft, *display.module, glyphs,
                                                              display.wiring)
                                              : DisplayPicture(frame.source, o.layout, glyphs, display.wiring));
            continue;
        }
        Picture picture{Picture::Kind::Display, {}, {}, display.kind};
        // With a board frame.rows is the buffer, in the order of the chip's memory, so the digits
        // are taken from frame.digits. Without one the rows are the digits themselves.
        for (const Row &digit : display.module ? frame.digits : frame.rows)
            picture.digits.push_back({digit.segments, ""});
        if (display.module) {
            picture.marks = PictureMarks(*display.module, frame.marksLit);
            // The colon follows the last digit of the left half: with 4 digits the index is 4 / 2
            // - 1 = 1, the second digit. Fewer than two digits must be kept out, as 1 / 2 - 1
            // wraps round to a huge unsigned index.
            if (display.module->colon.kind == ColonPlace::Kind::Position && picture.digits.size() >= 2) {
                PictureDigit &before = picture.digits[picture.digits.size() / 2 - 1]; // as the board's picture
                // That the colon exists and that it is lit are set apart, so a dark colon still
                // has its place in the picture.
                before.colonAfter = true;
                before.colonLit = frame.colonLit;
            }
        }
        pictures.push_back(picture);
    }
    return pictures;
}

// The frames as source code in the language asked for, under their name.
void WriteFramesSource(const Invocation &in, const std::vector<Frame> &frames, const Display &display, TextOut &out)
{
    const Options &o = in.options;
    FramesTable table = FramesTableOf(frames, display.wiring, o.frameMs);
    // Keeps the entries as wide as the board's rows even when these frames happen to use only the
    // low bits. Without a board the table stays as FramesTableOf made it.
    if (display.module)
        table.leastBits = display.module->rowBits;
    table.name = o.name.value_or(std::string(in.command->tableName));
    // Follows the same pattern as WriteSource, with the name checked before anything is written.
    // The two hardware languages alone are told whether the decoder is clocked.
    switch (o.format) {
    case Format::Python:
        CheckPythonName(table.name);
        WritePythonFrames(out, table);
        return;
    case Format::Rust:
        CheckRustName(table.name);
        WriteRustFrames(out, table);
        return;
    case Format::Verilog:
        CheckVerilogName(table.name);
        WriteVerilogFrames(out, table, o.clocked);
        return;
    case Format::Vhdl:
        CheckVhdlName(table.name);
        WriteVhdlFrames(out, table, o.clocked);
        return;
    default:
        CheckCName(table.name, o.storage);
        WriteCFrames(out, table, o.storage, o.definition);
        return;
    }
}

// Display, glyphs, lines, times, frames and output depend on one another in that order. The lines
// are kept changeable because a time at the end of a line has to be taken off before the rest is
// read as text or patterns.
ExitStatus RunFrames(const Invocation &in, TextOut &out)
{
    const Options &o = in.options;
    const Display display = DisplayOf(o);
    const GlyphSet glyphs = GlyphsOf(o, *display.kind, display.module, true);
    std::vector<std::vector<std::size_t>> colonsOfEach;
    std::vector<std::string> lines = FrameSourceLines(in, display, glyphs, colonsOfEach);
    // A frame given as a line may end with a time of its own; a scrolled text's frames have none.
    std::vector<int> ownTimes(lines.size(), 0);
    // A time of 0 means that the frame has none of its own. Scrolled lines are skipped altogether,
    // so nothing in the user's text is mistaken for a time.
    if (!o.scroll)
        for (std::size_t k = 0; k < lines.size(); ++k)
            ownTimes[k] = CutFrameTime(lines[k], k);
    // The colons of each frame are handed over only for a scrolled text without a board. In the
    // other cases the null pointer leaves them to the layout or to the board.
    std::vector<Frame> frames = o.patterns ? PatternFrames(lines, o.layout.digits, display.module, display.wiring)
                                           : TextFrames(lines, o.layout, display.module, glyphs, display.wiring,
                                                        o.scroll && !display.module ? &colonsOfEach : nullptr);
    // Puts the times back by index, which relies on one frame for each line, in the same order.
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k].ms = ownTimes[k];
    const std::vector<int> times = FrameTimes(frames, o.frameMs);
    if (o.format == Format::Svg) {
        const std::string title =
            o.scroll ? "\"" + *o.scroll + "\" scrolling across the display"
                     : "An animation of " + std::to_string(frames.size()) + (frames.size() == 1 ? " frame" : " frames");
        WriteAnimationSvg(out, FramePictures(frames, o, display, glyphs), times, title);
    } else if (o.format == Format::Arduino) {
        Sketch sketch = SketchOf(in, display, Sketch::Shows::Frames);
        for (const Frame &frame : frames)
            sketch.buffers.push_back(BufferOf(frame.rows));
        // One time is enough when all frames last equally long. It is taken from the frames and
        // replaces the one SketchOf set: if every frame ends with its own 200 and --frame-ms is
        // 500, the sketch uses 200. There has to be at least one frame for front().
        if (TimesDiffer(times))
            sketch.frameTimes = times;
        else
            sketch.frameMs = times.front();
        WriteArduinoSketch(out, sketch);
    } else if (o.format == Format::Json) {
        WriteFramesJson(out, frames, display.wiring, o.frameMs);
    } else if (o.format == Format::Text) {
        WriteFramesText(out, frames, *display.kind, o.frameMs);
    } else {
        WriteFramesSource(in, frames, display, out);
    }
    return ExitStatus::Success;
}

// The listings: every kind of digit, or the one --segments names.
const DigitKind *ListedKind(const Options &o) { return o.Has(Option::Segments) ? o.kind : nullptr; }

ExitStatus RunModules(const Invocation &in, TextOut &out)
{
    if (in.options.format == Format::Svg) { // one kind's boards: a picture holds one kind's shapes
        // Uses the option's value directly and not ListedKind, which gives null when --segments is
        // missing. A picture needs a definite kind, and here the default of seven segments serves.
        const DigitKind &kind = *in.options.kind;
        std::vector<Picture> boards;
        for (const Module &module : Modules())
            if (module.kind == kind.name)
                boards.push_back(BoardPicture(module, WiringFromName(module.chip, kind)));
        WriteBoardsSvg(out, boards, "The " + std::string(kind.words) + " boards segcode knows");
        return ExitStatus::Success;
    }
    if (in.options.format == Format::Json)
        WriteModulesJson(out, ListedKind(in.options));
    else
        WriteModulesText(out, ListedKind(in.options));
    return ExitStatus::Success;
}

// Without --segments ListedKind passes null, and the writers then list the chips of every kind.
ExitStatus RunWirings(const Invocation &in, TextOut &out)
{
    if (in.options.format == Format::Json)
        WriteWiringsJson(out, ListedKind(in.options));
    else
        WriteWiringsText(out, ListedKind(in.options));
    return ExitStatus::Success;
}

// The array of a table file (or standard input) read back under the wiring given, or guessed.
ExitStatus RunRead(const Invocation &in, TextOut &out)
{
    const Options &o = in.options;
    // Options that fix the wiring contradict a search for it, so the first one found, in this
    // order, is named in the message. Without --guess the loop finds nothing to refuse.
    for (const Option option :
         {Option::Weights, Option::Bits, Option::Wiring, Option::ActiveLow, Option::Module, Option::BoardFile})
        if (o.guess && o.Has(option))
            throw InputError(std::string(RowOf(option).name) + " does not go with --guess, which finds the wiring "
                                                               "(--segments may say the kind)");
    // No operand means the same as "-", so the command can stand at the end of a pipe. The name
    // for messages is made separately, so that the user does not see a bare "-" there.
    const std::string path = in.operands.empty() ? "-" : in.operands[0];
    const std::string text = ReadInput(path, o, "table file", kMostTableFileBytes);
    const std::string name = path == "-" ? "standard input" : "the table file " + Quote(path);
    if (!IsValidUtf8(text))
        throw InputError(name + " is not UTF-8 text");
    // Here --name chooses which array of the file to read, whereas for the source formats it names
    // the table written.
    ReadArray array = PickArray(ReadArrays(text), o.name, name);
    // Entries are added up over all rows, so an array of 3 rows of 8 counts as 24 against the
    // limit. The check comes before the guess, which would otherwise have to work through any
    // size.
    std::size_t entries = 0;
    for (const std::vector<std::uint32_t> &row : array.rows)
        entries += row.size();
    if (entries > kMostTableEntries)
        throw InputError("the array has " + std::to_string(entries) + " entries: segcode reads " +
                         std::to_string(kMostTableEntries) + " at most");
    // With --segments the search keeps to that kind; the null pointer leaves the kind open.
    // Without --guess this stays empty, and that is how the lines below know to take the wiring
    // from the options or the board.
    std::optional<TableGuess> guess;
    if (o.guess)
        guess = GuessTable(array, o.Has(Option::Segments) ? o.kind : nullptr);
    const Wiring wiring = guess ? guess->wiring : DisplayOf(o).wiring;
    // Built only now because the kind of digit may come from the guess or from a board, and the
    // glyphs have to match it.
    const GlyphSet glyphs = GlyphsOf(o, *wiring.kind);
    // The array and the guess are moved into the table, so neither may be used after this line.
    // The wiring was copied out beforehand.
    const ReadTable table = ReadBack(std::move(array), wiring, glyphs, std::move(guess));
    switch (o.format) {
    case Format::Json:
        WriteReadJson(out, table);
        break;
    case Format::Glyphs:
        WriteReadGlyphs(out, table);
        break;
    case Format::Patterns:
        WriteReadPatterns(out, table);
        break;
    case Format::Svg:
        WriteReadSvg(out, table);
        break;
    default:
        WriteReadText(out, table);
        break;
    }
    return ExitStatus::Success;
}

// A board of unknown order and wiring on a known chip, as far as the command line has found it.
struct Identified {
    // The chip, the number of digits, the bits of a row and the distance between digit addresses;
    // the steps and positions below are worked out from these.
    Probe probe;
    Wiring standard;                // the chip's own wiring
    std::vector<std::size_t> order; // the probe digit of each board digit, from the left
    std::optional<Wiring> found;    // what --saw revealed
    Module board;                   // the board found, checked as a board file is
};

// Collects what is known so far, and works at each stage of the search: with no answers yet, with
// --shows, with --saw or with both. A digit order or wiring not yet found is filled by an
// assumption, so a board can be built every time.
Identified IdentifiedOf(const Options &o)
{
    if (!o.chip || !o.Has(Option::Digits))
        throw InputError("identify needs the board's chip and digits, such as --chip TM1637 --digits 6");
    Identified id{ProbeOf(*o.chip, *o.kind, o.layout.digits), {}, {}, std::nullopt, {}};
    id.standard = WiringFromName(id.probe.chip->name, *o.kind);
    id.order.resize(id.probe.digits);
    // Until --shows is given, the digits are taken to stand in address order: for 4 digits
    // 0,1,2,3.
    std::iota(id.order.begin(), id.order.end(), std::size_t{0});
    // The probe shows 1 at the first address, 2 at the second and so on. A board that shows 321654
    // has the third address leftmost, so the order is 2,1,0,5,4,3.
    if (o.shows)
        id.order = OrderFromShown(*o.shows, id.probe.digits);
    if (o.saw)
        id.found = WiringFromSeen(*o.saw, *o.kind, id.probe.rowBits);
    // For a TM1637 with 6 digits and no --name this gives "TM1637-6-FOUND".
    const std::string name = o.name.value_or(id.probe.chip->name + "-" + std::to_string(id.probe.digits) + "-FOUND");
    // What a board file of it reads back as: the same checks as any other.
    id.board = ReadBoardFile(BoardFileJson(FoundBoard(id.probe, id.order, id.found, name)), "the board found");
    return id;
}

// The probe: the digits 1 to N in address order (drawn with the wiring found, if any), then
// each test pattern, a step a byte received.
void WriteProbeSketch(const Invocation &in, const Identified &id, TextOut &out)
{
    const Probe &probe = id.probe;
    const std::size_t steps = SegmentSteps(probe.rowBits);
    // The probe runs on a board with no order and no found wiring, so its digits follow the chip's
    // addresses. The sketch keeps a pointer to this local board, so it has to be written before
    // the function returns, as it is below.
    const Module probeBoard = FoundBoard(probe, {}, std::nullopt, probe.chip->name + " probe");
    const Display display{nullptr, &probeBoard, in.options.kind, id.standard};
    Sketch sketch = SketchOf(in, display, Sketch::Shows::Steps);
    // Buffers and captions are two lists matched by position: the digits come first in both, then
    // one entry a test pattern. Adding to one without the other would shift every caption after
    // it.
    sketch.buffers.push_back(OrderBuffer(probe, id.found.value_or(id.standard)));
    std::string digits;
    for (std::size_t k = 0; k < probe.digits; ++k)
        digits += ProbeCharacter(k);
    sketch.captions.push_back("the digits " + digits +
                              ", one an address in the chip's order: give what the board shows, from the left, "
                              "as --shows");
    // Counted from 0 in the code and from 1 in the captions, so pattern j is field j + 1 of --saw.
    for (std::size_t j = 0; j < steps; ++j) {
        sketch.buffers.push_back(StepBuffer(probe, j));
        sketch.captions.push_back("test pattern " + std::to_string(j + 1) + " of " + std::to_string(steps) +
                                  ": name the segments lit, field " + std::to_string(j + 1) + " of --saw");
    }
    WriteArduinoSketch(out, sketch);
}

// "2,1,0": the items as --digit-order takes them.
std::string CommaList(const std::vector<std::size_t> &items)
{
    // An empty list gives an empty text; the comma goes in front of every item but the first.
    std::string text;
    for (const std::size_t item : items)
        text += (text.empty() ? "" : ",") + std::to_string(item);
    return text;
}

// --digit-order names the text's digit at each address: the inverse of where each digit is.
std::vector<std::size_t> DigitOrder(const Identified &id)
{
    // For the order 1,2,0 the leftmost digit is at address 1, the next at 2 and the last at 0, so
    // the result is 2,0,1. The order must hold each number from 0 to its size less one exactly
    // once, or a write would miss its place.
    std::vector<std::size_t> digitOrder(id.order.size());
    for (std::size_t d = 0; d < id.order.size(); ++d)
        digitOrder[id.order[d]] = d;
    return digitOrder;
}

// Where each digit is in the chip's memory, from the left and not inverted. Digits can lie several
// addresses apart: the order 2,1,0 with a step of 2 gives 4,2,0.
std::vector<std::size_t> DigitPositions(const Identified &id)
{
    std::vector<std::size_t> positions;
    for (const std::size_t k : id.order)
        positions.push_back(k * id.probe.step);
    return positions;
}

void WriteIdentifiedJson(const Options &o, const Identified &id, TextOut &out)
{
    // Empty in two cases, both written as null: --saw was not given, or BitsOf cannot put the
    // wiring found as an order of bits.
    const std::optional<std::string> bits = id.found ? BitsOf(*id.found) : std::nullopt;
    // A digit order is given only once --shows has told it and when the digits lie at neighbouring
    // addresses, as it has no way to express gaps. The positions are written in any case and rest
    // on address order until --shows is given.
    const bool ordered = o.shows && id.probe.step == 1;
    out << "{\"chip\": " << JsonString(id.probe.chip->name) << ", \"digits\": " << id.probe.digits
        << ", \"digit_order\": " << (ordered ? "[" + CommaList(DigitOrder(id)) + "]" : std::string("null"))
        << ", \"digit_positions\": [" << CommaList(DigitPositions(id))
        << "], \"bits\": " << (bits ? JsonString(*bits) : std::string("null")) << ", \"steps\": [";
    for (std::size_t j = 0; j < SegmentSteps(id.probe.rowBits); ++j)
        out << (j ? ", " : "") << StepCode(j, id.probe.rowBits);
    out << "],\n \"board\": " << BoardFileJson(id.board) << "}\n";
}

void WriteIdentifiedText(const Options &o, const Identified &id, TextOut &out)
{
    const Probe &probe = id.probe;
    // With no answers yet there is nothing found to print, so the user gets the instructions for
    // the probe and the function ends. A single answer is enough to go on to the results below.
    if (!o.shows && !o.saw) {
        const std::size_t steps = SegmentSteps(probe.rowBits);
        out << "To find the board, run the probe on it: add --format arduino to this command line.\n"
            << "It shows the digits 1 to " << probe.digits << ", one an address"
            << (probe.step > 1 ? " (every " + std::to_string(probe.step) + "th)" : std::string())
            << "; give what the board shows as --shows.\n"
            << "Then " << steps << " test patterns, each lighting these bits on every digit; name the segments lit at "
            << "each as a field of --saw:\n";
        for (std::size_t j = 0; j < steps; ++j)
            out << "  step " << (j + 1) << ": "
                << dravik::FormatHex(static_cast<std::int32_t>(StepCode(j, probe.rowBits))) << '\n';
        return;
    }
    if (o.shows) {
        out << "digit positions from the left: " << CommaList(DigitPositions(id)) << '\n';
        // Left out when digits lie further apart, as the option counts digits and not addresses;
        // the positions above still tell where they are.
        if (probe.step == 1)
            out << "--digit-order " << CommaList(DigitOrder(id)) << '\n';
    }
    if (id.found) {
        const std::optional<std::string> bits = BitsOf(*id.found);
        // The shorter --bits form is preferred. A wiring that cannot be written that way is given
        // by its weights, so the line can be used as an option in both cases.
        out << (bits ? "--bits '" + *bits + "'" : "--weights " + WeightsText(id.found->weights)) << '\n';
    }
    out << "the board: --format board --output " << id.board.name << ".json, then --board-file " << id.board.name
        << ".json\n";
}

// A board of unknown order and wiring on a known chip: the probe that finds them (a sketch),
// and what the user saw of it read back as the board.
ExitStatus RunIdentify(const Invocation &in, TextOut &out)
{
    const Options &o = in.options;
    // Worked out before the format is looked at, so wrong answers in --shows or --saw are refused
    // for the sketch too, and all formats describe the same board.
    const Identified id = IdentifiedOf(o);
    if (o.format == Format::Arduino)
        WriteProbeSketch(in, id, out);
    else if (o.format == Format::Board)
        out << BoardFileJson(id.board) << '\n';
    else if (o.format == Format::Json)
        WriteIdentifiedJson(o, id, out);
    else
        WriteIdentifiedText(o, id, out);
    return ExitStatus::Success;
}

ExitStatus RunDescribe(const Invocation &in, TextOut &out)
{
    if (in.options.format == Format::Text)
        WriteDescriptionText(out);
    else
        WriteDescriptionJson(out);
    return ExitStatus::Success;
}

// Every command that computes codes takes the wiring options.
std::vector<Option> WithWiring(std::initializer_list<Option> options)
{
    // The five wiring options come first, then the command's own, in the order given. Commands
    // that do not take a wiring from the command line list their options without this function.
    std::vector<Option> all{Option::Segments, Option::Weights, Option::Bits, Option::Wiring, Option::ActiveLow};
    all.insert(all.end(), options);
    return all;
}

using O = Option;
using F = Format;
// One row a command: its name, operands, a sample operand, options, formats, description, example,
// the function that runs it and the default name of its table. The last is present for table,
// text, font and frames, whose functions read it; the other rows leave it empty. A new command
// needs a row here besides its function.
const std::vector<Command> kCommands{
    {"encode",
     "PATTERN",
     "bc",
     WithWiring({O::Format}),
     {F::Text, F::Json},
     "the code of PATTERN as DEC, HEX and BIN (at least sixteen binary digits, every set bit)",
     "segcode encode abcdef --active-low",
     RunEncode},
    {"decode",
     "CODE",
     "91 or $5B",
     WithWiring({O::Format, O::Glyph, O::Glyphs, O::LowerCase}),
     {F::Text, F::Json},
     "every pattern whose code is exactly CODE, the characters it shows, and a drawing; exit status 1 "
     "when there is none",
     "segcode decode 0x5B --wiring MAX7219",
     RunDecode},
    {"table",
     "",
     "",
     WithWiring({O::Format, O::Glyph, O::Glyphs, O::LowerCase, O::Chars, O::Output, O::Name, O::Storage, O::Definition,
                 O::Default}),
     {F::Text, F::Json, F::C, F::Python, F::Rust, F::Verilog, F::Vhdl, F::Svg},
     "the codes of a set of characters (default: 0123456789AbCdEF)",
     "segcode table --chars 0123456789- --format c --name digits",
     RunTable,
     "segment_codes"},
    {"text",
     "TEXT",
     "3.14",
     WithWiring({O::Format, O::Glyph, O::Glyphs, O::LowerCase, O::Digits, O::Align, O::Reverse, O::DigitOrder, O::Colon,
                 O::Module, O::BoardFile, O::TextFile, O::Output, O::Name, O::Storage, O::Definition, O::Default,
                 O::Pins, O::I2cAddress}),
     {F::Text, F::Json, F::C, F::Python, F::Rust, F::Verilog, F::Vhdl, F::Svg, F::Arduino},
     "the codes of one line of a multi-digit display, digit by digit from the left (TEXT may come from "
     "--text-file)",
     "segcode text 12:34 --colon 1 --wiring TM1637 --format c",
     RunText,
     "display"},
    {"font",
     "",
     "",
     WithWiring({O::Format, O::Glyph, O::Glyphs, O::LowerCase, O::Range, O::Output, O::Name, O::Storage, O::Definition,
                 O::Default, O::Module, O::BoardFile, O::FrameMs, O::Pins, O::I2cAddress}),
     {F::Text, F::Json, F::C, F::Python, F::Rust, F::Verilog, F::Vhdl, F::Svg, F::Arduino},
     "a table indexed by character code: entry i is the character FIRST + i, a blank where a character "
     "has no glyph",
     "segcode font --format c --storage progmem > font.h",
     RunFont,
     "font"},
    {"frames",
     "FRAME...",
     "1234",
     WithWiring({O::Format,     O::Glyph,      O::Glyphs,  O::LowerCase, O::Digits,    O::Align,
                 O::Reverse,    O::DigitOrder, O::Colon,   O::Module,    O::BoardFile, O::Patterns,
                 O::FramesFile, O::Scroll,     O::FrameMs, O::Output,    O::Name,      O::Storage,
                 O::Definition, O::Clocked,    O::Pins,    O::I2cAddress}),
     {F::Text, F::Json, F::C, F::Python, F::Rust, F::Verilog, F::Vhdl, F::Svg, F::Arduino},
     "an animation: the codes of each FRAME, a line of the display read as text reads TEXT (or with "
     "--patterns one pattern a digit), frame by frame, with the time of a frame",
     "segcode frames --scroll HELLO --module TM1637-4 --format c",
     RunFrames,
     "animation"},
    {"glyphs",
     "",
     "",
     WithWiring({O::Format, O::Glyph, O::Glyphs, O::LowerCase}),
     {F::Text, F::Json, F::Svg},
     "draws every glyph with its segments and code; approximations are marked",
     "segcode glyphs --glyph 7=abcf",
     RunGlyphs},
    {"wirings",
     "",
     "",
     {O::Segments, O::Format},
     {F::Text, F::Json},
     "the driver chips --wiring knows, each with its kind of digit and bit order (--segments: that kind's "
     "only)",
     "segcode wirings",
     RunWirings},
    {"modules",
     "",
     "",
     {O::Segments, O::Format},
     {F::Text, F::Json, F::Svg},
     "the display boards --module knows: kind of digit, chip, buffer, where each digit and the colon "
     "are (--segments: that kind's only; svg: a picture of one kind's boards, seven segments unless "
     "--segments says)",
     "segcode modules",
     RunModules},
    {"read",
     "[FILE]",
     "",
     WithWiring({O::Format, O::Guess, O::Name, O::Module, O::BoardFile, O::Glyph, O::Glyphs, O::LowerCase, O::Output}),
     {F::Text, F::Json, F::Svg, F::Glyphs, F::Patterns},
     "an array of codes as firmware holds it, read back (C, C++, Arduino, Python, Rust, JSON or a plain "
     "list; FILE, or standard input): each entry's code, its segments and what they show; with --guess "
     "the wiring and the table found",
     "segcode read digits.h --guess",
     RunRead},
    {"identify",
     "",
     "",
     {O::Segments, O::Chip, O::Digits, O::Shows, O::Saw, O::Format, O::Name, O::Output, O::Pins, O::I2cAddress},
     {F::Text, F::Json, F::Board, F::Arduino},
     "finds an unknown board's digit order and segment wiring by looking at it: a probe sketch shows 1 to N "
     "and a few test patterns, and --shows and --saw say what the board showed; the board found is a "
     "board file",
     "segcode identify --chip TM1637 --digits 6 --shows 321654",
     RunIdentify},
    {"describe",
     "",
     "",
     {O::Format},
     {F::Json, F::Text},
     "everything segcode knows of itself, the one list its help, completion and web page are made from: "
     "commands, options, formats, limits, kinds of digit, chips and boards (text: a line each, for "
     "shells)",
     "segcode describe",
     RunDescribe},
};

} // namespace

// Gives a view of the table and not a copy, so callers may keep pointers to its rows.
std::span<const Command> Commands() { return kCommands; }

// Carries one command line from its arguments to an Outcome and turns bad input and failed writes
// into a status and a message. Other exceptions pass through to the caller. The standard input,
// the files and the stream are borrowed, so they have to last until this returns.
Outcome Run(const std::vector<std::string> &args, const std::string *standardInput, const Files *files,
            OutputStream *stream)
{
    TextOut buffer; // handed on only when the whole command succeeds
    Outcome outcome;
    try {
        // Checked before parsing, so that the parser and the commands can cut arguments into
        // characters. Arguments are counted from 1 in the message.
        for (std::size_t i = 0; i < args.size(); ++i)
            if (!IsValidUtf8(args[i]))
                throw InputError("argument " + std::to_string(i + 1) + " is not UTF-8 text: " + Quote(args[i]));
        ParsedLine line = ParseCommandLine(args);
        // Set after parsing, as these come from the caller and not from the command line. They
        // must be in place before the command runs, because that is when ReadInputAsItIs looks at
        // them.
        line.invocation.options.standardInput = standardInput;
        line.invocation.options.files = files;
        switch (line.action) {
        case ParsedLine::Action::Help:
            buffer << HelpText(line.invocation.command);
            break;
        case ParsedLine::Action::Version:
            buffer << "segcode " << dravik::Version << '\n';
            break;
        case ParsedLine::Action::Run:
            if (stream) {
                // The stream learns the output file before it is connected to the buffer, as text
                // may be passed on as soon as the command writes. Help and version do not come
                // this way and stay in the buffer.
                stream->Aim(line.invocation.options.output);
                buffer.StreamTo([stream](std::string_view text) { stream->Write(text); }, stream->Above());
            }
            outcome.status = line.invocation.command->run(line.invocation, buffer);
            // Reached when the command returns normally, which includes decode finding no pattern:
            // its output still goes where --output says.
            outcome.outputFile = line.invocation.options.output;
            break;
        }
    } catch (const InputError &e) {
        outcome.status = ExitStatus::BadInput;
        outcome.err = "segcode: " + std::string(e.what()) + '\n';
        // Returning here leaves outcome.out unset, so what the command had put in the buffer is
        // not handed on, and without an output file the caller has nothing to write.
        outcome.outputFile.reset();
        return outcome;
    } catch (const WriteFailure &failure) {
        // Written as it was made, the output could not be: the command stops there.
        outcome.status = ExitStatus::WriteFailed;
        // The words are used as they come, without the "segcode: " that bad input gets in front.
        outcome.err = failure.words + '\n';
        outcome.outputFile.reset();
        return outcome;
    }
    // Help and version arrive here with the status an Outcome starts with; a command has set its
    // own.
    outcome.out = buffer.Text();
    return outcome;
}

} // namespace segcode
