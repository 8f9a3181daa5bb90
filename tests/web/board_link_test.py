#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""The page lighting a real board over Web Serial, without the board.

Chromium: a navigator.serial stand-in, given to the page before it loads (CDP
Page.addScriptToEvaluateOnNewDocument), carries the page's bytes to the serial display sketch
that segcode writes for the board, built by the Arduino AVR core and run in simavr with the
chip decoded on its pins; the sketch's answers go back. After each click and each frame played,
what the simulated chip holds is what the page shows; an unplugged board and one that never
answers are told, and nothing on the page is lost.

Firefox: its own Web Serial test mode (a loopback port): the bytes the page writes are exactly
the protocol's messages of segcode's buffers; without Web Serial the page says what works.

Arguments: the segcode program, the simulator (board_sim), a folder to build in, the page, and
the engine (chromium or firefox)."""
import json
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "arduino"))
sys.path.insert(0, str(HERE))
SEGCODE, BOARD_SIM, FOLDER, PAGE, ENGINE = sys.argv[1:6]
del sys.argv[4:6]  # sketch_test reads the first three
import sketch_test  # noqa: E402
import firefox_bidi  # noqa: E402
import page_test  # noqa: E402
import stopped_browser  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

STAND_IN = """
(() => {
  const written = [];
  let feed = null;
  const port = {
    readable: null, writable: null,
    async open() {
      port.readable = new ReadableStream({ start(controller) { feed = controller; } });
      port.writable = new WritableStream({ write(chunk) { written.push(...chunk); } });
    },
    async close() { port.readable = port.writable = null; },
    getInfo() { return {}; },
  };
  const serial = new EventTarget();
  serial.requestPort = async () => port;
  serial.getPorts = async () => [port];
  Object.defineProperty(Navigator.prototype, "serial", { get: () => serial, configurable: true });
  window.standIn = {
    take: () => written.splice(0),
    give: (bytes) => feed && feed.enqueue(new Uint8Array(bytes)),
    unplug: () => feed && feed.error(new DOMException("The device has been lost.", "NetworkError")),
  };
})();
"""


wait_until = page_test.wait_until


def segcode(*args):
    return subprocess.run([SEGCODE, *args], capture_output=True, text=True, check=True).stdout


def buffer_of(board, pattern):
    """segcode's own buffer of a frame on the board."""
    return json.loads(segcode("frames", "--patterns", pattern, "--module", board, "--format", "json"))["frames"][0][
        "codes"]


class SimulatedBoard:
    """The serial display sketch for a board, in simavr, driven a step at a time."""

    def __init__(self, test, board, chip):
        self.chip, self.board = chip, board
        name = "link_" + board["name"].replace("-", "_").replace(".", "_")
        elf = sketch_test.build(name, segcode("font", "--module", board["name"], "--format", "arduino"))
        memory = 2 * board["positions"] if chip["protocol"] == "ht1621" else \
            board["positions"] * sketch_test.row_bytes(chip, board)
        args = [BOARD_SIM, str(elf), chip["protocol"], "--bytes", str(memory), "--stdin"]
        if sketch_test.SIM_LINES[chip["protocol"]]:
            args += ["--pins", ",".join(str(chip["pins"][line]) for line in sketch_test.SIM_LINES[chip["protocol"]])]
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        test.addCleanup(self.close)
        self.memory = None
        self.shown = []  # each memory the chip held, in turn
        self.run("")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)
        self.process.stdout.close()

    def run(self, data_hex, ms=20):
        """Puts bytes on the sketch's port and runs a little: the bytes it sent back."""
        self.process.stdin.write(f"{ms} {data_hex}\n")
        self.process.stdin.flush()
        answer = []
        for line in self.process.stdout:
            if not line.startswith("{"):
                continue
            event = json.loads(line)
            if "idle" in event:
                return answer
            if "uart" in event:
                answer.append(event["uart"])
            if "memory" in event and event["memory"] != self.memory:
                self.memory = event["memory"]
                self.shown.append(self.memory)
        raise AssertionError("board_sim ended")

    def holds(self, codes):
        return sketch_test.chip_memory(self.chip, self.board, codes)


