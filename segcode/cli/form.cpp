// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/cli/form.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "segcode/cli/command_line.h"
#include "segcode/library/glyphs.h"
#include "segcode/library/limits.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// What a shell may take as one word without quotes.
bool PlainWord(std::string_view arg)
{
    return !arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("_.,:=+/@%-").find(c) != std::string_view::npos;
    });
}

// The length the page counts for its limits: UTF-16 code units, as a browser's string has.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = Utf8CharAt(text, at);
        units += character.size() == 4 ? 2 : 1;
        at += character.size();
    }
    return units;
}

// A command line past this goes through a file: Windows' shell takes 8,191 characters.
constexpr std::size_t kFramesOnTheLine = 8000;
constexpr std::size_t kGlyphsOnTheLine = 8000;
// One argument may be no longer than Linux's 128 KiB.
constexpr std::size_t kArgumentBytes = 128 * 1024;
// A downloaded file's name, its ending included, in bytes: file systems count a name's bytes
// (255 at most on most), and a character may take four.
constexpr std::size_t kFileNameBytes = 100;

std::string FileName(std::string_view base, std::string_view ending)
{
    std::string name;
    for (std::size_t at = 0; at < base.size();) {
        const std::string_view character = Utf8CharAt(base, at);
        if (name.size() + character.size() + ending.size() > kFileNameBytes)
            break; // whole characters only
        name += character;
        at += character.size();
    }
    return name + std::string(ending);
}

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

class Form {
public:
    explicit Form(const FormFields &fields) : fields_(fields)
    {
        const auto commands = Commands();
        const auto found = std::find_if(commands.begin(), commands.end(),
                                        [&](const Command &c) { return c.name == fields.Get("command"); });
        command_ = found == commands.end() ? &commands.front() : &*found;
        for (const Format format : command_->formats)
            formats_.emplace_back(FormatNamed(format));
        const std::string asked = fields.Get("format");
        format_ = std::find(formats_.begin(), formats_.end(), asked) != formats_.end() ? asked : formats_.front();
        for (const FormatRow &row : FormatRows())
            if (row.name == format_)
                formatId_ = row.id;
        if (Guessing()) {
            // A table's board is what the guess finds, as its wiring is.
        } else if (Takes(Option::BoardFile) && !fields.Get("board-file").empty()) {
            // The name the command line shows, never standard input's.
            const std::string name = fields.Get("board-file-name");
            boardFile_ = name.empty() || name == "-" ? "board.json" : name;
        } else if (Takes(Option::Module)) {
            module_ = fields.Get("module");
        }
    }

    const Command &command() const { return *command_; }
    const std::vector<std::string> &formats() const { return formats_; }
    const std::string &format() const { return format_; }
    Format formatId() const { return formatId_; }
    const std::string &module() const { return module_; }
    const std::string &boardFile() const { return boardFile_; }
    bool Board() const { return !module_.empty() || !boardFile_.empty(); }

    bool Takes(Option option) const
    {
        // font takes a board for its sketch alone
        if (command_->name == "font" && format_ != "arduino" &&
            (option == Option::Module || option == Option::BoardFile || option == Option::FrameMs))
            return false;
        return std::find(command_->options.begin(), command_->options.end(), option) != command_->options.end();
    }

    // Whether an option's field takes part: the command takes it, nothing the form sets rules it
    // out, and it goes with the format. The page's frames are always patterns.
    // read finding the table's wiring itself.
    bool Guessing() const { return Takes(Option::Guess) && fields_.Checked("guess"); }

    bool Uses(Option option, bool forTheScroll = false) const
    {
        // A table's wiring is what the guess finds.
        const bool guessed = Guessing() && (option == Option::Weights || option == Option::Bits ||
                                            option == Option::Wiring || option == Option::ActiveLow);
        return Takes(option) && !guessed && !(!module_.empty() && Excludes(Option::Module, option)) &&
               !(!boardFile_.empty() && Excludes(Option::BoardFile, option)) &&
               !(!forTheScroll && Takes(Option::Patterns) && Excludes(Option::Patterns, option)) &&
               GoesWith(option, formatId_);
    }

