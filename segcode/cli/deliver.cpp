// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The program's side of an outcome: files and streams, which the web page has no use for.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

#include "segcode/cli/segcode.h"
#include "segcode/library/input_error.h"

namespace segcode {

ExitStatus Deliver(const Outcome &outcome, std::ostream &out, std::ostream &err)
{
    err << outcome.err;
    if (!outcome.outputFile) {
        out << outcome.out;
        return outcome.status;
    }
    errno = 0;
    std::ofstream file(*outcome.outputFile, std::ios::binary | std::ios::trunc);
    file << outcome.out;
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