class Link(stopped_browser.RestartsAStoppedBrowser):
    """What both engines share: the page, the boards, the status line."""
    @classmethod
    def setUpClass(cls):
        sketch_test.FOLDER.mkdir(parents=True, exist_ok=True)
        described = json.loads(segcode("describe"))
        cls.chips = {(c["name"], c["segments"]): c for c in described["chips"]}
        cls.boards = {b["name"]: b for b in described["boards"]}

    def open_page(self, board, prefs=None, stand_in=True):
        if ENGINE == "firefox":
            self.driver = firefox_bidi.Firefox("en", more_prefs=prefs)
        else:
            options = webdriver.ChromeOptions()
            options.binary_location = "/usr/bin/chromium"
            for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1100,900", "--lang=en"):
                options.add_argument(argument)
            options.add_experimental_option("prefs", {"intl.accept_languages": "en"})
            self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
            if stand_in:
                self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": STAND_IN})
        self.addCleanup(self.driver.quit)
        self.driver.get(pathlib.Path(PAGE).resolve().as_uri() + "#command=frames&module=" + board)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"), "the page")

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def status(self):
        return self.el("fr-link-status").get_property("textContent")

    def click_segment(self, digit, name):
        for segment in self.driver.find_elements(By.CSS_SELECTOR, f"#fr-display svg:nth-child({digit + 1}) .seg"):
            if segment.get_attribute("aria-label").split(":")[0] == name:
                segment.click()
                return
        raise AssertionError(f"no segment {name} in digit {digit}")

    def pump(self, sim):
        """Carries what the page wrote to the simulated board, and its answer back."""
        written = self.driver.execute_script("return window.standIn.take()")
        answer = sim.run(bytes(written).hex())
        if answer:
            self.driver.execute_script("window.standIn.give(arguments[0])", answer)

    def connect(self, sim, board):
        self.el("fr-connect").click()
        wait_until(lambda: (self.pump(sim), "is connected" in self.status())[1], "the board's answer")
        self.assertIn(board, self.status())

    def lights(self, sim, board, pattern):
        expected = sim.holds(buffer_of(board, pattern))
        wait_until(lambda: (self.pump(sim), sim.memory == expected)[1], f"the chip to hold {pattern}")


