// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "startup.h"

int main(int argc, char *argv[]) { return RunApplication(argc, argv); }
