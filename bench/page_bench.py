#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""The web page's size, and in one headless Chromium run the time from navigation until a
conversion is possible and the JavaScript heap then, against a floor page of the same kind
(one field showing "0", no module), alternating page and floor. A round's ratio is the median
of the ratios within each pair; the figures are the median over the rounds with the lowest
and highest.
Then the page's longest task while it answers a font of 65,536 codes, and while an animation of
1,000 frames of eight digits is edited and played; and its own handling of a keystroke in a
glyph box of 20,000 lines.
Usage: page_bench.py PAGE [RUNS [ROUNDS]]"""
import gzip
import pathlib
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

page = pathlib.Path(sys.argv[1]).resolve()
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 4

# The floor: an inline script as the page has one, which marks the field's "0" shown.
floor_dir = tempfile.TemporaryDirectory()
floor = pathlib.Path(floor_dir.name) / "floor.html"
floor.write_text('<!DOCTYPE html><html><head><meta charset="utf-8"><title>floor</title></head><body>'
                 '<input id="dec" value="0"><script>document.body.dataset.readyAt = String(performance.now());'
                 'document.body.dataset.ready = "true";</script></body></html>', encoding="utf-8")

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--enable-precise-memory-info",
                 "--js-flags=--expose-gc"):
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def one(path):
    driver.get("about:blank")
    driver.get(path.as_uri())
    deadline = time.monotonic() + 30
    while driver.execute_script("return document.body && document.body.dataset.ready") != "true":
        if time.monotonic() > deadline:
            sys.exit(f"{path} never became ready")
        time.sleep(0.005)
    ready = float(driver.execute_script("return document.body.dataset.readyAt"))
    heap = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"] / 1024 / 1024
    return ready, heap


try:
    one(page), one(floor)  # once unmeasured, so no round pays for a cold cache
    results = []
    for _ in range(rounds):
        pairs = [(one(page), one(floor)) if k % 2 == 0 else tuple(reversed((one(floor), one(page))))
                 for k in range(runs)]
        results.append({
            "page ms": statistics.median(p[0] for p, _ in pairs),
            "floor ms": statistics.median(f[0] for _, f in pairs),
            "time ratio": statistics.median(p[0] / f[0] for p, f in pairs),
            "page heap MiB": statistics.median(p[1] for p, _ in pairs),
            "floor heap MiB": statistics.median(f[1] for _, f in pairs),
            "heap ratio": statistics.median(p[1] / f[1] for p, f in pairs),
        })
    # A long output: the font of all 65,536 codes as C typed into the form at once. The page
    # must stay usable (its longest task, which blocks input, against the 100 ms a keystroke
    # may take) and show the output soon after segcode itself has it (the ratio of the time
    # until it is shown to segcode's own time in the same run).
    def settled():
        deadline = time.monotonic() + 60
        while driver.execute_script("return document.getElementById('segcode-form').dataset.busy") != "false":
            if time.monotonic() > deadline:
                sys.exit("segcode never answered on the page")
            time.sleep(0.01)

    long_runs = []
    for _ in range(rounds):
        driver.get(page.as_uri())
        settled()
        driver.execute_script(
            "window.longest = 0; new PerformanceObserver(list => { for (const e of list.getEntries())"
            " longest = Math.max(longest, e.duration); }).observe({type: 'longtask'});"
            "const command = document.getElementById('sc-command'); command.value = 'font';"
            "command.dispatchEvent(new Event('change', {bubbles: true}));")
        settled()
        start = driver.execute_script(
            "const range = document.getElementById('sc-range'); range.value = '0-65535';"
            "const start = performance.now(); range.dispatchEvent(new Event('input', {bubbles: true}));"
            "return start;")
        deadline = time.monotonic() + 60
        while driver.execute_script("return document.getElementById('sc-output').dataset.args") is None or \
                "0-65535" not in driver.execute_script("return document.getElementById('sc-output').dataset.args"):
            if time.monotonic() > deadline:
                sys.exit("the long output never came")
            time.sleep(0.01)
        shown, own, longest = driver.execute_script(
            "const o = document.getElementById('sc-output').dataset;"
            "return [Number(o.shownAt), Number(o.segcodeMs), window.longest];")
        long_runs.append({"shown ms": shown - start, "segcode ms": own, "shown ratio": (shown - start) / own,
                          "longest task ms": longest})
    results_long = long_runs

    # An animation of 1,000 frames of eight digits, from a link, edited and played: the page's
    # longest task meanwhile, against the 100 ms within which it answers the user.
    frames = "_".join(".".join("1" for _ in range(8)) for _ in range(1000))
    animation_runs = []
    for _ in range(rounds):
        driver.get("about:blank")
        driver.get(page.as_uri() + "#command=frames&digits=8&frame-ms=20&frames=" + frames)
        while driver.execute_script("return document.body.dataset.ready") != "true":
            time.sleep(0.01)
        settled()
        driver.execute_script(
            "window.longest = 0; new PerformanceObserver(list => { for (const e of list.getEntries())"
            " longest = Math.max(longest, e.duration); }).observe({type: 'longtask'});")
        for action in ("document.querySelectorAll('#fr-display .seg')[20].dispatchEvent(new MouseEvent('click',"
                       " {bubbles: true}))", "document.getElementById('fr-add').click()",
                       "document.getElementById('fr-duplicate').click()", "document.getElementById('fr-earlier').click()",
                       "document.getElementById('fr-delete').click()"):
            driver.execute_script(action)
            settled()
        driver.execute_script("document.getElementById('fr-play').click()")
        deadline = time.monotonic() + 60
        while not driver.execute_script("return document.getElementById('fr-display').getAttribute('aria-label')"
                                        ".split(' ')[1] === '40'"):
            if time.monotonic() > deadline:
                sys.exit("the animation never played")
            time.sleep(0.01)
        driver.execute_script("document.getElementById('fr-play').click()")
        animation_runs.append({"longest task ms": driver.execute_script("return window.longest")})

    # A keystroke in a glyph box of 20,000 lines: the page's own handling of it (the input
    # event's listeners, which the keystroke waits for), against the 50 ms it may take.
    glyph_runs = []
    for _ in range(rounds):
        driver.get("about:blank")
        driver.get(page.as_uri())
        while driver.execute_script("return document.body.dataset.ready") != "true":
            time.sleep(0.01)
        settled()
        driver.execute_script(
            "const t = document.getElementById('sc-glyphs');"
            "t.value = Array.from({length: 20000}, (_, k) => String.fromCodePoint(0x4e00 + k) + '=abc').join('\\n');"
            "t.dispatchEvent(new Event('input', {bubbles: true}));")
        settled()
        glyph_runs.append({"keystroke ms": driver.execute_script(
            "const t = document.getElementById('sc-glyphs'); t.value += 'x';"
            "const start = performance.now(); t.dispatchEvent(new Event('input', {bubbles: true}));"
            "return performance.now() - start;")})
finally:
    driver.quit()

data = page.read_bytes()
print(f"[page] {page.name}: {len(data) / 1024:.1f} KiB, gzipped {len(gzip.compress(data, 9)) / 1024:.1f} KiB")
print(f"[page] Chromium {driver.capabilities.get('browserVersion', '?')}, {rounds} rounds of {runs} pairs")
for key in results[0]:
    values = sorted(r[key] for r in results)
    print(f"  {key:15s} {statistics.median(values):8.3f} ({values[0]:.3f}-{values[-1]:.3f})")
print(f"[page] font 0-65535 as C, {rounds} runs")
for key in results_long[0]:
    values = sorted(r[key] for r in results_long)
    print(f"  {key:15s} {statistics.median(values):8.3f} ({values[0]:.3f}-{values[-1]:.3f})")
print(f"[page] 1,000 frames of 8 digits edited and played, {rounds} runs")
values = sorted(r["longest task ms"] for r in animation_runs)
print(f"  longest task ms {statistics.median(values):8.3f} ({values[0]:.3f}-{values[-1]:.3f}) (0: none of 50 ms or more)")
print(f"[page] a keystroke in a glyph box of 20,000 lines, {rounds} runs")
values = sorted(r["keystroke ms"] for r in glyph_runs)
print(f"  keystroke ms    {statistics.median(values):8.3f} ({values[0]:.3f}-{values[-1]:.3f})")