    std::vector<std::string> Patterns() const { return Lines(fields_.Get("frames")); }

    // The arguments for `format`; `via` names what goes to standard input instead. An operand
    // that looks like an option comes last, after "--", which ends the options.
    std::vector<std::string> Arguments(std::string_view format, std::string_view via) const
    {
        std::vector<std::string> args{std::string(command_->name)};
        if (Takes(Option::Segments) && !Field("segments").empty())
            args.insert(args.end(), {"--segments", Field("segments")});
        const std::optional<std::string> operand = Operand(via);
        const bool operandLast = operand && operand->starts_with("-");
        if (operand && !operandLast)
            args.push_back(*operand);
        SourceArguments(args, via);
        DisplayArguments(args);
        if (Uses(Option::Glyph)) {
            const std::vector<std::string> glyphs = GlyphArguments(via == "glyphs");
            args.insert(args.end(), glyphs.begin(), glyphs.end());
        }
        if (Takes(Option::FrameMs))
            Valued(args, "--frame-ms", Field("frame-ms"));
        FormatArguments(args, format);
        if (operandLast)
            args.insert(args.end(), {"--", *operand});
        return args;
    }

    // --lower-case, then the glyphs' text read as segcode reads a glyph file (blank lines and
    // comments skipped), or that text on standard input.
    std::vector<std::string> GlyphArguments(bool fromInput) const
    {
        std::vector<std::string> args;
        if (fields_.Checked("lower"))
            args.emplace_back("--lower-case");
        if (fromInput) {
            args.insert(args.end(), {"--glyphs", "-"});
            return args;
        }
        const std::string text = fields_.Get("glyphs");
        for (const GlyphLine &line : GlyphFileLines(text)) {
            if (line.definition.starts_with("-")) {
                args.push_back("--glyph=" + std::string(line.definition));
            } else {
                args.emplace_back("--glyph");
                args.emplace_back(line.definition);
            }
        }
        return args;
    }

    // The editor's own runs: a board's, or its kind's, digits.
    std::vector<std::string> DisplayArguments() const
    {
        if (!module_.empty())
            return {"--module", module_};
        std::vector<std::string> args;
        if (!boardFile_.empty())
            Joined(args, "--board-file", boardFile_);
        if (!args.empty())
            return args;
        const std::string kind = fields_.Get("segments");
        return {"--segments", kind.empty() ? "7" : kind};
    }

    // The table's name where its field takes part, the command's own name for it otherwise.
    std::string DefaultName() const
    {
        if (Takes(Option::Name) && IsSourceName(format_) && !fields_.Get("name").empty())
            return fields_.Get("name");
        return std::string(command_->tableName.empty() ? command_->name : command_->tableName);
    }

private:
    std::string Field(std::string_view name) const { return fields_.Get(name); }

    // A value that looks like an option is joined to its option's name.
    static void Joined(std::vector<std::string> &args, std::string_view name, const std::string &text)
    {
        if (text.starts_with("-")) {
            args.push_back(std::string(name) + "=" + text);
        } else {
            args.emplace_back(name);
            args.push_back(text);
        }
    }

    // The same, and nothing for an empty field: segcode's default then.
    static void Valued(std::vector<std::string> &args, std::string_view name, const std::string &text)
    {
        if (!text.empty())
            Joined(args, name, text);
    }

    std::optional<std::string> Operand(std::string_view via) const
    {
        if (command_->operand == "TEXT" && via != "text")
            return Field("text");
        if (command_->operand == "PATTERN")
            return Field("pattern");
        if (command_->operand == "CODE")
            return Field("code");
        return std::nullopt;
    }

