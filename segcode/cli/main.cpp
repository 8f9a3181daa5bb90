// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // needs <windows.h> first
#endif

#include "segcode/cli/segcode.h"

namespace {

// The arguments as UTF-8. Windows hands a program its command line in UTF-16; the other
// systems pass the bytes as typed, UTF-8 in any current locale.
std::vector<std::string> Arguments(int argc, char *argv[])
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> args;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
        args.push_back(arg);
    }
    LocalFree(wide);
    // Bytes out as they are: no line ends turned into CR LF, no code page conversion.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return args;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGPIPE
    // A reader that goes away (segcode ... | head) is a write that fails, with status 3 and its
    // reason, not a signal that ends the program with no word.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // A huge output (a long text drawn, a long animation) is written as it is made, not held.
    segcode::OutputStream stream(std::cout, segcode::kStreamedAbove);
    const segcode::Outcome outcome = segcode::Run(Arguments(argc, argv), nullptr, nullptr, &stream);
    // The reason of a failed write, which may come while the output is handed on or flushed.
    errno = 0;
    const segcode::ExitStatus status = segcode::Deliver(outcome, std::cout, std::cerr, &stream);
    if (status == segcode::ExitStatus::WriteFailed) // its reason said
        return static_cast<int>(status);
    std::cout.flush();
    if (!std::cout) {
        // A full disk or a closed pipe: the output is lost, which the caller must learn.
        std::cerr << "segcode: cannot write the output" << (errno ? std::string(": ") + std::strerror(errno) : "")
                  << '\n';
        return static_cast<int>(segcode::ExitStatus::WriteFailed);
    }
    return static_cast<int>(status);
}
