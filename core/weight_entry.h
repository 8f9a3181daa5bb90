// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/segment_model.h"

namespace dravik {

// Strict text-to-integer conversion of a weight field (UTF-8 text).
// Accepts leading spaces, then a decimal number with optional sign, or a hex number
// after "$", "x", "X", "0x" or "0X"; nothing else.
// Throws EConvertError "'<text>' is not a valid integer value" with the text verbatim.
std::int32_t ParseWeight(std::string_view text);

// The message ParseWeight raises for a text.
std::string InvalidIntegerMessage(std::string_view text);

// Converts the texts of fields a..h in order, storing each weight in Weights as soon as
// it converts. The first bad text throws; weights before it stay stored, it and the
// later ones keep their old values.
void ApplyWeights(const std::array<std::string, kSegmentCount> &texts);

// The index of the first text ParseWeight refuses (the field to put right), or -1.
int FirstInvalidWeight(const std::array<std::string, kSegmentCount> &texts);

} // namespace dravik
