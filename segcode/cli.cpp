// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "cli.h"

namespace segcode {

namespace {

// Options that take a value; every other option is a flag.
const std::set<std::string> kValued{"--weights", "--chars", "--format", "--name", "--storage",
                                    "--glyph",   "--digits", "--align"};
// An option must be in one of the two sets: ParseCommandLine calls a name found in neither
// unknown, even if CommandOptions lists it. "--help" and "--version" are in neither because the
// parser handles them before it looks here.
const std::set<std::string> kFlags{"--active-low", "--reverse", "--definition"};

struct Operands {
    // The exact number: fewer operands raise `what`, more raise an error that names the first
    // extra one.
    std::size_t count;
    const char *what; // for the message when it is missing
};
// Holds the same commands as CommandOptions. ParseCommandLine looks a command up there and then
// uses at() here, so a command added only there would end in std::out_of_range instead of a
// UsageError.
const std::map<std::string, Operands> kOperands{
    {"encode", {1, "encode needs a PATTERN such as bc"}},
    {"decode", {1, "decode needs a CODE such as 91 or $5B"}},
    {"text", {1, "text needs the TEXT to show, such as 3.14"}},
    {"table", {0, ""}},
    {"glyphs", {0, ""}},
};

} // namespace

const std::map<std::string, std::set<std::string>> &CommandOptions()
{
    // Built at the first call and shared by all later ones. ParseCommandLine compares an iterator
    // from one call with the end() of another, which works only because both calls return the same
    // map.
    static const std::map<std::string, std::set<std::string>> options{
        {"encode", {"--weights", "--active-low", "--format"}},
        {"decode", {"--weights", "--active-low", "--format", "--glyph"}},
        {"table", {"--weights", "--active-low", "--format", "--glyph", "--chars", "--name", "--storage", "--definition"}},
        {"text", {"--weights", "--active-low", "--format", "--glyph", "--digits", "--align", "--reverse", "--name",
                  "--storage", "--definition"}},
        {"glyphs", {"--weights", "--active-low", "--glyph"}},
    };
    return options;
}

// Works in two stages: the loop sorts the arguments without regard to the command, so options may
// stand before it; the checks after the loop hold the result against CommandOptions and kOperands.
CommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    CommandLine line;
    std::vector<std::string> options; // in the order given, checked once the command is known
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Only a leading "--" makes an option, so "decode -1" passes "-1" on as an operand. Apart
        // from "-h", the first argument that lands here becomes the command and the later ones its
        // operands.
        if (optionsEnded || arg.rfind("--", 0) != 0 || arg == "-") {
            if (!optionsEnded && arg == "-h") {
                line.help = true;
                continue;
            }
            (line.command.empty() ? line.command : line.operands.emplace_back()) = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Without "=" eq is npos and substr takes the whole argument. The first "=" splits, so
        // "--glyph=7=abcf" gives the name "--glyph" and the value "7=abcf".
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (name == "--help" || name == "--version") {
            if (eq != std::string::npos)
                throw UsageError("option '" + name + "' takes no value");
            (name == "--help" ? line.help : line.version) = true;
            continue;
        }
        if (kFlags.count(name)) {
            if (eq != std::string::npos)
                throw UsageError("option '" + name + "' takes no value");
            // A set, so a flag given twice counts once, unlike a second --weights, which is
            // refused below.
            line.flags.insert(name);
        } else if (kValued.count(name)) {
            // The value follows "=" or is the next argument, which ++i then skips. A next argument
            // that begins with "--" is not taken, so "--chars --name x" reports a missing value;
            // such a text has to be joined on, as in "--chars=--".
            std::string value;
            if (eq != std::string::npos)
                value = arg.substr(eq + 1);
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                value = args[++i];
            else
                throw UsageError("option '" + name + "' needs a value");
            // Glyphs may repeat and keep their order. For the other options emplace leaves the
            // first value alone and reports false for a second one.
            if (name == "--glyph")
                line.glyphs.push_back(value);
            else if (!line.values.emplace(name, value).second)
                throw UsageError("option '" + name + "' is given twice");
        } else {
            throw UsageError("unknown option '" + name + "' (see segcode --help)");
        }
        options.push_back(name);
    }
    // Help wins over the checks below, so "segcode bogus --help" still gets help. What the loop
    // refuses, such as an unknown option, is reported all the same.
    if (line.help || line.version)
        return line;

