#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release and prints start-up, memory and core-speed figures.
# Usage: bench/run.sh [RUNS [ROUNDS]]   (default 4 rounds of 21 runs of each program on each
# platform; the start-up and memory ratios are given with their spread over the rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh tools/build-deps.txt libbenchmark-dev python3 dbus-daemon
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDRAVIK_BENCH=ON > /dev/null
cmake --build build-bench --parallel "$(nproc)" --target startup_bench floor_bench floor_text_bench core_bench guess_bench > /dev/null
python3 bench/measure.py build-bench "${1:-21}" "${2:-4}"
echo
# Medians of interleaved repetitions: the machine's own noise then hits both sides alike.
build-bench/bench/core_bench --benchmark_format=json --benchmark_min_time=0.1 --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2> /dev/null > build-bench/core.json
python3 - build-bench/core.json <<'PY'
import json, sys
t = {b["run_name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
     if b.get("aggregate_name") == "median"}
print("[core] ns per 8 conversions (cpu, median of 9), and ours / standard")
for ours, std in [("ParseWeight_Decimal", "FromChars_Decimal"), ("ParseWeight_Hex", "FromChars_Hex"),
                  ("FormatDec", "Snprintf_Dec"), ("FormatHex", "Snprintf_Hex"), ("FormatBin", "Snprintf_Bin")]:
    a, b = t["BM_" + ours], t["BM_" + std]
    print(f"  {ours:20s} {a:8.1f}   {std:18s} {b:8.1f}   ratio {a / b:6.3f}")
PY
echo
# A table's wiring guessed, against making the same table.
build-bench/bench/guess_bench --benchmark_format=json --benchmark_min_time=0.1 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2> /dev/null > build-bench/guess.json
python3 - build-bench/guess.json <<'PY'
import json, sys
t = {b["run_name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
     if b.get("aggregate_name") == "median"}
print("[guess] a 95-entry font: µs to guess its wiring, and guess / make (cpu, median of 5)")
for n in (7, 16):
    g, m = t[f"BM_GuessFont/{n}"], t[f"BM_MakeFont/{n}"]
    print(f"  {n:2d} segments  guess {g:9.1f} µs   make {m:8.1f} µs   ratio {g / m:7.1f}")
PY
echo
# The web page in headless Chromium against a floor page.
bash tools/deps.sh emscripten chromium chromium-driver python3-selenium
bash tools/web.sh --build-only > /dev/null
/usr/bin/python3 bench/page_bench.py build-web/dravik.html "${1:-15}" "${2:-4}"
