// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace segcode {

// The web page's segcode form and what it means: the one home of the rules for which of its
// fields a command takes, the arguments they make, the command line a shell reads and the
// files the page offers. The page's scripts only read the fields and show the answer.

// The fields as typed, by name: command, segments, text, pattern, code, chars, range, module,
// digits, align, order, reverse, colon, wiring ("--wiring=NAME", "--bits", "--weights" or
// empty), wiring-value, active-low, lower, glyphs (the glyph file's text), frame-ms, format,
// storage ("", progmem, extern, extern-definition), default, name; table (a table to read back)
// and guess; chip, shows and saw (a board to identify); a check box is "1" when
// checked; board-file and board-file-name, a board file loaded in place of a module. The
// animation editor adds frames (one --patterns pattern a frame, a line each), editor-digits
// (the digits it shows) and scroll-text.
struct FormFields {
    std::map<std::string, std::string, std::less<>> values;
    std::string Get(std::string_view name) const;
    bool Checked(std::string_view name) const { return Get(name) == "1"; }
};

struct FormCommand {
    std::vector<std::string> formats;        // what the command writes, its default first
    std::string format;                      // the one asked for, or the default where the command writes no such
    std::vector<std::string> shown;          // the fields that take part, by name
    std::vector<std::string> args;           // segcode's arguments
    std::vector<std::string> pictureArgs;    // the same for its picture; empty where it draws none
    std::string commandLine;                 // as a shell reads it, "< FILE" where standard input carries a part
    std::string via;                         // what standard input carries: "", "frames", "text", "glyphs" or "table"
    std::string inputName, input;            // that file
    std::string downloadName;                // the output's file, with its ending
    std::string pictureName;                 // the picture's
    std::string tableName;                   // the command's default --name, or empty
    std::string framesFileName;              // the editor's frames as a file
    std::vector<std::string> scrollArgs;     // the frames of scroll-text as JSON, for the editor (when given)
    std::vector<std::string> framesFileArgs; // a frames file's frames as JSON, the file on standard input
    int frameMs = 0;                         // the time of a frame the editor plays
    std::vector<std::pair<std::string, std::string>> files; // what the runs read by name: a board file
};

FormCommand CommandOfForm(const FormFields &fields);

// One argument as a shell reads it: as it is where that is safe, else in single quotes; one
// that holds an invisible character in $'…', each such character as its UTF-8 bytes, so that
// the line shows it and nothing in it reorders or hides the rest.
std::string ShellWord(std::string_view arg);

} // namespace segcode
