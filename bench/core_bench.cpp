// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The core's conversions against the standard library on the same texts.
#include <benchmark/benchmark.h>

#include <array>
#include <bitset>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/notation.h"
#include "core/weight_entry.h"

namespace {

// Times the core's parsing and formatting of codes against from_chars and snprintf, pair by pair
// on the same inputs. One iteration runs through a whole table, so a reported time covers eight
// conversions, not one. DoNotOptimize keeps each result alive; without it the compiler could drop
// the work being measured.
const std::array<std::string, 8> kDecimal{"1", "128", "65536", "-42", "2147483647", "-2147483648", "007", "31337"};
// The same eight values as kDecimal, in the same order: "$FFFFFFD6" is the 32-bit pattern of -42
// and "$7A69" is 31337.
const std::array<std::string, 8> kHex{"$1", "$80", "$10000", "$FFFFFFD6", "$7FFFFFFF", "$80000000", "$007", "$7A69"};
// Covers zero, both sides of the sixteen-bit limit (65535 and 65536) and negative codes, whose hex
// form needs all eight digits.
const std::array<std::int32_t, 8> kCodes{0, 6, 63, 255, 65535, 65536, -1, INT32_MIN};

void BM_ParseWeight_Decimal(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string &t : kDecimal)
            benchmark::DoNotOptimize(dravik::ParseWeight(t));
}
void BM_FromChars_Decimal(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string &t : kDecimal) {
            std::int32_t v = 0;
            // The call returns only the end pointer and the error code, so the value in v has to
            // be kept alive separately.
            benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), v));
            benchmark::DoNotOptimize(v);
        }
}
void BM_ParseWeight_Hex(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string &t : kHex)
            benchmark::DoNotOptimize(dravik::ParseWeight(t));
}
void BM_FromChars_Hex(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string &t : kHex) {
            std::uint32_t v = 0; // after the prefix, as the 32-bit pattern
            // from_chars knows no "$", so reading starts one character in. The target is unsigned
            // because "FFFFFFD6" would be out of range for a signed 32-bit integer.
            benchmark::DoNotOptimize(std::from_chars(t.data() + 1, t.data() + t.size(), v, 16));
            benchmark::DoNotOptimize(v);
        }
}
void BM_FormatDec(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes)
            benchmark::DoNotOptimize(dravik::FormatDec(c));
}
void BM_Snprintf_Dec(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes) {
            char buf[16];
            // snprintf returns the length without the terminating null, which is the count the
            // string needs. The longest text, "-2147483648", takes eleven characters and fits the
            // buffer.
            benchmark::DoNotOptimize(std::string(buf, std::snprintf(buf, sizeof buf, "%i", c)));
        }
}
void BM_FormatHex(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes)
            benchmark::DoNotOptimize(dravik::FormatHex(c));
}
void BM_Snprintf_Hex(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes) {
            char buf[16];
            // "%04X" pads to four digits as FormatHex does, so 6 gives "0x0006" on both sides.
            benchmark::DoNotOptimize(
                std::string(buf, std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(c))));
        }
}
void BM_FormatBin(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes)
            benchmark::DoNotOptimize(dravik::FormatBin(c));
}
// snprintf has no binary conversion: sixteen "%c" digits instead.
void BM_Snprintf_Bin(benchmark::State &state)
{
    for (auto _ : state)
        for (std::int32_t c : kCodes) {
            // Keeps only the low sixteen bits, like FormatBin: 65536 becomes sixteen zeros.
            const std::string bits = std::bitset<16>(static_cast<unsigned>(c)).to_string();
            char buf[24];
            benchmark::DoNotOptimize(std::string(buf, std::snprintf(buf, sizeof buf, "0b%s", bits.c_str())));
        }
}

BENCHMARK(BM_ParseWeight_Decimal);
BENCHMARK(BM_FromChars_Decimal);
BENCHMARK(BM_ParseWeight_Hex);
BENCHMARK(BM_FromChars_Hex);
BENCHMARK(BM_FormatDec);
BENCHMARK(BM_Snprintf_Dec);
BENCHMARK(BM_FormatHex);
BENCHMARK(BM_Snprintf_Hex);
BENCHMARK(BM_FormatBin);
BENCHMARK(BM_Snprintf_Bin);

} // namespace

BENCHMARK_MAIN();