    // Where the command's input comes from besides its operand: a text file, the table's
    // characters, the font's codes, the frames.
    void SourceArguments(std::vector<std::string> &args, std::string_view via) const
    {
        // A table read back comes on standard input; the array of several by its name.
        if (Takes(Option::Guess)) {
            if (fields_.Checked("guess"))
                args.emplace_back("--guess");
            Valued(args, "--name", Field("name"));
        }
        if (Takes(Option::Chip)) {
            Valued(args, "--chip", Field("chip"));
            Valued(args, "--shows", Field("shows"));
            Valued(args, "--saw", Field("saw"));
        }
        if (command_->operand == "TEXT" && via == "text")
            args.insert(args.end(), {"--text-file", "-"});
        if (Takes(Option::Chars))
            Valued(args, "--chars", Field("chars"));
        if (Takes(Option::Range))
            Valued(args, "--range", Field("range"));
        if (!Takes(Option::Patterns))
            return;
        args.emplace_back("--patterns");
        if (via == "frames") {
            args.insert(args.end(), {"--frames-file", "-"});
            return;
        }
        const std::vector<std::string> patterns = Patterns();
        args.insert(args.end(), patterns.begin(), patterns.end());
    }

    // The display: a board, or the digits, their order, the colon and the wiring.
    void DisplayArguments(std::vector<std::string> &args) const
    {
        if (!module_.empty())
            args.insert(args.end(), {"--module", module_});
        if (!boardFile_.empty())
            Joined(args, "--board-file", boardFile_);
        if (Uses(Option::Digits))
            Valued(args, "--digits", Field("digits"));
        if (Uses(Option::Reverse) && fields_.Checked("reverse"))
            args.emplace_back("--reverse");
        if (Uses(Option::DigitOrder))
            Valued(args, "--digit-order", Field("order"));
        if (Uses(Option::Colon))
            Valued(args, "--colon", Field("colon"));
        const std::string wiring = Field("wiring");
        if (Uses(Option::Wiring) && wiring.starts_with("--wiring="))
            args.insert(args.end(), {"--wiring", wiring.substr(9)});
        else if (Uses(Option::Wiring) && (wiring == "--bits" || wiring == "--weights"))
            Joined(args, wiring, Field("wiring-value"));
        if (Uses(Option::ActiveLow) && fields_.Checked("active-low"))
            args.emplace_back("--active-low");
        if (Uses(Option::Align) && !Field("align").empty())
            args.insert(args.end(), {"--align", Field("align")});
    }

    // The format and what goes with it: the C table's storage, a decoder's default, the name.
    void FormatArguments(std::vector<std::string> &args, std::string_view format) const
    {
        args.insert(args.end(), {"--format", std::string(format)});
        const std::string storage = Field("storage");
        if (format == "c" && Takes(Option::Storage) && storage == "extern-definition")
            args.insert(args.end(), {"--storage", "extern", "--definition"});
        else if (format == "c" && Takes(Option::Storage) && !storage.empty())
            args.insert(args.end(), {"--storage", storage});
        if ((format == "verilog" || format == "vhdl") && Takes(Option::Default))
            Valued(args, "--default", Field("default"));
        if (Uses(Option::Clocked) && fields_.Checked("clocked"))
            args.emplace_back("--clocked");
        if (Takes(Option::Name) && IsSourceName(format))
            Valued(args, "--name", Field("name"));
    }

    static bool IsSourceName(std::string_view format)
    {
        for (const FormatRow &row : FormatRows())
            if (row.name == format)
                return row.source;
        return false;
    }

    const FormFields &fields_;
    const Command *command_ = nullptr;
    std::vector<std::string> formats_;
    std::string format_;
    Format formatId_ = Format::Text;
    std::string module_;
    std::string boardFile_;
};

std::string CommandLine(const std::vector<std::string> &args)
{
    std::string line = "segcode";
    for (const std::string &arg : args)
        line += " " + ShellWord(arg);
    return line;
}

