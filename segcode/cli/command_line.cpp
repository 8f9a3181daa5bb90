// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/cli/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "segcode/library/input_error.h"
#include "segcode/library/limits.h"
#include "segcode/library/modules.h"

namespace segcode {

namespace {

// In the order --help lists them.
const std::array<FormatRow, 12> kFormats{{
    {Format::C, "c", "a C99 header", ".h", true},
    {Format::Python, "python", "a module for CPython and MicroPython", ".py", true},
    {Format::Rust, "rust", "a no_std module", ".rs", true},
    {Format::Text, "text", "lines to read", ".txt", false},
    {Format::Json, "json", "one JSON value for build scripts", ".json", false},
    {Format::Verilog, "verilog", "a decoder module", ".v", true},
    {Format::Vhdl, "vhdl", "a decoder entity", ".vhd", true},
    {Format::Svg, "svg", "a picture of the lit digits", ".svg", false},
    {Format::Arduino, "arduino", "a complete Arduino sketch that drives the board", ".ino", true},
    {Format::Glyphs, "glyphs", "a glyph file of the table's own forms, X=SEGS lines", ".txt", false},
    {Format::Patterns, "patterns", "a frames file of the table's patterns, a line a frame", ".txt", false},
    {Format::Board, "board", "a board file of the board found, for --board-file", ".json", false},
}};

// Membership is all that counts here. Position matters elsewhere: the first format in a command's
// list is its default, which ApplyOptions reads with front().
bool Writes(const Command &command, Format format)
{
    return std::find(command.formats.begin(), command.formats.end(), format) != command.formats.end();
}

// Walks kFormats and not the command's own list, so the names come out in table order: formats
// {Json, Text} still give "text|json". The command's default therefore need not stand first in
// this list.
std::string FormatList(const Command &command)
{
    std::string list;
    for (const FormatRow &format : kFormats) {
        if (!Writes(command, format.id))
            continue;
        // The bar goes before every name but the first, so none trails. The --format setter counts
        // on that when it takes the last bar as the place for " or ".
        list += list.empty() ? "" : "|";
        list += format.name;
    }
    return list;
}

// "a, b and c"
std::string Listed(const std::vector<std::string> &items, std::string_view last = " and ")
{
    // The test for the first item comes before the test for the last, so a single item gets no
    // joiner although it is both. An empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? std::string(last) : ", ") + items[i];
    return text;
}

// Each row's name once, in order: a chip may serve several kinds of digit.
template <typename Rows>
std::vector<std::string> NamesOf(const Rows &rows)
{
    // Each name is searched for among those already collected, which keeps the table's order where
    // a sorted set would lose it. The first row with a name decides its place.
    std::vector<std::string> names;
    for (const auto &row : rows)
        if (std::find(names.begin(), names.end(), row.name) == names.end())
            names.emplace_back(row.name);
    return names;
}

// These name functions go into kOptions by address, so they take no arguments. The tables behind
// them are read when a rule's list is asked for, not while kOptions is being initialised, so the
// order in which source files initialise their statics does not matter to it.
std::vector<std::string> KindNames() { return NamesOf(DigitKinds()); }
std::vector<std::string> ChipNames() { return NamesOf(NamedWirings()); }
// The chips identify probes: those that keep a digit a row and that a sketch drives.
std::vector<std::string> ProbeChipNames()
{
    // The filter looks at whole rows, because addresses and protocol are gone once NamesOf has
    // reduced the rows to names. A chip with several rows is listed if one of them passes both
    // tests.
    std::vector<NamedWiring> probed;
    for (const NamedWiring &chip : NamedWirings())
        if (chip.addresses > 0 && !chip.protocol.empty())
            probed.push_back(chip);
    return NamesOf(probed);
}
std::vector<std::string> BoardNames() { return NamesOf(Modules()); }
std::vector<std::string> FormatNames() { return NamesOf(kFormats); }

// These makers fill ValueRule by position: kind, name function, least, most, default. A change to
// the order of its members must be followed in all five. A flag and a file have no names, range or
// default to give.
constexpr ValueRule Flag() { return {ValueKind::Flag, nullptr, 0, 0, {}}; }
constexpr ValueRule File() { return {ValueKind::File, nullptr, 0, 0, {}}; }
// The name function is called later through OptionRow::Choices(), so the rule stores a pointer and
// stays a compile-time constant although the names are built at run time.
constexpr ValueRule Choice(std::vector<std::string> (*choices)(), std::string_view byDefault = {})
{
    return {ValueKind::Choice, choices, 0, 0, byDefault};
}
// The bounds only describe the option. The setters in kOptions compare against the limits
// themselves, so a new limit has to be changed in both places; --i2c-address, for one, has 8 and
// 119 in its rule and again in its setter.
constexpr ValueRule Number(int least, int most, std::string_view byDefault = {})
{
    return {ValueKind::Number, nullptr, least, most, byDefault};
}
// For a text the name function gives examples, not a closed list: a value that is not among them
// is still accepted by the setter.
constexpr ValueRule Text(std::vector<std::string> (*examples)() = nullptr, std::string_view byDefault = {})
{
    return {ValueKind::Text, examples, 0, 0, byDefault};
}

// Samples of what --bits takes. The setter stores whatever order was typed and does not compare it
// with these.
std::vector<std::string> BitOrderExamples() { return {"hgfedcba", "habcdefg"}; }
// The --align setter compares against these same two words, and the --storage setter against the
// names in StorageNames. A name added here alone would be offered and then refused.
std::vector<std::string> AlignNames() { return {"left", "right"}; }
std::vector<std::string> StorageNames() { return {"const", "progmem", "extern"}; }

// "0".."254": a digit's place on a display.
std::size_t ReadIndex(std::string_view text, std::string_view option, std::string_view what)
{
    // At most three digits, so std::stoi below can neither overflow nor meet a sign, a space or an
    // empty text. Leading zeros pass: "007" is 7.
    const bool digits =
        !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string_view::npos;
    // The order of the two tests matters: std::stoi throws an exception of its own for a text
    // without digits, and the short circuit keeps such a text from reaching it.
    if (!digits || std::stoi(std::string(text)) > 254)
        throw InputError(std::string(option) + " takes " + std::string(what) + ", not " + Quote(text));
    return static_cast<std::size_t>(std::stoi(std::string(text)));
}

// Reads comma-separated places in the order given: "2,1,0" becomes {2, 1, 0}. Repeats and gaps are
// not looked at here, since the list alone does not say how many digits the display has.
std::vector<std::size_t> ReadIndexList(std::string_view text, std::string_view option, std::string_view what)
{
    std::vector<std::size_t> list;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // Catches an empty text, a doubled comma and a comma at the end alike, since each leaves
        // an empty item. The message quotes the whole list, because an empty item would show
        // nothing; a bad number is quoted alone by ReadIndex.
        if (item.empty())
            throw InputError(std::string(option) + " takes " + std::string(what) + ", not " + Quote(text));
        list.push_back(ReadIndex(item, option, what));
        // The loop ends here, after the last item has been stored, and not in its header. A list
        // ending in a comma therefore goes round once more and is refused for its empty item.
        if (comma == std::string_view::npos)
            return list;
        start = comma + 1;
    }
}

// The first sample is a six-digit board whose two halves are each wired backwards, the second a
// four-digit board wired right to left.
std::vector<std::string> ShownExamples() { return {"321654", "4321"}; }

std::vector<std::string> PinExamples() { return {"clk=2,dio=3", "stb=7,clk=9,dio=8"}; }

// "clk=2,dio=3": each role once, each a pin number or an analog pin's name.
std::vector<std::pair<std::string, std::string>> ReadPins(std::string_view text)
{
    // A vector of pairs keeps the roles in the order typed. For "CLK=2,dio=a3" the result is
    // {"clk", "2"}, {"dio", "A3"}.
    std::vector<std::pair<std::string, std::string>> pins;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::size_t equals = item.find('=');
        // Without an equals sign the whole item counts as the role and the pin stays empty. An
        // empty pin is neither a number nor an analog name, so the one test below refuses that
        // item too.
        const std::string_view role = item.substr(0, equals);
        const std::string_view pin = equals == std::string_view::npos ? "" : item.substr(equals + 1);
        // The length and digit tests run before std::stoi and guard it. The pin is kept as text,
        // so this checks the range 0 to 255 without converting the value that is stored.
        const bool number = !pin.empty() && pin.size() <= 3 &&
                            pin.find_first_not_of("0123456789") == std::string_view::npos &&
                            std::stoi(std::string(pin)) <= 255;
        // The size test comes first so that pin[0] exists and at least one character follows the
        // letter. The digit search starts at 1 to skip that letter: "A15" passes, "A16" and "A" do
        // not.
        const bool analog = pin.size() >= 2 && pin.size() <= 3 && (pin[0] == 'A' || pin[0] == 'a') &&
                            pin.find_first_not_of("0123456789", 1) == std::string_view::npos &&
                            std::stoi(std::string(pin.substr(1))) <= 15;
        if (role.empty() || (!number && !analog))
            throw InputError("--pins takes ROLE=PIN, comma-separated, such as clk=2,dio=3, not " + Quote(item));
        // Roles are compared in lower case, so "CLK=2,clk=3" is one role given twice and not two
        // roles. The lambda takes an unsigned char because std::tolower is undefined for negative
        // values other than EOF.
        std::string lower(role);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto &[given, at] : pins)
            if (given == lower)
                throw InputError("--pins gives " + Quote(lower) + " twice");
        // An analog name is stored with a capital A whichever way it was typed, so "a0" and "A0"
        // give the same text.
        std::string name(pin);
        if (analog)
            name[0] = 'A';
        pins.emplace_back(lower, name);
        if (comma == std::string_view::npos)
            return pins;
        start = comma + 1;
    }
}

