// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The program's side of an outcome: files and streams, which the web page has no use for.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "segcode/cli/segcode.h"
#include "segcode/library/input_error.h"

namespace segcode {

namespace {

// Gives the reason only when errno is set, so callers zero errno before the work; otherwise a
// value left by an earlier call would be reported as the cause.
std::string Reason() { return errno ? std::string(": ") + std::strerror(errno) : std::string(); }

} // namespace

OutputStream::OutputStream(std::ostream &out, std::size_t above) : out_(out), above_(above) {}

OutputStream::~OutputStream() { Discard(); }

// Nothing is created on disk until the first call. With file_ set, that call opens a part file
// beside it and later calls append to it; without file_, text goes straight to out_.
void OutputStream::Write(std::string_view text)
{
    errno = 0;
    if (!started_ && file_) {
        // Beside the file, so that putting it in place is a rename on the same file system.
        for (int n = 0; partName_.empty() || std::filesystem::exists(partName_); ++n)
            partName_ = *file_ + ".segcode-part" + (n ? std::to_string(n) : "");
        part_ = std::make_unique<std::ofstream>(partName_, std::ios::binary | std::ios::trunc);
        if (!*part_) {
            // The open failed, so forget the name: Discard must not remove a file this object did
            // not create.
            partName_.clear();
            throw WriteFailure{"segcode: cannot write " + Quote(*file_) + Reason()};
        }
    }
    started_ = true;
    std::ostream &to = part_ ? static_cast<std::ostream &>(*part_) : out_;
    to << text;
    if (!to)
        throw WriteFailure{"segcode: cannot write " + (file_ ? Quote(*file_) : std::string("the output")) + Reason()};
}

// Writes the last piece, closes the part file and renames it over the target, so the target's name
// never shows half a text. Returns an empty string on success, otherwise the words for standard
// error, with the part file discarded.
std::string OutputStream::Finish(std::string_view last)
{
    try {
        Write(last);
        if (!part_)
            return "";
        errno = 0;
        // Closing flushes what is still buffered, so a full disk may show only here. The check has
        // to come before the rename.
        part_->close();
        if (!*part_)
            throw WriteFailure{"segcode: cannot write " + Quote(*file_) + Reason()};
        std::error_code failed;
        std::filesystem::rename(partName_, *file_, failed);
        if (failed)
            throw WriteFailure{"segcode: cannot write " + Quote(*file_) + ": " + failed.message()};
        // After the rename the part name is given up, so the destructor's Discard finds nothing to
        // remove.
        partName_.clear();
        part_.reset();
        return "";
    } catch (const WriteFailure &failure) {
        Discard();
        return failure.words;
    }
}

// May be called repeatedly: the second call finds no stream and no name. Text already sent to out_
// stays there.
void OutputStream::Discard()
{
    if (part_)
        part_->close();
    part_.reset();
    if (!partName_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(partName_, ignored);
        partName_.clear();
    }
}

ExitStatus Deliver(const Outcome &outcome, std::ostream &out, std::ostream &err, OutputStream *stream)
{
    err << outcome.err;
    // With a stream already started, outcome.out is only the last piece, and it is written on
    // success alone.
    if (stream && stream->Started()) {
        if (outcome.status != ExitStatus::Success) {
            stream->Discard();
            return outcome.status;
        }
        const std::string failure = stream->Finish(outcome.out);
        if (failure.empty())
            return outcome.status;
        err << failure << '\n';
        return ExitStatus::WriteFailed;
    }
    if (!outcome.outputFile) {
        out << outcome.out;
        return outcome.status;
    }
    errno = 0;
    std::ofstream file(*outcome.outputFile, std::ios::binary | std::ios::trunc);
    file << outcome.out;
    // Closed before the test, so that a failed flush counts as a failed write.
    file.close();
    if (!file) {
        // The system's reason, as for standard output: no such folder, no room, no permission.
        err << "segcode: cannot write " << Quote(*outcome.outputFile)
            << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
        return ExitStatus::WriteFailed;
    }
    return outcome.status;
}

} // namespace segcode
