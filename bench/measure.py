#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Start-up time to first expose and peak resident memory: program against the toolkit's floors
(a bare window, and one showing a single line of text), alternating. A round runs each program
RUNS times; its ratio is the median of the ratios within each cycle of the alternation. The
spread of that ratio over ROUNDS rounds says how far one figure can be trusted: judge by the
upper end. Each program runs once first, unmeasured, so that no round pays for a cold file
cache. Every run is held to the same processor: a virtual machine's processors can differ by a
quarter in speed, and which one a run landed on then decided more than what ran.
With --wine WINDOWS_BUILD_DIR, the Windows build of the same three programs is measured under
Wine on Xvfb instead. A Windows program's clock is not the launcher's, so its time is taken by
the launcher: from the start to the moment the program's line arrives.
Usage: measure.py BUILD_DIR RUNS [ROUNDS]
       measure.py --wine WINDOWS_BUILD_DIR RUNS [ROUNDS]"""
import os, random, shutil, statistics, subprocess, sys, time

wine = sys.argv[1] == "--wine"
if wine:
    del sys.argv[1]
build, runs = sys.argv[1], int(sys.argv[2])
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 4
cpu = max(os.sched_getaffinity(0))
if wine:  # Qt's toolchain puts every program in the build folder itself
    programs = {"program": f"{build}/startup_bench.exe", "floor": f"{build}/floor_bench.exe",
                "floor+text": f"{build}/floor_text_bench.exe"}
else:
    programs = {"program": f"{build}/bench/startup_bench", "floor": f"{build}/bench/floor_bench",
                "floor+text": f"{build}/bench/floor_text_bench"}


def one(path, env):
    t0 = time.monotonic_ns()
    env = dict(env, DRAVIK_BENCH_T0=str(t0))
    proc = subprocess.Popen(["wine", path] if wine else [path], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=env,
                            preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
    line = proc.stdout.readline()
    arrived = time.monotonic_ns()
    proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{path} failed with status {status}")
    ms = (arrived - t0) / 1e6 if wine else int(line.split()[0]) / 1000.0
    return ms, usage.ru_maxrss / 1024.0  # ms, MiB


def one_round(env):
    """Per program its median time and memory; per floor the program's ratios to it."""
    cycles = []
    for _ in range(runs):
        # Alternate, so drift hits all alike, in a new order each time: each program may leave
        # the system (an X server cleaning up after its client, say) busier for the next one.
        order = random.sample(list(programs.items()), len(programs))
        cycles.append({name: one(path, env) for name, path in order})
    result = {n: tuple(statistics.median(c[n][i] for c in cycles) for i in (0, 1))
              for n in programs}
    # A cycle's runs are neighbours in time: their ratio cancels the drift that the medians of
    # a whole round still carry.
    for floor in ("floor", "floor+text"):
        result["/" + floor] = tuple(statistics.median(c["program"][i] / c[floor][i] for c in cycles)
                                    for i in (0, 1))
    return result


def spread(values):
    return f"{statistics.median(values):6.3f} ({min(values):.3f}-{max(values):.3f})"


def measure(label, env):
    for path in programs.values():
        one(path, env)
    results = [one_round(env) for _ in range(rounds)]
    print(f"[{label}] {rounds} rounds of {runs} runs each on processor {cpu}: "
          "median over the rounds (lowest-highest)")
    for n in programs:
        ms = [r[n][0] for r in results]
        mib = [r[n][1] for r in results]
        print(f"  {n:10s} start-up {statistics.median(ms):8.1f} ms ({min(ms):.1f}-{max(ms):.1f})   "
              f"peak RSS {statistics.median(mib):7.1f} MiB")
    for floor in ("floor", "floor+text"):
        time_ratios = [r["/" + floor][0] for r in results]
        rss_ratios = [r["/" + floor][1] for r in results]
        print(f"  program / {floor:10s} start-up {spread(time_ratios)}   peak RSS {spread(rss_ratios)}")


def virtual_display():
    """Xvfb on a free display, which it picks itself and names on the pipe once it is ready."""
    ready, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL, pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(ready) as pipe:
        return xvfb, ":" + pipe.readline().strip()


base = dict(os.environ)
base.pop("DISPLAY", None)
if wine:
    # One Wine server for every run, as a desktop session keeps one; its own start is not the
    # program's.
    wineserver = subprocess.Popen(["wineserver", "-f", "-p"], env=base, stderr=subprocess.DEVNULL)
    xvfb, display = virtual_display()
    try:
        measure("Wine on Xvfb", dict(base, DISPLAY=display, WINEDEBUG="-all"))
    finally:
        xvfb.terminate()
        subprocess.run(["wineserver", "-k"], env=base, stderr=subprocess.DEVNULL)
        wineserver.wait()
    sys.exit(0)
measure("offscreen", dict(base, QT_QPA_PLATFORM="offscreen"))
if shutil.which("Xvfb"):
    xvfb, display = virtual_display()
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