// One row for each option: id, name, value's name in the help, help text, setter and value rule.
// The full help lists the rows in this order. A row with an empty value name is a flag, and
// OptionValue then takes no value for it. The setters capture nothing, and they copy the text they
// keep, because the view they receive points into arguments that end with ParseCommandLine. The
// array's size has to be raised with a new row.
const std::array<OptionRow, 35> kOptions{{
    {Option::Segments, "--segments", "N",
     "the kind of digit: 7 (default), 14 or 16 segments, each with a point; it names the segments "
     "(see Segments below) and gives the glyphs, weights and chips that go with them",
     [](Options &o, std::string_view v, const Command &) { o.kind = &DigitKindNamed(v); }, Choice(KindNames, "7")},
    {Option::Weights, "--weights", "LIST",
     "eight comma-separated weights for a to h, each read like a weight field (default "
     "1,2,4,8,16,32,64,128; fifteen for 14 segments, seventeen for 16, in the order of their names); "
     "the code is the bitwise OR of the lit weights",
     [](Options &o, std::string_view v, const Command &) { o.weights = std::string(v); },
     Text(nullptr, "1,2,4,8,16,32,64,128")},
    {Option::Bits, "--bits", "ORDER",
     "the segment letters from the most significant bit down, as datasheets write them: hgfedcba (the "
     "default) or habcdefg for a chip whose bit 7 is the point and bit 6 is a; for 14 and 16 segments "
     "their names, which may stand apart with spaces or commas",
     [](Options &o, std::string_view v, const Command &) { o.bits = std::string(v); },
     Text(BitOrderExamples, "hgfedcba")},
    {Option::Wiring, "--wiring", "NAME",
     "the bit order of a driver chip by name, such as TM1637 or MAX7219 (see segcode wirings); "
     "--weights, --bits and --wiring exclude each other",
     [](Options &o, std::string_view v, const Command &) { o.wiring = std::string(v); }, Choice(ChipNames)},
    {Option::ActiveLow, "--active-low", "",
     "for common-anode displays: every code inverted within the bits the eight weights use",
     [](Options &o, std::string_view, const Command &) { o.activeLow = true; }, Flag()},
    {Option::Format, "--format", "FORMAT",
     "", // made from the formats and the commands that write them: FormatHelp()
     [](Options &o, std::string_view v, const Command &command) {
         // Looks only among the formats this command writes, so a format that exists but belongs
         // to other commands is refused with the same message as an unknown word.
         for (const Format format : command.formats) {
             if (v == FormatNamed(format)) {
                 o.format = format;
                 return;
             }
         }
         // "c, python, … or vhdl"
         std::string list = FormatList(command);
         // Turns the list into prose from the right: "text|json|c" first becomes "text|json or c",
         // then the loop makes it "text, json or c". This needs at least one bar, so a command
         // that takes --format has to write two formats or more.
         const std::size_t last = list.rfind('|');
         list.replace(last, 1, " or ");
         for (std::size_t bar = list.find('|'); bar != std::string::npos; bar = list.find('|'))
             list.replace(bar, 1, ", ");
         throw InputError("unknown format " + Quote(v) + " (" + list + ")");
     },
     Choice(FormatNames)},
    {Option::Glyph, "--glyph", "X=SEGS",
     "draw the character X with the segments SEGS (letters a to g, or the names of 14 or 16 segments; "
     "the point, h or dp, lit with the glyph) for this run, e.g. 7=abcf or !=bch; once per character, "
     "and over a --glyphs file",
     [](Options &o, std::string_view v, const Command &) { o.glyphs.emplace_back(v); }, Text()},
    {Option::Glyphs, "--glyphs", "FILE",
     "read X=SEGS lines from FILE (- for standard input; # starts a comment line, blank lines are "
     "skipped)",
     [](Options &o, std::string_view v, const Command &) {
         // An empty name can arrive through "--glyphs=" or an empty quoted argument. It is stopped
         // here, before anything tries to open a file; the other file options test for it in the
         // same way.
         if (v.empty())
             throw InputError("--glyphs needs a file name");
         o.glyphFile = std::string(v);
     },
     File()},
    {Option::LowerCase, "--lower-case", "",
     "lower-case a, e and g with forms of their own (a abcdeg, e abdefg, g abcdfg), as the widely "
     "copied ASCII tables draw them; without it they are drawn like A, E and G; with 14 or 16 segments "
     "every lower-case letter's own form",
     [](Options &o, std::string_view, const Command &) { o.lowerCase = true; }, Flag()},
    {Option::Chars, "--chars", "TEXT",
     "the characters of the table (default: 0123456789AbCdEF); a \".\" after one also lights its "
     "point, a \".\" on its own is a blank digit with the point lit",
     [](Options &o, std::string_view v, const Command &) { o.chars = std::string(v); }, Text(nullptr, kHexDigitChars)},
    {Option::Range, "--range", "FIRST-LAST",
     "the character codes of the font table (default 32-126, the printable ASCII characters); "
     "decimal, or hexadecimal after $, x or 0x",
     [](Options &o, std::string_view v, const Command &) { o.range = ParseRange(v); }, Text(nullptr, "32-126")},
    {Option::Digits, "--digits", "N", "the display's digits (default: as many as TEXT needs); blanks pad it",
     [](Options &o, std::string_view v, const Command &) {
         // Three digits at most keep std::stoi within range. A text that is no number becomes 0,
         // which the range test refuses, so both kinds of bad input share one message.
         const bool number = !v.empty() && v.size() <= 3 && v.find_first_not_of("0123456789") == std::string_view::npos;
         const int digits = number ? std::stoi(std::string(v)) : 0;
         if (digits < 1 || digits > kMostDigits)
             throw InputError("--digits takes a number of digits from 1 to " + std::to_string(kMostDigits) + ", not " +
                              Quote(v));
         o.layout.digits = static_cast<std::size_t>(digits);
     },
     Number(1, kMostDigits)},
    {Option::Align, "--align", "SIDE", "right (default) or left",
     [](Options &o, std::string_view v, const Command &) {
         if (v != "left" && v != "right")
             throw InputError("unknown alignment " + Quote(v) + " (left or right)");
         o.layout.alignLeft = v == "left";
     },
     Choice(AlignNames, "right")},
    {Option::Reverse, "--reverse", "", "list the digits from the right, for modules wired right to left",
     [](Options &o, std::string_view, const Command &) { o.layout.reverse = true; }, Flag()},
    {Option::DigitOrder, "--digit-order", "LIST",
     "the display position of each output digit, e.g. 2,1,0,5,4,3 for a six-digit module wired "
     "3-2-1-6-5-4; each position 0 to N-1 once",
     [](Options &o, std::string_view v, const Command &) {
         // This checks that the items are numbers from 0 to 254. That the positions form a
         // complete order of the digits is not established at this point.
         o.layout.order = ReadIndexList(v, "--digit-order", "display positions such as 2,1,0,5,4,3");
     },
     Text()},
    {Option::Colon, "--colon", "DIGIT",
     "a \":\" in TEXT lights the point of this digit (0 is the text's first); one DIGIT for each "
     "\":\", comma-separated",
     [](Options &o, std::string_view v, const Command &) {
         o.layout.colons = ReadIndexList(v, "--colon", "the digit whose point lights the colon, such as 1");
     },
     Text()},
    {Option::Module, "--module", "NAME",
     "the display board, such as HT16K33-4 or TM1637-6 (see segcode modules): its chip's wiring, and "
     "its whole buffer with each digit and the colon where the board has them",
     [](Options &o, std::string_view v, const Command &) { o.module = std::string(v); }, Choice(BoardNames)},
    {Option::BoardFile, "--board-file", "FILE",
     "a display board of one's own instead of --module: a JSON object as segcode describe lists "
     "each board (its chip, buffer, digits and colon), from FILE (- for standard input)",
     [](Options &o, std::string_view v, const Command &) {
         if (v.empty())
             throw InputError("--board-file needs a file name");
         o.boardFile = std::string(v);
     },
     File()},
    {Option::Output, "--output", "FILE",
     "write to FILE instead of standard output (- is standard output), and only when the whole command "
     "succeeds (a build step's header stays as it was after an error)",
     [](Options &o, std::string_view v, const Command &) {
         if (v.empty())
             throw InputError("--output needs a file name");
         // "-" is standard output, as it is for every file option.
         if (v == "-")
             o.output.reset();
         else
             o.output = std::string(v);
     },
     File()},
    {Option::Name, "--name", "NAME",
     "the name of the table in the source code: the C or Python array, the Rust constant (in upper "
     "case), the Verilog module or the VHDL entity; for read, the array to read where the file holds "
     "several", // its defaults are the commands': NameHelp()
     [](Options &o, std::string_view v, const Command &) { o.name = std::string(v); }, Text()},
    {Option::Storage, "--storage", "KIND",
     "const (default): a static const array; progmem: in AVR program memory (read with "
     "pgm_read_byte); extern: the declaration, and with --definition the definition, for a "
     "separate source file",
     [](Options &o, std::string_view v, const Command &) {
         // The names repeat those in StorageNames, which feeds the help and the choices. The final
         // else is reached for an empty value too.
         if (v == "const")
             o.storage = Storage::Const;
         else if (v == "progmem")
             o.storage = Storage::Progmem;
         else if (v == "extern")
             o.storage = Storage::Extern;
         else
             throw InputError("unknown storage " + Quote(v) + " (const, progmem or extern)");
     },
     Choice(StorageNames, "const")},
    {Option::Definition, "--definition", "", "with --storage extern: the source file with the definition",
     [](Options &o, std::string_view, const Command &) { o.definition = true; }, Flag()},
    {Option::Patterns, "--patterns", "",
     "(frames) each FRAME is one PATTERN a digit from the left, comma-separated; an empty field is a "
     "dark digit",
     [](Options &o, std::string_view, const Command &) { o.patterns = true; }, Flag()},
    {Option::FramesFile, "--frames-file", "FILE",
     "(frames) the frames from a file, one a line (- for standard input), instead of FRAME operands; a "
     "line may end with a tab and its own time in milliseconds",
     [](Options &o, std::string_view v, const Command &) {
         if (v.empty())
             throw InputError("--frames-file needs a file name");
         o.framesFile = std::string(v);
     },
     File()},
    {Option::Scroll, "--scroll", "TEXT",
     "(frames) the frames of TEXT scrolling across the display one digit a frame: from a blank "
     "display, entering on the right, until it has left on the left",
     [](Options &o, std::string_view v, const Command &) { o.scroll = std::string(v); }, Text()},
    {Option::FrameMs, "--frame-ms", "N",
     "(frames) the time of one frame in milliseconds, 1 to 32767 (default 100), written with the frames; a "
     "frame line's own time after a tab holds instead",
     [](Options &o, std::string_view v, const Command &) {
         // Five digits hold the largest value allowed, 32767, and the largest five-digit number
         // still fits an int, so "99999" is converted and then refused by the range test.
         const bool digits = !v.empty() && v.size() <= 5 && v.find_first_not_of("0123456789") == std::string_view::npos;
         const int ms = digits ? std::stoi(std::string(v)) : 0;
         if (ms < kLeastFrameMs || ms > kMostFrameMs)
             throw InputError("--frame-ms takes milliseconds from " + std::to_string(kLeastFrameMs) + " to " +
                              std::to_string(kMostFrameMs) + ", not " + Quote(v));
         o.frameMs = ms;
     },
     Number(kLeastFrameMs, kMostFrameMs, "100")},
    {Option::TextFile, "--text-file", "FILE",
     "(text) TEXT from a file (- for standard input) instead of the command line, for a text longer "
     "than a command line takes: the file's one line, its line break left out",
     [](Options &o, std::string_view v, const Command &) {
         if (v.empty())
             throw InputError("--text-file needs a file name");
         o.textFile = std::string(v);
     },
     File()},
    {Option::Pins, "--pins", "ROLE=PIN,...",
     "with --format arduino: the Arduino pin of each of the chip's lines by the datasheet's name, such "
     "as clk=2,dio=3 (see segcode describe for each chip's lines and the pins they default to); a pin "
     "is a number or A0 to A15",
     [](Options &o, std::string_view v, const Command &) { o.pins = ReadPins(v); }, Text(PinExamples)},
    {Option::I2cAddress, "--i2c-address", "N",
     "with --format arduino on an HT16K33 board: the chip's I2C address, 8 to 119 as segcode reads "
     "numbers (default 0x70; the backpacks' jumpers make 0x70 to 0x77)",
     [](Options &o, std::string_view v, const Command &) {
         // Starts outside the accepted range so that a text ParseCode refuses ends at the same
         // message as a number that is too small or too large. That is why the handler below is
         // empty: the specific error would speak of codes and not of addresses.
         std::int32_t address = -1;
         try {
             address = ParseCode(v);
         } catch (const InputError &) {
         }
         // Accepts what ParseCode reads in any of its notations: "0x70" is 112 and passes, "0x78"
         // is 120 and does not.
         if (address < 8 || address > 119)
             throw InputError("--i2c-address takes an address from 8 to 119 (0x08 to 0x77), not " + Quote(v));
         o.i2cAddress = static_cast<int>(address);
     },
     Number(8, 119, "0x70")},
    {Option::Default, "--default", "SEGS",
     "with --format verilog or vhdl: the segments (as PATTERN) lit for any input outside the "
     "table, such as g for a dash (default: none)",
     [](Options &o, std::string_view v, const Command &) { o.otherwise = std::string(v); }, Text()},
    {Option::Clocked, "--clocked", "",
     "(frames) with --format verilog or vhdl: a clocked decoder, segments taking the frame of index at "
     "the rising edge of clk, from a memory that synthesis puts in block RAM (a long animation then "
     "takes RAM blocks instead of logic)",
     [](Options &o, std::string_view, const Command &) { o.clocked = true; }, Flag()},
    {Option::Guess, "--guess", "",
     "(read) find how the table is wired and what it is: which bit lights which segment, active high "
     "or low, and whether it holds the digits 0-9, the hex digits 0-F, a font (from which character) "
     "or frames, by the agreement of its entries with the usual glyphs; the entries that differ are "
     "named",
     [](Options &o, std::string_view, const Command &) { o.guess = true; }, Flag()},
    {Option::Chip, "--chip", "NAME",
     "(identify) the board's driver chip, such as TM1637 (see segcode wirings): one that keeps a digit "
     "a row of its memory",
     [](Options &o, std::string_view v, const Command &) { o.chip = std::string(v); }, Choice(ProbeChipNames)},
    {Option::Shows, "--shows", "TEXT",
     "(identify) what the board shows, from the left, of the probe's digits 1 to N (one a display "
     "address in the chip's order), such as 321654",
     [](Options &o, std::string_view v, const Command &) { o.shows = std::string(v); }, Text(ShownExamples)},
    {Option::Saw, "--saw", "LIST",
     "(identify) the segments seen lit at each test step, comma-separated, an empty field for none, "
     "such as aceg,bcfg,defg,h",
     [](Options &o, std::string_view v, const Command &) {
         // Unlike ReadIndexList, this keeps empty items, because a step at which nothing lit is an
         // answer: "aceg,,h" gives "aceg", "" and "h". Dropping the empty one would move "h" to
         // the wrong step. An empty value is one dark step.
         std::vector<std::string> steps;
         for (std::size_t start = 0;;) {
             const std::size_t comma = v.find(',', start);
             steps.emplace_back(v.substr(start, comma == std::string_view::npos ? comma : comma - start));
             if (comma == std::string_view::npos)
                 break;
             start = comma + 1;
         }
         // Assigned once the list is complete, so the option holds every step or has not been set.
         o.saw = std::move(steps);
     },
     Text()},
}};

} // namespace