// The fields that take part, by name.
std::vector<std::string> ShownFields(const Form &form, const FormFields &fields)
{
    std::vector<std::string> shown{"command", "format"};
    const auto show = [&shown](bool takesPart, std::string_view name) {
        if (takesPart)
            shown.emplace_back(name);
    };
    const std::string_view operand = form.command().operand;
    show(form.Takes(Option::Segments), "segments");
    show(operand == "TEXT", "text");
    show(operand == "PATTERN", "pattern");
    show(operand == "CODE", "code");
    show(operand == "FRAME...", "frames");
    show(form.Takes(Option::Chars), "chars");
    show(form.Takes(Option::Range), "range");
    show(form.Takes(Option::Module) && !form.Guessing(), "module");
    show(form.Uses(Option::Digits), "digits");
    show(form.Uses(Option::Align), "align");
    show(form.Uses(Option::DigitOrder), "order");
    show(form.Uses(Option::Reverse), "reverse");
    show(form.Uses(Option::Colon), "colon");
    show(form.Uses(Option::Wiring), "wiring");
    const std::string wiring = fields.Get("wiring");
    show(form.Uses(Option::Wiring) && (wiring == "--bits" || wiring == "--weights"), "wiring-value");
    show(form.Uses(Option::ActiveLow), "active-low");
    // A scrolled text is drawn with the glyphs: the editor's frames use them too.
    show(form.Uses(Option::LowerCase, true), "lower");
    show(form.Uses(Option::Glyph, true), "glyphs");
    show(form.Uses(Option::Storage), "storage");
    show(form.Uses(Option::Default), "default");
    show(form.Uses(Option::Clocked), "clocked");
    // read's name is the array's to read.
    show(form.Uses(Option::Name) || form.Takes(Option::Guess), "name");
    show(form.Takes(Option::Guess), "table");
    show(form.Takes(Option::Guess), "guess");
    show(form.Takes(Option::Chip), "chip");
    show(form.Takes(Option::Shows), "shows");
    show(form.Takes(Option::Saw), "saw");
    // A board on the desk, lit over the serial port: with the frames, and for finding one.
    show(form.Takes(Option::Patterns) || form.Takes(Option::Chip), "board-link");
    return shown;
}

int FrameMsOf(const std::string &typed)
{
    const bool digits =
        !typed.empty() && typed.size() <= 5 && typed.find_first_not_of("0123456789") == std::string::npos;
    const int ms = digits ? std::stoi(typed) : 0;
    return ms >= kLeastFrameMs && ms <= kMostFrameMs ? ms : kDefaultFrameMs;
}

// What standard input carries, and its file's name.
void SetInput(FormCommand &answer, const FormFields &fields, const std::vector<std::string> &patterns)
{
    const std::string &via = answer.via;
    if (via == "frames") {
        answer.inputName = answer.framesFileName;
        for (const std::string &pattern : patterns)
            answer.input += pattern + "\n";
    } else if (via == "text") {
        answer.inputName = "text.txt";
        answer.input = fields.Get("text") + "\n";
    } else if (via == "glyphs") {
        answer.inputName = "glyphs.txt";
        answer.input = fields.Get("glyphs");
    } else if (via == "table") {
        answer.inputName = "table.txt";
        answer.input = fields.Get("table");
    }
}

} // namespace

std::string FormFields::Get(std::string_view name) const
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

std::string ShellWord(std::string_view arg)
{
    if (PlainWord(arg))
        return std::string(arg);
    bool invisible = false;
    for (std::size_t at = 0; at < arg.size() && !invisible;) {
        const std::string_view character = Utf8CharAt(arg, at);
        const std::optional<char32_t> code = CodePointOf(character);
        invisible = code && IsInvisible(*code);
        at += character.size();
    }
    if (!invisible) {
        std::string word = "'";
        for (const char c : arg)
            word += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return word + "'";
    }
    std::string word = "$'";
    for (std::size_t at = 0; at < arg.size();) {
        const std::string_view character = Utf8CharAt(arg, at);
        at += character.size();
        const std::optional<char32_t> code = CodePointOf(character);
        if (!code || IsInvisible(*code) || *code == 0xFFFD) {
            for (const char byte : character) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(byte));
                word += escaped;
            }
        } else {
            word += character == "'" || character == "\\" ? "\\" + std::string(character) : std::string(character);
        }
    }
    return word + "'";
}