    if (line.command.empty())
        throw UsageError("no command given (encode, decode, table, text or glyphs; see segcode --help)");
    const auto allowed = CommandOptions().find(line.command);
    if (allowed == CommandOptions().end())
        throw UsageError("unknown command '" + line.command + "' (encode, decode, table, text or glyphs)");
    // The options are in the order given, so the error names the first one the command does not
    // take.
    for (const std::string &option : options)
        if (!allowed->second.count(option))
            throw UsageError(line.command + " does not take " + option + " (see segcode --help)");
    const Operands &operands = kOperands.at(line.command);
    if (line.operands.size() < operands.count)
        throw UsageError(operands.what);
    // The count doubles as the index of the first extra operand: "encode bc de" has two operands
    // for a count of 1, and operands[1] is "de".
    if (line.operands.size() > operands.count)
        throw UsageError("unexpected argument '" + line.operands[operands.count] + "'");
    return line;
}

// Written by hand and not built from the tables above, so a change to a command or option there
// has to be repeated here. The extern declaration in cli.h gives this const its external linkage.
const char *const kHelp = R"(segcode: seven-segment codes on the command line, with Dravik's rules.

Usage:
  segcode encode PATTERN [--weights LIST] [--active-low] [--format text|json]
  segcode decode CODE [--weights LIST] [--active-low] [--format text|json] [--glyph X=SEGMENTS]...
  segcode table [--chars TEXT] [--weights LIST] [--active-low] [--format c|text|json]
                [--name NAME] [--storage const|progmem|extern [--definition]] [--glyph X=SEGMENTS]...
  segcode text TEXT [--digits N] [--align left|right] [--reverse] [--weights LIST] [--active-low]
                [--format c|text|json] [--name NAME] [--storage ...] [--glyph X=SEGMENTS]...
  segcode glyphs [--weights LIST] [--active-low] [--glyph X=SEGMENTS]...
  segcode --help | --version

PATTERN   the lit segments as letters a to h in any order (h is the decimal point), e.g. bc
CODE      a number as encode prints it or a weight field takes it: 91, -1, $5B, 0x5B, x5B,
          0b1011011
LIST      eight comma-separated weights for a to h, each read like a weight field
          (default 1,2,4,8,16,32,64,128); the code is the bitwise OR of the lit weights

encode    the code of PATTERN as DEC, HEX and BIN (at least sixteen digits, every set bit)
decode    every pattern whose code is exactly CODE, the characters it shows, and a drawing;
          exit status 1 when there is none
table     the codes of a set of characters (default: 0123456789AbCdEF)
  --chars TEXT     the characters; a "." after one also lights its decimal point, a "."
                   on its own is a blank digit with the point lit
text      the codes of one line of a multi-digit display, digit by digit from the left
  --digits N       the display's digits (default: as many as TEXT needs); blanks pad it
  --align SIDE     right (default) or left
  --reverse        list the digits from the right, for modules wired right to left
glyphs    draws every glyph with its segments and code

  --active-low     for common-anode displays: every code inverted within the bits the
                   eight weights use
  --format FORMAT  text (default), json, or for table and text c: a C99 header
  --name NAME      the C array's name (default segment_codes, or display for text)
  --storage KIND   const (default): a static const array; progmem: in AVR program memory
                   (read with pgm_read_byte); extern: the declaration, and with
                   --definition the definition, for a separate source file
  --glyph X=SEGS   draw the character X with the segments SEGS (letters a to g) for this
                   run, e.g. 7=abcf or g=abcdfg; may be given more than once
  --               ends the options

Glyphs: 0-9 A b C c d E F G H h I i J L n O o P q r S t U u y, and
  -  g   (minus)           _  d   (underscore)      =  dg  (equals)
  ?  abeg                  "  bf  (double quote)    '  b   (apostrophe)
  [  adef   ]  abcd        (  adef   )  abcd        °  abfg (degree)    space: none
A letter with only one form on the digit is accepted in either case (B is b, e is E).

Exit status: 0 success; 1 decode found no pattern; 2 bad input (one line on standard
error says what, nothing on standard output); 3 the output could not be written.

Examples:
  segcode encode bc
  segcode decode 0x5B
  segcode table --chars "0123456789-" --weights 128,64,32,16,8,4,2,1 --format c --name digits
  segcode text "3.14" --digits 4
  segcode glyphs --glyph 7=abcf
)";

} // namespace segcode
