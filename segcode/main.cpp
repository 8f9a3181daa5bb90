// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <iostream>
#include <string>
#include <vector>

#include "segcode.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = segcode::Run(args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 2;
}
