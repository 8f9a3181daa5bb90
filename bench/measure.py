#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Start-up time to first expose and peak resident memory: program against the toolkit's floors
(a bare window, and one showing a single line of text),
alternating, medians and ratios. Usage: measure.py BUILD_DIR RUNS"""
import os, shutil, statistics, subprocess, sys, time

build, runs = sys.argv[1], int(sys.argv[2])
programs = {"program": f"{build}/bench/startup_bench", "floor": f"{build}/bench/floor_bench",
            "floor+text": f"{build}/bench/floor_text_bench"}


def one(path, env):
    env = dict(env, DRAVIK_BENCH_T0=str(time.monotonic_ns()))
    proc = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{path} failed with status {status}")
    return int(out.split()[0]) / 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def measure(label, env):
    samples = {name: ([], []) for name in programs}
    for _ in range(runs):
        for name, path in programs.items():  # alternate, so drift hits both alike
            ms, mib = one(path, env)
            samples[name][0].append(ms)
            samples[name][1].append(mib)
    med = {n: (statistics.median(t), statistics.median(m)) for n, (t, m) in samples.items()}
    print(f"[{label}] {runs} runs each, medians")
    for n in programs:
        print(f"  {n:10s} start-up {med[n][0]:8.1f} ms   peak RSS {med[n][1]:7.1f} MiB")
    for floor in ("floor", "floor+text"):
        print(f"  program / {floor:10s} start-up {med['program'][0] / med[floor][0]:6.3f}   "
              f"peak RSS {med['program'][1] / med[floor][1]:6.3f}")


base = dict(os.environ)
base.pop("DISPLAY", None)
measure("offscreen", dict(base, QT_QPA_PLATFORM="offscreen"))
if shutil.which("Xvfb"):
    # Xvfb picks a free display itself and writes its number to the pipe once it is ready.
    ready, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL, pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(ready) as pipe:
        display = ":" + pipe.readline().strip()
    try:
        measure("Xvfb", dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=display))
    finally:
        xvfb.terminate()
else:
    print("[Xvfb] not installed: skipped")
