// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

// A leak of the project's own: under the sanitizers, with the project's suppressions, the run
// must fail. A suppression that hid everything would let it pass.
#include <cstdlib>

namespace {
int *volatile kept = nullptr;
} // namespace

int main()
{
    kept = static_cast<int *>(std::malloc(64 * sizeof(int)));
    kept[0] = 1;
    kept = nullptr; // unreachable from here on: a leak
    return 0;
}
