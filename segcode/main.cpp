// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "segcode.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = segcode::Run(args, std::cout, std::cerr);
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        // A full disk or a closed pipe: the output is lost, which the caller must learn.
        std::cerr << "segcode: cannot write the output" << (errno ? std::string(": ") + std::strerror(errno) : "")
                  << '\n';
        return segcode::kWriteFailed;
    }
    return status;
}