// Returns a view of the static table, so the rows can be kept for as long as the program runs.
std::span<const FormatRow> FormatRows() { return kFormats; }

// Derived from the commands' own format lists, and in their order, so the help names a new command
// without a change here.
std::vector<std::string> CommandsWriting(Format format)
{
    std::vector<std::string> names;
    for (const Command &command : Commands())
        if (Writes(command, format))
            names.emplace_back(command.name);
    return names;
}

// The counterpart of CommandsWriting for options: it reads the same lists that ApplyOptions checks
// a command line against.
std::vector<std::string> CommandsTaking(Option option)
{
    std::vector<std::string> names;
    for (const Command &command : Commands())
        if (std::find(command.options.begin(), command.options.end(), option) != command.options.end())
            names.emplace_back(command.name);
    return names;
}

namespace {

// Every format has its row.
const FormatRow &FormatRowOf(Format id)
{
    // The result is dereferenced without a test for the end, which holds as long as every Format
    // value has a row. A new format needs its row in kFormats before anything looks it up.
    return *std::find_if(kFormats.begin(), kFormats.end(), [id](const FormatRow &row) { return row.id == id; });
}

} // namespace

std::string_view FormatNamed(Format format) { return FormatRowOf(format).name; }

bool IsSourceFormat(Format format) { return FormatRowOf(format).source; }

