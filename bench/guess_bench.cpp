// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Guessing the wiring of a table against making that table: a 95-entry font of seven and of
// sixteen segments, the sixteen with its bits scrambled over 32.
#include <benchmark/benchmark.h>

#include "segcode/library/codes.h"
#include "segcode/library/table_guess.h"

namespace {

const segcode::DigitKind &Kind(int segments) { return segcode::DigitKindNamed(segments == 7 ? "7" : "16"); }

segcode::Wiring WiringOf(int segments)
{
    return segments == 7 ? segcode::WiringFromBits("cdhbagfe")
                         : segcode::WiringFromBits("m l k j dp i h g2 g1 f e d2 d1 c b a2 a1", Kind(16));
}

segcode::ReadArray FontArray(int segments)
{
    const segcode::GlyphSet glyphs(false, Kind(segments));
    segcode::ReadArray array;
    array.rows.emplace_back();
    for (const segcode::FontEntry &entry : segcode::FontEntries({32, 126}, glyphs, WiringOf(segments)))
        array.rows[0].push_back(static_cast<std::uint32_t>(entry.row.code));
    return array;
}

void BM_MakeFont(benchmark::State &state)
{
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(FontArray(segments));
}

void BM_GuessFont(benchmark::State &state)
{
    const segcode::ReadArray array = FontArray(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(segcode::GuessTable(array, nullptr));
}

BENCHMARK(BM_MakeFont)->Arg(7)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuessFont)->Arg(7)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