class ChromiumLink(Link):
    """The stand-in, given through CDP, wired to the simulated boards."""

    def test_three_clicked_frames_played_on_the_simulated_board(self):
        board = "TM1637-4"
        sim = SimulatedBoard(self, self.boards[board], self.chips[("TM1637", 7)])
        self.open_page(board)
        self.connect(sim, board)
        frames = [("b", "bc,,,"), ("a", "abc,,,"), ("g", "abcg,,,")]
        for k, (segment, pattern) in enumerate(frames):
            if k:
                self.el("fr-add").click()
                for earlier in frames[k - 1][1].split(",")[0]:
                    self.click_segment(0, earlier)  # a new frame is blank: lit again
            else:
                self.click_segment(0, "c")
            self.click_segment(0, segment)
            self.lights(sim, board, pattern)
        # Played: each frame reaches the chip in turn.
        sim.shown.clear()
        self.el("fr-play").click()
        wanted = [sim.holds(buffer_of(board, p)) for _, p in frames]
        wait_until(lambda: (self.pump(sim), any(sim.shown[i:i + 3] == wanted for i in range(len(sim.shown))))[1],
                   "the three frames in turn")
        self.el("fr-play").click()
        # The window's own digit, mirrored on the board's first digit.
        self.el("fr-mirror").click()
        for letter in "bcg":
            self.el("s" + letter).click()
        self.lights(sim, board, "bcg,,,")
        self.el("fr-mirror").click()
        # The editor's frame again, wherever Play stopped.
        wait_until(lambda: (self.pump(sim), sim.memory in wanted)[1], "the editor's frame again")
        # Unplugged: told, and nothing on the page lost.
        self.driver.execute_script("window.standIn.unplug()")
        wait_until(lambda: "disconnected" in self.status(), "the unplugged board told")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#fr-list option")), 3)
        self.assertFalse(self.el("fr-connect").get_property("hidden"))

    def test_a_board_of_every_chip(self):
        for board, chip, pattern in [("TM1638-8", ("TM1638", 7), "a,,,,,,,gh"), ("MAX7219-8", ("MAX7219", 7), "bc,,,,,,,"),
                                     ("HT16K33-4", ("HT16K33", 7), ",abc,,,colon"), ("TM1640-16", ("TM1640", 7), "a" + ",d" * 15),
                                     ("HT1621-6", ("HT1621", 7), "abcdefg,,,,,,battery 2"),
                                     ("HT16K33-14-4", ("HT16K33", 14), "ag1g2,,,dp")]:
            with self.subTest(board):
                sim = SimulatedBoard(self, self.boards[board], self.chips[chip])
                self.open_page(board)
                self.connect(sim, board)
                digits = [field for field in pattern.split(",")]
                # Clicked as a user would: each segment of each digit, each mark's box.
                count = len(self.driver.find_elements(By.CSS_SELECTOR, "#fr-display svg"))
                for d, names in enumerate(digits[:count]):
                    segments = self.driver.find_elements(By.CSS_SELECTOR, f"#fr-display svg:nth-child({d + 1}) .seg")
                    by_name = {segment.get_attribute("aria-label").split(":")[0]: segment for segment in segments}
                    while names:  # the longest name first, as segcode reads a pattern
                        name = max((n for n in by_name if names.startswith(n)), key=len)
                        by_name[name].click()
                        names = names[len(name):]
                for mark in digits[count:]:
                    for label in self.driver.find_elements(By.CSS_SELECTOR, "#fr-marks label"):
                        if label.get_property("textContent").strip() == mark:
                            label.click()
                self.lights(sim, board, pattern)
                self.driver.quit()

    def test_the_wizard_finds_a_scrambled_board_through_the_link(self):
        # The board on the desk: chip bit b lights segment WIRED[b]; its digits from the left sit
        # at the chip's addresses ORDER. It runs the serial display sketch of a TM1637-4.
        wired, order = "gfhacbed", [3, 1, 0, 2]
        sim = SimulatedBoard(self, self.boards["TM1637-4"], self.chips[("TM1637", 7)])
        seen = lambda code: "".join(s for s in "abcdefgh" if s in {wired[b] for b in range(8) if code >> b & 1})
        steps = json.loads(segcode("identify", "--chip", "TM1637", "--digits", "4", "--format", "json"))["steps"]
        self.open_page("")
        self.driver.get(pathlib.Path(PAGE).resolve().as_uri() + "#command=identify&chip=TM1637&digits=4")
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"), "the page")
        self.connect(sim, "TM1637-4")
        self.el("bf-start").click()
        for j, code in enumerate(steps):
            # The wizard lights the pattern on the board itself; what the board shows is clicked.
            wait_until(lambda code=code: (self.pump(sim), sim.memory == [code] * 4)[1], f"test pattern {j + 1}")
            self.assertIn(f"Step {j + 1} of {len(steps)}: the connected board", self.status_of("bf-status"))
            for segment in self.driver.find_elements(By.CSS_SELECTOR, "#bf-display .seg"):
                if segment.get_attribute("aria-label").split(":")[0] in seen(code):
                    segment.click()
            self.el("bf-next").click()
        wait_until(lambda: "Wiring found" in self.status_of("bf-status"), "the wiring")
        # The digits 1 to 4, drawn with the wiring found, read off the board from the left.
        glyphs = {row["segments"]: row["char"] for row in
                  json.loads(segcode("table", "--chars", "1234", "--format", "json"))}
        wait_until(lambda: (self.pump(sim), sim.memory is not None and
                            all(seen(sim.memory[a]) in glyphs for a in range(4)))[1], "the digits 1 to 4")
        shows = "".join(glyphs[seen(sim.memory[address])] for address in order)
        self.el("sc-shows").send_keys(shows)
        self.el("bf-use").click()
        wait_until(lambda: self.el("sc-module").get_property("value") == "@board-file", "the board in the form")
        # The board found lights 1234 where it belongs on this board.
        self.el("sc-text").clear()
        self.el("sc-text").send_keys("1234")
        Select(self.el("sc-format")).select_by_value("json")
        wait_until(lambda: self.driver.execute_script(
            "const form = document.getElementById('segcode-form'), args = document.getElementById('sc-commandline');"
            "return form.dataset.busy === 'false' && args.dataset.args.includes('1234') && args.dataset.args.includes('json')"
            " && document.getElementById('sc-output').dataset.args === args.dataset.args"), "segcode's answer")
        rows = json.loads(self.el("sc-output").get_property("textContent"))
        self.assertEqual([seen(rows[address]["code"]) for address in order], ["bc", "abdeg", "abcdg", "bcfg"])

    def status_of(self, element_id):
        return self.el(element_id).get_property("textContent")

    def test_a_board_that_never_answers(self):
        self.open_page("TM1637-4")
        self.el("fr-connect").click()  # nothing reads the port: no answer comes
        wait_until(lambda: "did not answer" in self.status(), "the silence told")
        self.assertFalse(self.el("fr-connect").get_property("hidden"))