std::span<const OptionRow> OptionRows() { return kOptions; }

// Tells whether an option has a meaning in a format, not whether a command takes it.
// CheckCombinations and CheckName turn a false into an error for the options named here. A new
// option that is tied to a format needs a case, because the default lets it through.
bool GoesWith(Option option, Format format)
{
    switch (option) {
    case Option::Name: // a sketch has no one table to name
        // Arduino counts as a source format in kFormats, so it has to be taken out by name: --name
        // goes with c or vhdl, but neither with json nor with arduino.
        return IsSourceFormat(format) && format != Format::Arduino;
    case Option::Storage:
    case Option::Definition:
        return format == Format::C;
    case Option::Default:
    case Option::Clocked:
        return format == Format::Verilog || format == Format::Vhdl;
    case Option::Pins:
    case Option::I2cAddress:
        return format == Format::Arduino;
    default:
        return true;
    }
}

std::vector<std::string> OptionRow::Choices() const
{
    // A rule without a name function, such as a flag's or a file's, gives an empty list. For a
    // Text rule the names are examples and not the full set.
    return rule.choices ? rule.choices() : std::vector<std::string>{};
}

const OptionRow &RowOf(Option id)
{
    // Relies on each option having a row in kOptions, since the search result is used without a
    // test. RowNamed is the lookup for names typed by the user, which may be unknown.
    return *std::find_if(kOptions.begin(), kOptions.end(), [id](const OptionRow &s) { return s.id == id; });
}

