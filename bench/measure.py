#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Start-up time to first expose and peak resident memory: program against the toolkit's floors
(a bare window, and one showing a single line of text), alternating. The ratios are taken per
round (medians of RUNS runs of each program) over ROUNDS rounds; their spread over the rounds
says how far one figure can be trusted: judge by the upper end. Each program runs once first,
unmeasured, so that no round pays for a cold file cache.
Usage: measure.py BUILD_DIR RUNS [ROUNDS]"""
import os, random, shutil, statistics, subprocess, sys, time

build, runs = sys.argv[1], int(sys.argv[2])
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 4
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


def one_round(env):
    samples = {name: ([], []) for name in programs}
    for _ in range(runs):
        # Alternate, so drift hits all alike, in a new order each time: each program may leave
        # the system (an X server cleaning up after its client, say) busier for the next one.
        for name, path in random.sample(list(programs.items()), len(programs)):
            ms, mib = one(path, env)
            samples[name][0].append(ms)
            samples[name][1].append(mib)
    return {n: (statistics.median(t), statistics.median(m)) for n, (t, m) in samples.items()}


def spread(values):
    return f"{statistics.median(values):6.3f} ({min(values):.3f}-{max(values):.3f})"


def measure(label, env):
    for path in programs.values():
        one(path, env)
    medians = [one_round(env) for _ in range(rounds)]
    print(f"[{label}] {rounds} rounds of {runs} runs each: median over the rounds (lowest-highest)")
    for n in programs:
        ms = [m[n][0] for m in medians]
        mib = [m[n][1] for m in medians]
        print(f"  {n:10s} start-up {statistics.median(ms):8.1f} ms ({min(ms):.1f}-{max(ms):.1f})   "
              f"peak RSS {statistics.median(mib):7.1f} MiB")
    for floor in ("floor", "floor+text"):
        time_ratios = [m["program"][0] / m[floor][0] for m in medians]
        rss_ratios = [m["program"][1] / m[floor][1] for m in medians]
        print(f"  program / {floor:10s} start-up {spread(time_ratios)}   peak RSS {spread(rss_ratios)}")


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
    env = dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=display)
    # A desktop session has a message bus; without one, the toolkit's X11 platform forks
    # dbus-launch at every start, tens of milliseconds that vary from run to run and swamp
    # what is measured. A private one stands in when the caller has none.
    bus = None
    if "DBUS_SESSION_BUS_ADDRESS" not in base and shutil.which("dbus-daemon"):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    try:
        measure("Xvfb" + (" with a session bus" if "DBUS_SESSION_BUS_ADDRESS" in env else ""), env)
    finally:
        xvfb.terminate()
        if bus:
            bus.terminate()
else:
    print("[Xvfb] not installed: skipped")