class FirefoxLink(Link):
    """Firefox's own Web Serial test mode, and Firefox without Web Serial."""

    def test_firefoxs_loopback_port_sees_the_protocols_bytes(self):
        self.open_page("TM1637-4", prefs={"dom.webserial.enabled": True, "dom.webserial.testing.enabled": True})
        # What the page writes to the port, recorded as the port takes it.
        self.driver.execute_script(
            "window.written = [];"
            "const get = Object.getOwnPropertyDescriptor(SerialPort.prototype, 'writable').get;"
            "Object.defineProperty(SerialPort.prototype, 'writable', {configurable: true, get() {"
            "  const stream = get.call(this); if (!stream) return stream;"
            "  const getWriter = stream.getWriter.bind(stream);"
            "  stream.getWriter = () => { const w = getWriter(); const write = w.write.bind(w);"
            "    w.write = (chunk) => { window.written.push(...chunk); return write(chunk); }; return w; };"
            "  return stream; }});")
        self.el("fr-connect").click()
        wait_until(lambda: self.driver.execute_script("return window.written.length >= 2"), "the version request")
        self.assertEqual(self.driver.execute_script("return window.written.slice(0, 2)"), [0xA5, ord("V")])
        # The loopback carries the page's request back; the sketch's answer is written into it.
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serial.getPorts().then(async ([port]) => {"
            "  for (;;) { try { const w = port.writable.getWriter();"
            "    await w.write(new TextEncoder().encode('\\nsegcode-board 1 TM1637-4 4\\n')); w.releaseLock(); break; }"
            "  catch (e) { await new Promise((r) => setTimeout(r, 10)); } } done(); });")
        wait_until(lambda: "is connected" in self.status(), "the board's answer")
        self.driver.execute_script("window.written = []")
        self.click_segment(0, "b")
        self.click_segment(0, "c")
        memory = [code & 0xFF for code in buffer_of("TM1637-4", "bc,,,")]
        expected = [0xA5, ord("B"), len(memory), *memory, sum(memory) & 0xFF]
        wait_until(lambda: self.driver.execute_script("return window.written").__contains__(0xA5) and
                   self.driver.execute_script("return window.written.slice(-arguments[0].length)", expected) == expected,
                   "the frame's message")

    def test_without_web_serial_the_page_says_what_works(self):
        self.open_page("TM1637-4", prefs={"dom.webserial.enabled": False})
        self.assertIn("no serial port", self.status())
        self.el("fr-connect").click()
        self.assertIn("Download the sketch", self.status())
        self.assertFalse(self.el("fr-sketch").get_property("disabled"))


if __name__ == "__main__":
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(ChromiumLink if ENGINE == "chromium" else FirefoxLink)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