FormCommand CommandOfForm(const FormFields &fields)
{
    const Form form(fields);
    FormCommand answer;
    answer.formats = form.formats();
    answer.format = form.format();
    answer.shown = ShownFields(form, fields);
    const std::vector<std::string> patterns = form.Patterns();
    const std::size_t framesLength =
        std::accumulate(patterns.begin(), patterns.end(), std::size_t{0},
                        [](std::size_t n, const std::string &p) { return n + p.size() + 1; });
    const bool frames = form.Takes(Option::Patterns);
    std::string via;
    if (form.Takes(Option::Guess))
        via = "table";
    else if (frames && framesLength > kFramesOnTheLine)
        via = "frames";
    else if (frames && std::any_of(patterns.begin(), patterns.end(),
                                   [](const std::string &p) { return p.find('\t') != std::string::npos; }))
        via = "frames"; // a frame's own time follows a tab: a file shows it as it is, a command line would not
    else if (form.command().operand == "TEXT" && fields.Get("text").size() >= kArgumentBytes)
        via = "text";
    else if (form.Uses(Option::Glyph) && Utf16Length(fields.Get("glyphs")) > kGlyphsOnTheLine)
        via = "glyphs";
    answer.args = form.Arguments(form.format(), via);
    answer.commandLine = CommandLine(answer.args);
    if (frames && via.empty() && Utf16Length(answer.commandLine) > kFramesOnTheLine) {
        via = "frames";
        answer.args = form.Arguments(form.format(), via);
    }
    const std::string name = form.DefaultName();
    answer.framesFileName = FileName(name, ".txt");
    answer.via = via;
    SetInput(answer, fields, patterns);
    answer.commandLine = CommandLine(answer.args) + (via.empty() ? "" : " < " + ShellWord(answer.inputName));
    const bool drawn = std::find(answer.formats.begin(), answer.formats.end(), "svg") != answer.formats.end();
    if (drawn)
        answer.pictureArgs = form.Arguments("svg", via);
    std::string extension = ".txt";
    for (const FormatRow &row : FormatRows())
        if (row.name == form.format())
            extension = std::string(row.extension);
    if (form.format() == "c" && fields.Get("storage") == "extern-definition")
        extension = ".c";
    answer.downloadName = FileName(name, extension);
    answer.pictureName = FileName(name, ".svg");
    answer.tableName = std::string(form.command().tableName);
    // The editor's runs: a scrolled text drawn with the form's glyphs (only when it asks, with a
    // text: the glyphs read at every keystroke would be most of the form's work), and a frames file.
    const std::vector<std::string> display = form.DisplayArguments();
    if (fields.values.contains("scroll-text")) {
        answer.scrollArgs = {"frames", "--scroll=" + fields.Get("scroll-text")};
        answer.scrollArgs.insert(answer.scrollArgs.end(), display.begin(), display.end());
        const std::vector<std::string> glyphs = form.GlyphArguments(false);
        answer.scrollArgs.insert(answer.scrollArgs.end(), glyphs.begin(), glyphs.end());
        answer.scrollArgs.insert(answer.scrollArgs.end(), {"--format", "json"});
        if (!form.Board())
            answer.scrollArgs.insert(answer.scrollArgs.end(), {"--digits", fields.Get("editor-digits")});
    }
    if (!form.boardFile().empty())
        answer.files.emplace_back(form.boardFile(), fields.Get("board-file"));
    answer.framesFileArgs = {"frames", "--patterns", "--frames-file", "-"};
    answer.framesFileArgs.insert(answer.framesFileArgs.end(), display.begin(), display.end());
    answer.framesFileArgs.insert(answer.framesFileArgs.end(), {"--format", "json"});
    answer.frameMs = FrameMsOf(fields.Get("frame-ms"));
    return answer;
}

} // namespace segcode