std::string OptionHelpText(const OptionRow &row)
{
    // This text is put together from the tables when asked for, so that formats, default formats
    // and commands cannot drift apart from what is accepted. The row's own help text is empty for
    // that reason.
    if (row.id == Option::Format) {
        std::string source;
        // Builds "c (a C99 header), python (a module for CPython and MicroPython), …" in table
        // order. Arduino is left out because it has a clause of its own further down.
        for (const FormatRow &format : kFormats)
            if (format.source && format.id != Format::Arduino)
                source += std::string(source.empty() ? "" : ", ") + std::string(format.name) + " (" +
                          std::string(format.writes) + ")";
        // Swaps the last ", " for " or ", giving "…, verilog (a decoder module) or vhdl (a decoder
        // entity)". It finds the right place only while the last source format's description has
        // no comma of its own.
        source.replace(source.rfind(", "), 2, " or ");
        std::vector<std::string> boardSketches = CommandsWriting(Format::Arduino);
        // identify is taken off this list because it needs no board option for its sketch; the
        // sentence mentions it separately in brackets.
        std::erase(boardSketches, "identify");
        std::vector<std::string> otherDefaults;
        // Collects the commands whose first format is not text, as "c for NAME". This reads
        // front(), so every command must have at least one format.
        for (const Command &command : Commands())
            if (command.formats.front() != Format::Text)
                otherDefaults.push_back(std::string(FormatNamed(command.formats.front())) + " for " +
                                        std::string(command.name));
        return "text (the default" + (otherDefaults.empty() ? "" : ", but " + Listed(otherDefaults)) +
               "), json, or for " + Listed(CommandsWriting(Format::C)) + " source code: " + source + "; svg for " +
               Listed(CommandsWriting(Format::Svg)) + ": " + std::string(FormatRowOf(Format::Svg).writes) +
               "; arduino for " + Listed(boardSketches) +
               " with --module or --board-file: " + std::string(FormatRowOf(Format::Arduino).writes) +
               " (for identify, the probe on its chip)" + "; glyphs and patterns for " +
               Listed(CommandsWriting(Format::Glyphs)) + ": " + std::string(FormatRowOf(Format::Glyphs).writes) +
               ", and " + std::string(FormatRowOf(Format::Patterns).writes) + "; board for " +
               Listed(CommandsWriting(Format::Board)) + ": " + std::string(FormatRowOf(Format::Board).writes);
    }
    // The default names belong to the commands and not to the option, so they are gathered here. A
    // command with an empty table name has none to show and is passed over.
    if (row.id == Option::Name) {
        std::vector<std::string> defaults;
        for (const Command &command : Commands())
            if (!command.tableName.empty())
                defaults.push_back(std::string(command.tableName) + " for " + std::string(command.name));
        return std::string(row.help) + " (default " + Listed(defaults) + ")";
    }
    return std::string(row.help);
}

