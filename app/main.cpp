// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "app/startup.h"

int main(int argc, char *argv[]) { return dravik::RunApplication(argc, argv); }
