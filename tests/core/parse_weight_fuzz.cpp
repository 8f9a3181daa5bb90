// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// libFuzzer entry: any byte string, real ParseWeight against the reference.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "parse_weight_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (auto diff = dravik::testing::CompareWithReference(text)) {
        std::fprintf(stderr, "mismatch: %s\n", diff->c_str());
        std::abort();
    }
    return 0;
}