namespace {

// Names must match in full, with the two dashes: "--weight" does not find "--weights". The pointer
// leads into the static table, so Arguments can hold on to it; null means an unknown option.
const OptionRow *RowNamed(std::string_view name)
{
    const auto found =
        std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRow &s) { return s.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

// The pointer outlives this function, and Invocation keeps it. Commands() therefore has to give a
// view of lasting rows and not a container that ends here. Null means that no command has this
// name.
const Command *CommandNamed(std::string_view name)
{
    const auto commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [name](const Command &c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

std::string CommandNames()
{
    std::string names;
    const auto commands = Commands();
    // Joins as in "a, b or c". The count comes from the same view that is indexed, so the test for
    // the last name stays right when a command is added.
    for (std::size_t i = 0; i < commands.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + std::string(commands[i].name);
    return names;
}

// What one option rules out: a board fixes its chip, digits, their order and the colon; a
// pattern is a digit's whole state, with nothing to align, reorder or light besides.
struct Exclusion {
    // The relation has a direction: `by` is the option that rules out the others. `why` is
    // appended to the message as it stands, so it brings its own colon or is empty.
    Option by;
    std::vector<Option> options;
    std::string_view why;
};

// A pair needs to be listed from one side only: --board-file names --module, and giving both then
// fails with "--module does not go with --board-file: the board fixes it". A new `by` option also
// needs a call to CheckExclusions; its row alone affects Excludes and nothing else.
const std::array<Exclusion, 3> kExclusions{{
    {Option::Module,
     {Option::Weights, Option::Bits, Option::Wiring, Option::ActiveLow, Option::Digits, Option::Reverse,
      Option::DigitOrder, Option::Colon},
     ": the module fixes it"},
    {Option::BoardFile,
     {Option::Module, Option::Weights, Option::Bits, Option::Wiring, Option::ActiveLow, Option::Digits, Option::Reverse,
      Option::DigitOrder, Option::Colon},
     ": the board fixes it"},
    {Option::Patterns,
     {Option::Scroll, Option::Align, Option::Reverse, Option::DigitOrder, Option::Colon, Option::Glyph, Option::Glyphs,
      Option::LowerCase},
     ""},
}};

void CheckExclusions(const Options &o, Option by)
{
    // Without this test, options that are fine on their own would be refused although the
    // excluding option was never given.
    if (!o.Has(by))
        return;
    // Stops at the first clash in the row's order, not in the order typed: with --module, both
    // --colon and --bits given report --bits.
    for (const Exclusion &exclusion : kExclusions)
        if (exclusion.by == by)
            for (const Option option : exclusion.options)
                if (o.Has(option))
                    throw InputError(std::string(RowOf(option).name) + " does not go with " +
                                     std::string(RowOf(by).name) + std::string(exclusion.why));
}

// The frames' own rules: one source besides the operands.
void CheckFramesOptions(const Options &o)
{
    // Both options supply the frames, so neither could win without dropping the other. They are
    // tested here and not in kExclusions because the message treats them as equals.
    if (o.Has(Option::FramesFile) && o.Has(Option::Scroll))
        throw InputError("--frames-file and --scroll exclude each other: give one");
    CheckExclusions(o, Option::Patterns);
}

// --name names a source format's table; read's is the array it reads, identify's the board it finds.
void CheckName(const Invocation &invocation)
{
    // read and identify use --name for something other than a table in the output, so for them the
    // format does not matter.
    const Options &o = invocation.options;
    const bool nameOfItsOwn = invocation.command->name == "read" || invocation.command->name == "identify";
    if (!GoesWith(Option::Name, o.format) && o.Has(Option::Name) && !nameOfItsOwn)
        throw InputError("--name goes with a source-code format (c, python, rust, verilog or vhdl)");
}

// The rules that concern several options at once.
void CheckCombinations(const Invocation &invocation)
{
    // Runs once all options are in, because a rule may depend on one typed later: in "--name x
    // --format c" the format is not yet known when --name is set. The first broken rule throws, so
    // the order of the tests decides which message a line with several mistakes gets.
    const Options &o = invocation.options;
    // Has gives a bool and the sum counts how many of the three were given: none or one passes.
    if (o.Has(Option::Weights) + o.Has(Option::Bits) + o.Has(Option::Wiring) > 1)
        throw InputError("--weights, --bits and --wiring exclude each other: give one");
    if (o.Has(Option::Reverse) && o.Has(Option::DigitOrder))
        throw InputError("--reverse and --digit-order exclude each other: give one");
    // Both board options are checked here for every command. Where neither was given,
    // CheckExclusions returns at once.
    CheckExclusions(o, Option::Module);
    CheckExclusions(o, Option::BoardFile);
    CheckName(invocation);
    for (const Option option : {Option::Storage, Option::Definition})
        if (!GoesWith(option, o.format) && o.Has(option))
            throw InputError(std::string(RowOf(option).name) + " goes with --format c");
    // Standard input can be read to its end once, so at most one of these files may be "-"; a
    // second reader would find nothing. An option that was not given does not compare equal to
    // "-".
    const bool framesFromInput = o.framesFile == "-";
    if (framesFromInput + (o.glyphFile == "-") + (o.textFile == "-") > 1)
        throw InputError("standard input is read once: give - to one of --frames-file, --glyphs and --text-file");
    // The board file has a message of its own and is left out of the sum above, so it has to be
    // compared with the other three here. Together the two tests allow a single "-" among the
    // four.
    if (o.boardFile == "-" && framesFromInput + (o.glyphFile == "-") + (o.textFile == "-") > 0)
        throw InputError("standard input is read once: --board-file - takes it, so give the other file by name");
    for (const Option option : {Option::Pins, Option::I2cAddress})
        if (!GoesWith(option, o.format) && o.Has(option))
            throw InputError(std::string(RowOf(option).name) + " goes with --format arduino");
    // identify is exempt because its sketch probes a board whose layout is not yet known; it goes
    // by the chip.
    if (o.format == Format::Arduino && !o.Has(Option::Module) && !o.Has(Option::BoardFile) &&
        invocation.command->name != "identify")
        throw InputError("--format arduino writes a sketch for a board: give --module or --board-file");
    // The reverse of the test above, for font alone: there a board went without arduino. Between
    // them, font takes a board and the arduino format together or neither.
    if (invocation.command->name == "font" &&
        (o.Has(Option::Module) || o.Has(Option::BoardFile) || o.Has(Option::FrameMs)) && o.format != Format::Arduino)
        throw InputError("font takes --module, --board-file and --frame-ms for its sketch: with --format arduino");
    for (const Option option : {Option::Default, Option::Clocked})
        if (o.Has(option) && !GoesWith(option, o.format))
            throw InputError(std::string(RowOf(option).name) + " goes with --format verilog or vhdl");
    // Looks at the value and not at whether --storage was given, so --definition is refused both
    // with "--storage const" and without any --storage.
    if (o.definition && o.storage != Storage::Extern)
        throw InputError("--definition goes with --storage extern");
    CheckFramesOptions(o);
}

// Appends `text` wrapped at 79 columns from `column`, every further line indented by `indent`.
void Wrapped(std::string &out, std::string_view text, std::size_t column, std::size_t indent)
{
    // Marks the first word, which is put down without a space and without a width test. A word too
    // long for a whole line therefore cannot cause an empty line before it.
    bool lineStart = true;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(at, end - at);
        // The 1 is the space before the word. At column 70 a word of eight letters ends at 79 and
        // stays; one of nine would reach 80 and starts a new line.
        if (!lineStart && column + 1 + word.size() > 79) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
        // Steps over a single space. Two spaces in a row give an empty word, which still gets its
        // own space, so doubled spaces survive within a line.
        at = end + 1;
    }
    out += '\n';
}

// "  HEAD    text", the text starting at one column for every entry of a list.
void Entry(std::string &out, const std::string &head, std::string_view text, std::size_t textColumn)
{
    out += "  " + head;
    const std::size_t column = 2 + head.size();
    // At least two spaces must separate head and text. With the text at column 22, "--digit-order
    // LIST" ends at 20 and just fits; "--pins ROLE=PIN,..." ends at 21, so its text starts on the
    // next line.
    out += column + 2 > textColumn ? '\n' + std::string(textColumn, ' ') : std::string(textColumn - column, ' ');
    Wrapped(out, text, textColumn, textColumn);
}

void CommandHelp(std::string &out, const Command &command)
{
    std::string head(command.name);
    if (!command.operand.empty())
        head += " " + std::string(command.operand);
    Entry(out, head, command.summary, 18);
    std::string options;
    // Follows the order of the command's own option list. The formats are joined by bars without
    // spaces, so Wrapped keeps them together on one line.
    for (const Option option : command.options)
        options += std::string(options.empty() ? "" : " ") + std::string(RowOf(option).name) +
                   (option == Option::Format ? " " + FormatList(command) : "");
    out += std::string(18, ' ');
    // 27 is 18 plus the nine characters of "options: ", so the further lines begin under the first
    // option's name.
    Wrapped(out, "options: " + options, 18, 27);
    out += std::string(18, ' ') + "example: " + std::string(command.example) + '\n';
}

void OptionHelp(std::string &out, const OptionRow &row)
{
    // A flag has an empty value name, and the space before it is left out with it.
    Entry(out, std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value)), OptionHelpText(row),
          22);
}

// This text and the two below are printed as they stand and do not pass through Wrapped, so their
// lines have to be kept within 79 columns by hand. The line break after the opening bracket gives
// the blank line before the section.
const char *const kOperands = R"(
PATTERN   the lit segments as letters a to h, each once, in any order (h is the point), e.g. bc;
          with --segments 14 or 16 their names run together, e.g. bcj or a1a2g1g2dp
CODE      a number as encode prints it or a weight field takes it: 91, -1, $5B, 0x5B, x5B,
          0b1011011
TEXT      characters with glyphs (see segcode glyphs); "." lights the point of the digit
          before it
FRAME     one frame of an animation: a line of the display read as TEXT is, or with
          --patterns one PATTERN a digit from the left, comma-separated
)";

// Ends with the heading for the segments, so HelpText has to print the drawings of the digit kinds
// straight after it.
const char *const kTrailer = R"(
Each option may be given once; --glyph once for each character. An empty PATTERN lights
nothing and an empty TEXT is a blank display; --chars must name at least one character.

Glyphs: 0-9 A b C c d E F G H h I i J L n O o P q r S t U u y, the approximations
K M V W X Z (drawn as best a digit can), and
  -  g   (minus)           _  d   (underscore)      =  dg  (equals)
  ?  abeg                  "  bf  (double quote)    '  b   (apostrophe)
  [  adef   ]  abcd        (  adef   )  abcd        °  abfg (degree)
  $  acdfg  /  beg         \  cfg    <  afg         >  abg    ^  abf    |  ef
  space: none
A letter with only one form on the digit is accepted in either case (B is b, e is E);
--lower-case gives a, e and g forms of their own.
With --segments 14 and 16 every printable ASCII character has a glyph (see segcode glyphs
--segments 14); --lower-case gives each lower-case letter its own form.

Segments, named as the datasheets and the Linux kernel's segment maps name them:
)";

const char *const kExitStatus = R"(
Exit status: 0 success; 1 decode found no pattern; 2 bad input (one line on standard
error says what, nothing on standard output); 3 the output could not be written.
)";

} // namespace

// Asks the same table that CheckExclusions enforces, without needing a command line. The order of
// the arguments matters: Excludes(BoardFile, Module) is true, Excludes(Module, BoardFile) is
// false.
bool Excludes(Option by, Option option)
{
    for (const Exclusion &exclusion : kExclusions)
        if (exclusion.by == by &&
            std::find(exclusion.options.begin(), exclusion.options.end(), option) != exclusion.options.end())
            return true;
    return false;
}

namespace {

// The arguments sorted, before the command is known: operands, options with their values.
struct Arguments {
    // The first of these is the command's name and the rest are its operands. ParseCommandLine
    // splits them.
    std::vector<std::string> positional;
    // Keeps the order typed and repeated options too. Whether a repeat is allowed is decided in
    // ApplyOptions. The rows are those of the static kOptions table.
    std::vector<std::pair<const OptionRow *, std::string>> given;
    bool help = false;
    bool version = false;
};

// The value of the option in args[i], which may be the next argument (then i moves past it).
std::string OptionValue(const OptionRow &row, const std::vector<std::string> &args, std::size_t &i)
{
    const std::string &arg = args[i];
    // The first equals sign ends the name, so a value may hold more of them: "--glyph=7=abcf"
    // gives "7=abcf".
    const std::size_t eq = arg.find('=');
    // A flag never touches the next argument, so in "--reverse 12" the 12 stays an operand.
    if (row.value.empty()) {
        if (eq != std::string::npos)
            throw InputError("option " + Quote(row.name) + " takes no value");
        return {};
    }
    if (eq != std::string::npos)
        return arg.substr(eq + 1);
    // The next argument is taken unless it starts with two dashes, so "-" for standard input and
    // "-1" are values. One that does start with two dashes has to be joined on, as in
    // "--chars=--8". Moving i here keeps the caller's loop from reading the value again as an
    // operand.
    if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        return args[++i];
    throw InputError("option " + Quote(row.name) + " needs a value");
}

// Whether an option takes a value is known from its row alone, so the sorting needs no command,
// and options may stand before the command's name as well as after it.
Arguments SortArguments(const std::vector<std::string> &args)
{
    Arguments sorted;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // rfind with position 0 tests whether the argument starts with the two dashes. Anything
        // else is positional, including "-1" as a code and a lone "-". After "--" that holds for
        // every argument, even "-h".
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            if (!optionsEnded && arg == "-h")
                sorted.help = true;
            else
                sorted.positional.push_back(arg);
            continue;
        }
        // The whole argument is compared with "--" below, and the part before the equals sign with
        // the option names, so "--=x" does not end the options but is an unknown one.
        const std::string name = arg.substr(0, arg.find('='));
        if (arg == "--") {
            optionsEnded = true;
        } else if (name == "--help" || name == "--version") {
            // The name differs from the argument only where an equals sign follows, so
            // "--help=encode" is refused and not taken for plain help.
            if (name != arg)
                throw InputError("option " + Quote(name) + " takes no value");
            (name == "--help" ? sorted.help : sorted.version) = true;
        } else if (const OptionRow *row = RowNamed(name)) {
            std::string value = OptionValue(*row, args, i);
            sorted.given.emplace_back(row, std::move(value));
        } else {
            throw InputError("unknown option " + Quote(name) + " (see segcode --help)");
        }
    }
    return sorted;
}

// Reads each option into its type, now that the command is known.
void ApplyOptions(Invocation &invocation, const Arguments &sorted)
{
    const Command &command = *invocation.command;
    // The default has to be set before the loop, so that a --format among the options replaces it.
    invocation.options.format = command.formats.front();
    for (const auto &[row, value] : sorted.given) {
        // Tested before the setter runs, so an option the command does not take is reported as
        // such even when its value is bad too.
        if (std::find(command.options.begin(), command.options.end(), row->id) == command.options.end())
            throw InputError(std::string(command.name) + " does not take " + std::string(row->name) +
                             " (see segcode --help)");
        // The insert comes first in the condition and so takes place for --glyph as well; a
        // repeated --glyph is then let through. CheckCombinations and the exclusions rely on this
        // set to know what was given.
        if (!invocation.options.given.insert(row->id).second && row->id != Option::Glyph)
            throw InputError("option " + Quote(row->name) + " is given twice");
        // The command is passed along for --format, whose accepted words depend on it.
        row->set(invocation.options, value, command);
    }
}

} // namespace

// Works in stages: sort the arguments, settle version and help, find the command, apply its
// options, count the operands, then check the options against each other. Each stage relies on the
// one before, and an InputError from any of them leaves no partial result.
ParsedLine ParseCommandLine(const std::vector<std::string> &args)
{
    const Arguments sorted = SortArguments(args);
    ParsedLine parsed;
    Invocation &invocation = parsed.invocation;
    // Settled first, since it needs no command. Every other argument besides it is an error,
    // --help included.
    if (sorted.version) {
        if (sorted.help || !sorted.positional.empty() || !sorted.given.empty())
            throw InputError("--version stands alone");
        parsed.action = ParsedLine::Action::Version;
        return parsed;
    }
    // Without a command, a lone --help or -h is the one line that succeeds; "--help --reverse"
    // ends here as a missing command.
    if (sorted.positional.empty()) {
        if (!sorted.help || !sorted.given.empty())
            throw InputError("no command given (" + CommandNames() + "; see segcode --help)");
        parsed.action = ParsedLine::Action::Help;
        return parsed;
    }
    // Looked up before the help is considered, so help for an unknown command is an error and not
    // the general text.
    invocation.command = CommandNamed(sorted.positional[0]);
    if (!invocation.command)
        throw InputError("unknown command " + Quote(sorted.positional[0]) + " (" + CommandNames() + ")");
    const Command &command = *invocation.command;
    // invocation.command is already set at this point, so the caller can tell help for one command
    // from the general help, where it was not assigned.
    if (sorted.help) {
        if (sorted.positional.size() > 1 || !sorted.given.empty())
            throw InputError("--help takes nothing but a command name (segcode " + std::string(command.name) +
                             " --help)");
        parsed.action = ParsedLine::Action::Help;
        return parsed;
    }
    ApplyOptions(invocation, sorted);
    invocation.operands.assign(sorted.positional.begin() + 1, sorted.positional.end());
    // Keeps the arguments as typed, before sorting, next to what was read from them.
    invocation.args = args;
    // "FRAME...": any number, which the command itself checks against its other sources.
    if (command.operand.ends_with("...")) {
        // This path returns early, so the options must be checked here as well; the count of
        // operands below does not apply.
        CheckCombinations(invocation);
        return parsed;
    }
    // TEXT from a file stands in for the operand.
    if (invocation.options.textFile && !invocation.operands.empty())
        throw InputError(std::string(command.operand) + " and --text-file exclude each other: give one");
    // "[FILE]": an operand that may be left out.
    const bool optional = command.operand.starts_with("[");
    // The largest number of operands allowed: none if the command has no operand or --text-file
    // supplies the text, otherwise one. For an operand in brackets the test for too few is
    // skipped, but this limit still holds.
    const std::size_t operands = command.operand.empty() || invocation.options.textFile ? 0 : 1;
    if (invocation.operands.size() < operands && !optional)
        throw InputError(std::string(command.name) + " needs a " + std::string(command.operand) + " such as " +
                         std::string(command.operandExample));
    // The limit is also the index of the first operand too many: with one allowed and "12" and
    // "34" given, the message quotes "34".
    if (invocation.operands.size() > operands)
        throw InputError("unexpected argument " + Quote(invocation.operands[operands]));
    // Last, so that a missing or surplus operand is reported before a clash between options.
    CheckCombinations(invocation);
    return parsed;
}

std::string HelpText(const Command *only)
{
    std::string text;
    // With a command, the text has its usage, summary and options in the order of the command's
    // own list. Null asks for the full help, which lists the options in table order instead.
    if (only) {
        text += "Usage: segcode " + std::string(only->name) +
                (only->operand.empty() ? "" : " " + std::string(only->operand)) + " [options]\n\n";
        CommandHelp(text, *only);
        text += "\nOptions:\n";
        for (const Option option : only->options)
            OptionHelp(text, RowOf(option));
        return text;
    }
    text += "segcode: seven-, fourteen- and sixteen-segment codes on the command line, with Dravik's "
            "rules.\n\nUsage:\n";
    for (const Command &command : Commands())
        text += "  segcode " + std::string(command.name) +
                (command.operand.empty() ? "" : " " + std::string(command.operand)) + " [options]\n";
    text += "  segcode [COMMAND] --help | --version\n";
    text += kOperands;
    text += "\nCommands:\n";
    for (const Command &command : Commands())
        CommandHelp(text, command);
    text += "\nOptions:\n";
    for (const OptionRow &row : kOptions)
        OptionHelp(text, row);
    // "--" is handled by SortArguments and has no row in kOptions, so its entry is added by hand,
    // at the same column as the others.
    Entry(text, "--", "ends the options", 22);
    text += kTrailer;
    // The drawings go out unwrapped, because wrapping at spaces would break their lines apart.
    for (const DigitKind &kind : DigitKinds())
        text += "  --segments " + std::string(kind.name) + ":\n" + std::string(kind.drawing);
    text += kExitStatus;
    return text;
}

} // namespace segcode
