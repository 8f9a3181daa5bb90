#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""dravik.html in a real browser (headless Chromium through WebDriver, or Debian's Firefox ESR
through WebDriver BiDi), opened from disk and used with real clicks and keys: the window's job, its errors, the keyboard, the languages,
the About box, segcode's output against the segcode program's, no network request, no
Content-Security-Policy violation, and axe-core's accessibility rules.

Arguments: the page, the segcode program, axe.min.js (optional, may be empty: without it that
check is skipped), and the browser engine: chromium (the default) or firefox."""

import base64
import contextlib
import hashlib
import json
import os
import pathlib
import re
import subprocess
import xml.etree.ElementTree as ET
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.support.ui import Select

import firefox_bidi
import stopped_browser

PAGE = SEGCODE = AXE = None
ENGINE = "chromium"
SOURCE = pathlib.Path(__file__).resolve().parents[2]


def english(russian):
    """The window's English text for a Russian one, from its translation file."""
    for message in ET.parse(SOURCE / "translations/dravik_en.ts").getroot().iter("message"):
        if message.findtext("source") == russian:
            return message.findtext("translation")
    raise KeyError(russian)


def start_browser(language, environment=None):
    if ENGINE == "firefox":
        return firefox_bidi.Firefox(language, environment=environment)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1100,900",
                     f"--lang={language}"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=environment), options=options)


def base36(number):
    digits = ""
    while number:
        number, digit = divmod(number, 36)
        digits = "0123456789abcdefghijklmnopqrstuvwxyz"[digit] + digits
    return digits or "0"


def only_these_tests(subclass, *names):
    """A subclass that runs only the named tests of its base (another language shows in these)."""
    for name in [n for n in dir(subclass) if n.startswith("test_") and n not in names]:
        setattr(subclass, name, None)


def wait_until(condition, what, limit=60.0):
    """Waits for a condition, with a limit; never a fixed sleep."""
    deadline = time.monotonic() + limit
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.02)


class PageTest(stopped_browser.RestartsAStoppedBrowser):
    language = "ru"

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(cls.language)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def restart_browser(self):
        with contextlib.suppress(Exception):
            type(self).driver.quit()
        type(self).driver = start_browser(self.language)

    def setUp(self):
        self.open_page()

    def open_page(self, address=None):
        """The page at `address` (its own by default), once ready. Through a blank page: the
        ready page is the new one, never the last one still being left (whose address may
        still be written)."""
        self.driver.get("about:blank")
        self.driver.get(address or PAGE.as_uri())
        wait_until(lambda: self.driver.execute_script(
            "return document.body !== null && document.body.dataset.ready === 'true'"), "the page to be ready")

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.el(element_id).get_property("value")

    def lit(self):
        return "".join(s for s in "abcdefgh" if self.el("s" + s).get_attribute("aria-checked") == "true")

    def notations(self):
        return [self.value("dec"), self.value("hexh"), self.value("bin")]

    def type_into(self, element_id, text):
        field = self.el(element_id)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)

    def error_text(self):
        wait_until(lambda: self.el("ErrorBox").get_property("open"), "the error box")
        return self.el("ErrorText").get_property("textContent")

    def focused_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def choose(self, element_id, wanted):
        """Picks the option shown as `wanted`, or else with that value, as Selenium's Select does."""
        if ENGINE == "chromium":
            choice = Select(self.el(element_id))
            if any(o.text == wanted for o in choice.options):
                choice.select_by_visible_text(wanted)
            else:
                choice.select_by_value(wanted)
            return
        self.driver.execute_script(
            "const s = arguments[0], o = [...s.options];"
            "s.value = (o.find(x => x.text === arguments[1]) || o.find(x => x.value === arguments[1])).value;"
            "s.dispatchEvent(new Event('input', {bubbles: true}));"
            "s.dispatchEvent(new Event('change', {bubbles: true}))", self.el(element_id), wanted)

    def assert_programs_output(self, stdin=None, name="animation.txt"):
        """The output shown is the program's for the command line shown, run by a shell (with
        the file it reads its standard input from)."""
        self.segcode_done()
        shown = self.el("sc-commandline").get_property("textContent")
        with tempfile.TemporaryDirectory() as folder:
            if stdin is not None:
                pathlib.Path(folder, name).write_text(stdin, encoding="utf-8")
            program = subprocess.run(["/bin/bash", "-c", f'segcode() {{ "{SEGCODE}" "$@"; }}; ' + shown], cwd=folder,
                                     capture_output=True, check=False)
        self.assertEqual(program.returncode, 0, program.stderr)
        # Whole, as Copy takes it (a long output is shown in part).
        self.driver.execute_script("window.copied = null;"
                                   "navigator.clipboard.writeText = async (text) => { window.copied = text; };")
        self.el("sc-copy").click()
        copied = wait_until(lambda: self.driver.execute_script("return window.copied"), "the copy")
        self.assertEqual(copied.encode("utf-8"), program.stdout)

    def reloaded(self):
        try:
            return self.driver.execute_script(
                "return !window.before && document.body !== null && document.body.dataset.ready === 'true'")
        except firefox_bidi.StoppedAnswering:
            raise
        except (WebDriverException, firefox_bidi.BidiError):
            return False  # the page is between its two documents

    def segcode_done(self):
        """Waits for segcode's answer to what the form now holds."""
        wait_until(lambda: self.driver.execute_script(
            "const form = document.getElementById('segcode-form');"
            "return form.dataset.busy === 'false' && document.getElementById('sc-output').dataset.args"
            " === document.getElementById('sc-commandline').dataset.args"), "segcode's answer")


class WindowJob(PageTest):
    def test_typical_job(self):
        self.el("sb").click()
        self.el("sc").click()
        self.assertEqual(self.lit(), "bc")
        self.el("Button2").click()
        self.assertEqual(self.notations(), ["6", "0x0006", "0b0000000000000110"])
        self.el("Button4").click()
        self.assertEqual(self.lit(), "abcdefgh")
        self.el("Button3").click()
        self.assertEqual(self.lit(), "")

    def test_bad_weight_applies_the_fields_before_it(self):
        self.type_into("a", "3")
        self.type_into("c", "4x")
        self.el("Button1").click()
        self.assertEqual(self.error_text(), "'4x' is not a valid integer value.")
        # English on a page of either language, and marked so for a screen reader's voice.
        self.assertEqual(self.el("ErrorText").get_attribute("lang"), "en")
        self.el("ErrorOK").click()
        wait_until(lambda: self.focused_id() == "c", "the bad field to take the focus")
        self.assertEqual(self.driver.execute_script(
            "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]"), [0, 2])
        # a was applied before the bad field: a alone now gives 3.
        self.el("sa").click()
        self.el("Button2").click()
        self.assertEqual(self.value("dec"), "3")

    def test_first_of_two_bad_weights_is_reported_and_focused(self):
        self.type_into("c", "4x")
        self.type_into("f", "y")
        self.el("Button1").click()
        self.assertEqual(self.error_text(), "'4x' is not a valid integer value.")
        self.el("ErrorOK").click()
        wait_until(lambda: self.focused_id() == "c", "the first bad field to take the focus")

    def test_apply_takes_all_eight_weights(self):
        # Reversed: a is 128 … h is 1, so that each segment alone shows its own field applied.
        for i, letter in enumerate("abcdefgh"):
            self.type_into(letter, str(1 << (7 - i)))
        self.el("Button1").click()
        for letter, code in (("h", "1"), ("a", "129"), ("d", "145")):
            self.el("s" + letter).click()
            self.el("Button2").click()
            self.assertEqual(self.value("dec"), code, letter)

    def test_weight_fields_are_named(self):
        name = "Вес %1" if self.language.startswith("ru") else english("Вес %1")
        self.assertEqual([self.el(l).get_attribute("aria-label") for l in "abcdefgh"],
                         [name.replace("%1", l) for l in "abcdefgh"])

    def test_long_error_is_shortened_in_the_middle(self):
        typed = "A" + "x" * 1500 + "Z"
        self.type_into("b", typed)
        self.el("Button1").click()
        shown = self.error_text()
        message = f"'{typed}' is not a valid integer value."
        self.assertEqual(shown, message[:500] + "\u2026" + message[-500:])
        # Counted in characters as a reader sees them, as the window counts them: 600 emoji
        # (1,200 UTF-16 units) are not cut.
        self.el("ErrorOK").click()
        emoji = "\U0001F600" * 600
        self.driver.execute_script("arguments[0].value = arguments[1]", self.el("b"), emoji)
        self.el("Button1").click()
        self.assertEqual(self.error_text(), f"'{emoji}' is not a valid integer value.")

    def test_typed_text_is_shown_as_text(self):
        self.type_into("e", "<b>x</b>")
        self.el("Button1").click()
        self.assertEqual(self.error_text(), "'<b>x</b>' is not a valid integer value.")
        self.assertEqual(self.el("ErrorText").find_elements(By.TAG_NAME, "b"), [])

    def test_typed_code_lights_its_pattern(self):
        for field, text, lit, dec in (("dec", "91", "abdeg", "91"), ("hexh", "$3F", "abcdef", "63"),
                                      ("bin", "0b110", "bc", "6")):
            self.type_into(field, text)
            self.el(field).send_keys(Keys.ENTER)
            self.assertEqual(self.lit(), lit, field)
            self.assertEqual(self.value("dec"), dec, field)

    def in_language(self, russian):
        return russian if self.language.startswith("ru") else english(russian)

    def test_typed_code_without_a_pattern_is_an_error_in_the_pages_language(self):
        none = self.in_language("Ни один набор сегментов не даёт %1 при текущих весах") + "."
        for typed, value in (("256", "256"), ("-1", "-1")):
            self.type_into("dec", typed)
            self.el("dec").send_keys(Keys.ENTER)
            self.assertEqual(self.error_text(), none.replace("%1", value))
            self.el("ErrorOK").click()
            wait_until(lambda: not self.el("ErrorBox").get_property("open"), "the error box to close")
            self.assertEqual(self.lit(), "")
        # Overlapping weights: a and b both 1, so the code 1 is given by a, by b and by both.
        self.type_into("b", "1")
        self.el("Button1").click()
        self.type_into("dec", "1")
        self.el("dec").send_keys(Keys.ENTER)
        several = self.in_language(
            "Код %1 дают несколько наборов сегментов при текущих весах (%2: %3): веса перекрываются")
        self.assertEqual(self.error_text(), several.replace("%1", "1").replace("%2", "3").replace("%3", "a, b, ab") + ".")

    def test_whole_job_by_keyboard(self):
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys("b")
        body.send_keys("c")
        self.assertEqual(self.lit(), "bc")
        # Tab order: the segments from the top down, the weights e d b f c a g, then the group's
        # Button1 hexh bin dec Button2 …
        self.driver.execute_script("document.getElementById('sa').focus()")
        segments = []
        for _ in range(9):
            segments.append(self.focused_id())
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(segments, ["sa", "sf", "sb", "sg", "se", "sc", "sd", "sh", "e"])
        self.assertEqual(self.lit(), "bc", "Tab toggles nothing")
        self.el("e").click()
        order = []
        for _ in range(11):
            order.append(self.focused_id())
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(order, ["e", "d", "b", "f", "c", "a", "g", "Button1", "hexh", "bin", "dec"])
        self.assertEqual(self.focused_id(), "Button2")
        if ENGINE == "chromium":
            self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        else:  # Firefox's own button activation does not follow WebDriver's typed keys
            self.driver.switch_to.active_element.click()
        self.assertEqual(self.notations(), ["6", "0x0006", "0b0000000000000110"])
        # From a field, Alt+Shift+letter.
        self.el("dec").send_keys(Keys.ALT, Keys.SHIFT, "h")
        self.assertEqual(self.lit(), "bch")
        self.assertEqual(self.value("dec"), "6", "the key typed nothing into the field")

    def test_space_and_enter_toggle_a_focused_segment(self):
        self.el("sb").click()
        self.assertEqual(self.focused_id(), "sb")
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.lit(), "")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.lit(), "b")
        self.assertEqual(self.el("sb").get_attribute("title"), "B, Alt+Shift+B")

    def test_segment_keys_work_from_segcodes_buttons_and_output(self):
        for element_id in ("sc-copy", "sc-output"):
            self.driver.execute_script("arguments[0].focus()", self.el(element_id))
            self.driver.switch_to.active_element.send_keys("b")
        self.assertEqual(self.lit(), "")  # toggled twice
        self.driver.switch_to.active_element.send_keys("c")
        self.assertEqual(self.lit(), "c")

    def test_lone_surrogates_reach_the_core_as_replacement_characters(self):
        # Typed as UTF-16 code units: WebDriver's JSON cannot carry a lone surrogate itself.
        for units, shown in (([0x35, 0xD800], "5\ufffd"), ([0xD800, 0x78], "\ufffdx"), ([0xDC00], "\ufffd")):
            self.driver.execute_script(
                "document.getElementById('a').value = String.fromCharCode(...arguments[0])", units)
            self.el("Button1").click()
            self.assertEqual(self.error_text(), f"'{shown}' is not a valid integer value.")
            self.el("ErrorOK").click()
            wait_until(lambda: not self.el("ErrorBox").get_property("open"), "the error box to close")

    def test_control_and_bidirectional_characters_are_shown_visibly(self):
        for typed, shown in (("1\t2", "'1\u24092'"), ("5\u202e.eulav", "'5\u27e8U+202E\u27e9.eulav'"),
                             ("\u2067x\u2069", "'\u27e8U+2067\u27e9x\u27e8U+2069\u27e9'")):
            self.driver.execute_script("document.getElementById('a').value = arguments[0]", typed)
            self.el("Button1").click()
            self.assertEqual(self.error_text(), f"{shown} is not a valid integer value.")
            self.el("ErrorOK").click()
            wait_until(lambda: not self.el("ErrorBox").get_property("open"), "the error box to close")

    def test_segments_stand_out_from_the_window(self):
        # WCAG's 3:1 for the parts of a control, between each side's outline and the window.
        def luminance(css):
            channels = [int(c) / 255 for c in re.findall(r"\d+", css)[:3]]
            linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
        colours = self.driver.execute_script(
            "const s = getComputedStyle(document.getElementById('sh'));"
            "return [getComputedStyle(document.getElementById('ClientArea')).backgroundColor,"
            " s.borderTopColor, s.borderRightColor, s.borderBottomColor, s.borderLeftColor,"
            " s.borderTopWidth]")
        window = luminance(colours[0])
        for side in colours[1:5]:
            lighter, darker = sorted((window, luminance(side)), reverse=True)
            self.assertGreaterEqual((lighter + 0.05) / (darker + 0.05), 3.0, side)
        self.assertEqual(colours[5], "1px")

    def test_segcode_panel_in_the_pages_language(self):
        texts = self.driver.execute_script(
            "return [...document.querySelectorAll('#segcode label, #segcode option, #segcode button, "
            "#segcode .note, #segcode h3, #segcode figcaption, #segcode .commandline span')]"
            ".map(e => e.textContent).concat([...document.querySelectorAll('#segcode [placeholder]')]"
            ".map(e => e.placeholder))")
        cyrillic = [t for t in texts if re.search("[а-яё]", t, re.I)]
        if self.language.startswith("ru"):
            self.assertIn("Команда", texts)
            self.assertIn("Скачать рисунок", texts)
        else:
            self.assertEqual(cyrillic, [])
            self.assertIn("Command", texts)
        # segcode's own output stays as segcode writes it, and says so.
        self.assertEqual(self.el("sc-output").get_attribute("lang"), "en")
        self.assertIsNone(self.el("sc-output").get_attribute("aria-label"))

    def test_control_with_a_segment_key_toggles_nothing(self):
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.CONTROL, "c")
        body.send_keys(Keys.CONTROL, "a")
        self.assertEqual(self.lit(), "")
        body.send_keys("c")
        self.assertEqual(self.lit(), "c")

    @contextlib.contextmanager
    def page_where(self, feature, value, firefox_prefs):
        """The page opened where the system asks for a media feature: Chromium emulates it
        through its DevTools protocol, a Firefox of its own is told it by its preferences."""
        if ENGINE == "firefox":
            driver = firefox_bidi.Firefox(self.language, more_prefs=firefox_prefs)
        else:
            driver = self.driver
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": feature, "value": value}]})
        try:
            driver.get(PAGE.as_uri())
            wait_until(lambda: driver.execute_script(
                f"return document.body.dataset.ready === 'true' && matchMedia('({feature}: {value})').matches"),
                f"{feature}: {value}")
            yield driver
        finally:
            if ENGINE == "firefox":
                driver.quit()
            else:
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_lit_and_unlit_differ_in_forced_colours(self):
        # Firefox forces colours when told always to use the user's, as its high-contrast setting does.
        with self.page_where("forced-colors", "active", {"browser.display.document_color_use": 2}) as driver:
            driver.find_element(By.ID, "sb").click()
            colours = driver.execute_script(
                "return ['sa', 'sb'].map(id => getComputedStyle(document.getElementById(id)).backgroundColor)")
            self.assertNotEqual(colours[0], colours[1])

    def test_dark_scheme_around_the_designs_window(self):
        with self.page_where("prefers-color-scheme", "dark", {"ui.systemUsesDarkTheme": 1}) as driver:
            colours = driver.execute_script(
                "const bg = (id) => getComputedStyle(document.getElementById(id)).backgroundColor;"
                "return [getComputedStyle(document.body).backgroundColor, bg('ClientArea'), bg('hexh'), bg('sc-text')]")
            self.assertEqual(colours[1:3], ["rgb(240, 240, 240)", "rgb(255, 255, 255)"], "the window keeps its colours")
            self.assertNotIn(colours[0], ("rgb(255, 255, 255)", "rgba(0, 0, 0, 0)"))
            self.assertNotEqual(colours[3], "rgb(255, 255, 255)")
            if AXE:
                driver.execute_script(AXE.read_text(encoding="utf-8"))
                result = driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "axe.run(document, {runOnly: ['color-contrast']}).then(r => done(r.violations.map(v => v.id + ': '"
                    " + v.nodes.map(n => n.target.join(' ')).join(', '))), e => done(['axe failed: ' + e]));")
                self.assertEqual(result, [])

    def test_segments_are_check_boxes_to_screen_readers(self):
        segment = self.el("sb")
        self.assertEqual(segment.get_attribute("role"), "checkbox")
        self.assertEqual(segment.get_attribute("aria-label"), "Сегмент b" if self.language == "ru" else "Segment b")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "label[for='hexh']").text, "HEX")

    def test_captions_follow_the_browser_language(self):
        expected = {"ru": ("Перевести", "Инструменты", "О авторе"), "en": ("Convert", "Tools", "About the author")}
        self.assertEqual((self.el("Button2").text, self.driver.find_element(By.CSS_SELECTOR, "legend").text,
                          self.el("N2").text), expected[self.language[:2]])

    def test_about_box_opens_the_author_page_and_closes(self):
        # What the page asks the browser to open, recorded instead of opened: no test reaches
        # out to the network.
        self.driver.execute_script("window.opened = []; window.open = (...a) => { window.opened.push(a); return null; };")
        self.el("N2").click()
        wait_until(lambda: self.el("AboutBox").get_property("open"), "the About box")
        settings = self.driver.execute_script("return JSON.parse(document.getElementById('settings').textContent)")
        self.assertEqual(self.el("Version").text, "Version " + settings["version"])
        self.assertEqual(self.el("Version").get_attribute("lang"), "en")
        self.assertEqual(self.el("Copyright").text, "© 2026 Kestrin")
        opened = self.driver.execute_script("return window.opened")
        if settings["authorPage"]:
            self.assertEqual(opened, [[settings["authorPage"], "_blank", "noopener,noreferrer"]])
        else:
            self.assertEqual(opened, [])
        # Modeless, as the window's: the window goes on working with the box open.
        self.el("Button4").click()
        self.assertEqual(self.lit(), "abcdefgh")
        self.el("OKButton").click()
        wait_until(lambda: not self.el("AboutBox").get_property("open"), "the About box to close")
        self.assertEqual(self.focused_id(), "N2")

    def test_about_box_covers_nothing_the_keyboard_reaches(self):
        self.driver.execute_script("window.open = () => null;")
        self.el("N2").click()
        wait_until(lambda: self.el("AboutBox").get_property("open"), "the About box")
        covered = self.driver.execute_script(
            "const box = document.getElementById('AboutBox').getBoundingClientRect();"
            "return [...document.querySelectorAll('a, button, input, select, textarea, [tabindex]')]"
            ".filter(e => !e.closest('#AboutBox') && e.offsetParent !== null && e.tabIndex >= 0)"
            ".filter(e => { const r = e.getBoundingClientRect(); return r.right > box.left && r.left < box.right"
            " && r.bottom > box.top && r.top < box.bottom; }).map(e => e.id || e.tagName)")
        self.assertEqual(covered, [])

    def test_about_box_in_the_pages_language_and_escape_closes_it(self):
        self.driver.execute_script("window.open = () => null;")
        self.el("N2").click()
        wait_until(lambda: self.el("AboutBox").get_property("open"), "the About box")
        form = ET.parse(SOURCE / "ui/about_box.ui").getroot()
        note = form.find(".//widget[@name='Comments']/property[@name='text']/string").text
        if not self.language.startswith("ru"):
            note = english(note)
        self.assertEqual(self.el("Comments").get_property("textContent"), note)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        wait_until(lambda: not self.el("AboutBox").get_property("open"), "Escape to close the About box")
        self.assertEqual(self.focused_id(), "N2")

    def test_the_core_compiled_in_the_background_where_the_browser_wants_that(self):
        # A browser may refuse to compile a module at once on the page's own thread (a
        # RangeError, as Chromium once did past 4 KB): the core is then compiled in the
        # background, and the window works the same.
        refuse = ("WebAssembly.Module = new Proxy(WebAssembly.Module, { construct() {"
                  " window.refusedAtOnce = (window.refusedAtOnce || 0) + 1;"
                  " throw new RangeError('not on this thread'); } });")
        if ENGINE == "firefox":
            added = self.driver.command("script.addPreloadScript",
                                        {"functionDeclaration": "() => { " + refuse + " }"})["script"]
            remove = lambda: self.driver.command("script.removePreloadScript", {"script": added})
        else:
            added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": refuse})
            remove = lambda: self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)
        try:
            self.setUp()
        finally:
            remove()
        self.assertEqual(self.driver.execute_script("return window.refusedAtOnce"), 1)
        self.el("sb").click()
        self.el("sc").click()
        self.el("Button2").click()
        self.assertEqual(self.notations(), ["6", "0x0006", "0b0000000000000110"])

    def test_content_security_policy(self):
        # Exactly the page's own two scripts and two styles (the window's, then the panel's), by
        # their hashes; segcode's worker and the picture from the page's own blobs; nothing from
        # anywhere.
        source = PAGE.read_text(encoding="utf-8")
        scripts = re.findall(r"<script>(.*?)</script>", source, re.S)
        styles = re.findall(r"<style>(.*?)</style>", source, re.S)
        digest = lambda text: "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"
        self.assertEqual(len(scripts), 2)
        self.assertEqual(len(styles), 2)
        policy = self.driver.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertEqual(policy, "; ".join([
            "default-src 'none'",
            f"script-src {digest(scripts[0])} {digest(scripts[1])} 'wasm-unsafe-eval'",
            f"style-src {digest(styles[0])} {digest(styles[1])}",
            "worker-src blob:",
            "img-src data: blob:",
            "connect-src 'none'",
            "form-action 'none'",
            "base-uri 'none'",
        ]))

    def test_nothing_is_fetched_and_nothing_is_refused(self):
        firefox = ENGINE == "firefox"
        if firefox:  # what earlier tests left (axe-core's own styles among it)
            self.driver.take_events()
        else:
            self.driver.get_log("performance")
            self.driver.get_log("browser")
        self.open_page()
        self.el("Button4").click()
        self.el("Button2").click()
        self.segcode_done()
        if firefox:
            requests, log = self.driver.take_events()
        else:
            requests = []
            for entry in self.driver.get_log("performance"):
                message = json.loads(entry["message"])["message"]
                if message["method"] == "Network.requestWillBeSent":
                    requests.append(message["params"]["request"]["url"])
            log = [e["message"] for e in self.driver.get_log("browser")]
        self.assertTrue(requests, "the browser reports no request at all")
        self.assertEqual([u for u in requests if not u.startswith(("file:", "data:", "blob:"))], [])
        refused = [m for m in log if "Content Security Policy" in m or "Content-Security-Policy" in m]
        self.assertEqual(refused, [])

    def test_accessibility_rules(self):
        if not AXE:
            self.skipTest("axe-core is not at hand")
        self.driver.execute_script(AXE.read_text(encoding="utf-8"))
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then(r => done(r.violations.map(v => v.id + ': ' + v.nodes.map("
            "n => n.target.join(' ')).join(', '))), e => done(['axe failed: ' + e]));")
        self.assertEqual(result, [])


class WindowJobInEnglish(WindowJob):
    language = "en-GB"


class WithTheDesignFaceRecipe(stopped_browser.RestartsAStoppedBrowser):
    """docs/window.md's font configuration, which lets the window's bitmap face in: the page's
    text is still drawn whole, in a face a browser can draw at any size."""

    # Each text's width in its own face, in DejaVu Sans (the one of the page's faces Debian has)
    # and in Tahoma (what the recipe's Wine fonts gave the window before).
    WIDTHS = """
        return arguments[0].map(selector => {
            const probe = document.createElement('span');
            probe.textContent = 'All on, fields: Illegal';
            document.querySelector(selector).append(probe);
            const width = (family) => { probe.style.fontFamily = family; return probe.getBoundingClientRect().width; };
            const widths = [width(''), width('"DejaVu Sans"'), width('Tahoma')];
            probe.remove();
            return widths;
        });"""

    def test_the_page_keeps_its_own_faces(self):
        block = re.search(r"\n    <fontconfig>\n.*\n    </fontconfig>\n",
                          (SOURCE / "docs/window.md").read_text(encoding="utf-8"), re.S)[0].replace("\n    ", "\n")
        selectors = ["#Button4", "label[for=sc-command]", ".titlebar h1"]
        with tempfile.TemporaryDirectory() as home:
            pathlib.Path(home, "fontconfig").mkdir()
            pathlib.Path(home, "fontconfig", "fonts.conf").write_text(block, encoding="utf-8")
            environment = {k: v for k, v in os.environ.items() if not k.startswith("FONTCONFIG")}
            environment.update(XDG_CONFIG_HOME=home, XDG_CACHE_HOME=str(pathlib.Path(home, "cache")))
            driver = start_browser("en", environment)
            try:
                driver.get(PAGE.as_uri())
                wait_until(lambda: driver.execute_script("return document.body.dataset.ready === 'true'"), "the page")
                widths = driver.execute_script(self.WIDTHS, selectors)
                faces = {}
                if ENGINE == "chromium":  # Chromium also names the face it drew with
                    driver.execute_cdp_cmd("DOM.enable", {})
                    driver.execute_cdp_cmd("CSS.enable", {})
                    root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
                    for selector in selectors:
                        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})
                        faces[selector] = [f["familyName"] for f in driver.execute_cdp_cmd(
                            "CSS.getPlatformFontsForNode", {"nodeId": node["nodeId"]})["fonts"]]
            finally:
                driver.quit()
        for selector, (own, dejavu, tahoma) in zip(selectors, widths):
            with self.subTest(selector):
                self.assertNotAlmostEqual(dejavu, tahoma, delta=1, msg="the recipe's Tahoma is not told apart")
                self.assertAlmostEqual(own, dejavu, delta=0.5)
        self.assertEqual(faces, {selector: ["DejaVu Sans"] for selector in faces})


class LanguageTags(stopped_browser.RestartsAStoppedBrowser):
    """The page's language from the browser's first language tag that it has."""

    def test_tags(self):
        for tags, expected in (("en-US", "Convert"), ("en-GB", "Convert"), ("en", "Convert"),
                               ("ru-RU", "Перевести"), ("de-DE,en-US", "Convert"), ("de-DE", "Перевести"),
                               ("uk-UA,ru-RU,en", "Перевести")):
            with self.subTest(tags):
                driver = start_browser(tags)
                try:
                    driver.get(PAGE.as_uri())
                    wait_until(lambda: driver.execute_script("return document.body.dataset.ready === 'true'"),
                               "the page to be ready")
                    self.assertEqual(driver.find_element(By.ID, "Button2").text, expected)
                    self.assertEqual(driver.execute_script("return document.documentElement.lang"),
                                     "en" if expected == "Convert" else "ru")
                finally:
                    driver.quit()


class NarrowScreen(PageTest):
    def test_whole_window_is_scaled_down_not_cut(self):
        self.driver.set_window_size(360, 700)
        wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('Quon').getBoundingClientRect().right"
            " <= document.documentElement.clientWidth"), "the window to fit")
        self.el("sb").click()
        self.el("sc").click()
        self.el("Button2").click()
        self.assertEqual(self.value("dec"), "6")
        self.driver.set_window_size(1100, 900)

    def test_fingertip_controls_at_every_width(self):
        # A phone's width: the form in one column and every control, the window's too, at least
        # 24 by 24 pixels; a desktop's: the design's window at its pixels. axe-core's
        # target-size rule passes at each, and nothing scrolls sideways.
        try:
            for width, columns in ((390, 1), (320, 1), (1280, 2)):
                self.driver.set_window_size(width, 844)
                wait_until(lambda: abs(self.driver.execute_script(
                    "return document.documentElement.clientWidth") - width) < 40, f"a {width}-pixel window")
                for command in ("text", "font", "frames"):
                    with self.subTest(width=width, command=command):
                        self.choose("sc-command", command)
                        self.assertTrue(self.driver.execute_script(
                            "return document.documentElement.scrollWidth <= document.documentElement.clientWidth"),
                            "the page scrolls sideways")
                        small = self.driver.execute_script(
                            "return [...document.querySelectorAll('#Quon input, #Quon button, #Quon .segment, #segcode input,"
                            " #segcode select, #segcode textarea, #segcode button')].filter(e => e.offsetParent)"
                            ".map(e => [e.id, e.getBoundingClientRect()])"
                            ".filter(([id, r]) => r.width < 23.5 || r.height < 23.5).map(([id]) => id)")
                        if columns == 1:
                            self.assertEqual(small, [])
                        # Every row shown, not only the first: a control placed in a second
                        # column would make one of its own.
                        shown = self.driver.execute_script(
                            "return [...document.querySelectorAll('#segcode .row')].filter(r => r.offsetParent)"
                            ".map(r => getComputedStyle(r).gridTemplateColumns.split(' ').length)")
                        self.assertEqual(set(shown), {columns}, shown)
                        if AXE:
                            self.driver.execute_script(AXE.read_text(encoding="utf-8"))
                            result = self.driver.execute_async_script(
                                "const done = arguments[arguments.length - 1];"
                                "axe.run(document, {runOnly: ['target-size']}).then(r => done(r.violations.map("
                                "v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))),"
                                " e => done(['axe: ' + e]));")
                            self.assertEqual(result, [])
                # The design's window wherever it fits.
                design = self.driver.execute_script(
                    "const q = document.getElementById('Quon'); return [q.classList.contains('narrow'), q.style.zoom,"
                    " document.getElementById('hexh').getBoundingClientRect().height]")
                self.assertEqual(design, [False, "", 21] if columns == 2 else [True, design[1], design[2]])
        finally:
            self.driver.set_window_size(1100, 900)

    def test_one_column_below_forty_em_only(self):
        # 40em is 640 CSS pixels: one column on either side of a phone's width up to there, the
        # form's two columns past it.
        try:
            for width, columns in ((320, 1), (600, 1), (700, 2), (1100, 2)):
                with self.subTest(width=width):
                    self.driver.set_window_size(width, 844)
                    wait_until(lambda: abs(self.driver.execute_script(
                        "return document.documentElement.clientWidth") - width) < 40, f"a {width}-pixel window")
                    shown = self.driver.execute_script(
                        "return getComputedStyle(document.querySelector('#segcode .row')).gridTemplateColumns")
                    self.assertEqual(len(shown.split()), columns, shown)
        finally:
            self.driver.set_window_size(1100, 900)


# segcode on the page against the program: each case fills the form as a user would, and
# names the arguments that what was set there means.
C = ["--format", "c"]
SEGCODE_CASES = [
    ("text_default", {}, ["text", "3.14"] + C),
    ("text_reverse", {"sc-text": "123", "sc-reverse": True}, ["text", "123", "--reverse"] + C),
    ("encode_falls_back_to_text", {"sc-command": "encode"}, ["encode", "bc", "--format", "text"]),
    ("encode_json", {"sc-command": "encode", "sc-pattern": "abcdefg", "sc-format": "json", "sc-active-low": True},
     ["encode", "abcdefg", "--active-low", "--format", "json"]),
    ("decode_wiring", {"sc-command": "decode", "sc-code": "0x5B", "sc-wiring": "MAX7219"},
     ["decode", "0x5B", "--wiring", "MAX7219", "--format", "text"]),
    ("bad_decode_negative", {"sc-command": "decode", "sc-code": "-1"}, ["decode", "--format", "text", "--", "-1"]),
    ("wirings_fourteen", {"sc-command": "wirings", "sc-segments": "14"}, ["wirings", "--segments", "14", "--format", "text"]),
    ("modules_json", {"sc-command": "modules", "sc-format": "json"}, ["modules", "--format", "json"]),
    ("verilog_default", {"sc-command": "table", "sc-format": "verilog", "sc-default": "g"},
     ["table", "--chars", "0123456789AbCdEF", "--format", "verilog", "--default", "g"]),
    ("table_chars_emptied", {"sc-command": "table", "sc-chars": ""}, ["table"] + C),
    ("text_colon", {"sc-text": "12:34", "sc-colon": "1", "sc-wiring": "TM1637"},
     ["text", "12:34", "--colon", "1", "--wiring", "TM1637"] + C),
    ("text_digits_right", {"sc-text": "7", "sc-digits": "4"}, ["text", "7", "--digits", "4"] + C),
    ("text_digits_left", {"sc-text": "7", "sc-digits": "4", "sc-align": "left"},
     ["text", "7", "--digits", "4", "--align", "left"] + C),
    ("text_digit_order", {"sc-text": "123456", "sc-order": "2,1,0,5,4,3"},
     ["text", "123456", "--digit-order", "2,1,0,5,4,3"] + C),
    ("text_points", {"sc-text": "3.14", "sc-format": "json"}, ["text", "3.14", "--format", "json"]),
    ("text_module_backpack", {"sc-text": "12:34", "sc-module": "HT16K33-4"},
     ["text", "12:34", "--module", "HT16K33-4"] + C),
    ("text_module_six", {"sc-text": "123456", "sc-module": "TM1637-6", "sc-format": "text"},
     ["text", "123456", "--module", "TM1637-6", "--format", "text"]),
    ("text_module_max7219", {"sc-text": "42", "sc-module": "MAX7219-8", "sc-format": "json"},
     ["text", "42", "--module", "MAX7219-8", "--format", "json"]),
    ("wiring_bits", {"sc-text": "8.", "sc-wiring": "bit order…", "sc-wiring-value": "habcdefg"},
     ["text", "8.", "--bits", "habcdefg"] + C),
    ("wiring_weights", {"sc-text": "1", "sc-wiring": "weights…", "sc-wiring-value": "1,2,4,8,16,32,256,0"},
     ["text", "1", "--weights", "1,2,4,8,16,32,256,0"] + C),
    ("wiring_max7219", {"sc-text": "E", "sc-wiring": "MAX7219", "sc-format": "text"},
     ["text", "E", "--wiring", "MAX7219", "--format", "text"]),
    ("active_low", {"sc-text": "0", "sc-active-low": True}, ["text", "0", "--active-low"] + C),
    ("glyphs_own", {"sc-text": "7g", "sc-glyphs": "7=abcf\ng=abcdfg"},
     ["text", "7g", "--glyph", "7=abcf", "--glyph", "g=abcdfg"] + C),
    ("lower_case", {"sc-text": "age", "sc-lower": True, "sc-format": "json"},
     ["text", "age", "--lower-case", "--format", "json"]),
    ("storage_progmem", {"sc-text": "12", "sc-storage": "progmem (AVR)", "sc-name": "clock"},
     ["text", "12"] + C + ["--storage", "progmem", "--name", "clock"]),
    ("storage_extern", {"sc-text": "12", "sc-storage": "extern declaration", "sc-name": "clock"},
     ["text", "12"] + C + ["--storage", "extern", "--name", "clock"]),
    ("storage_definition", {"sc-text": "12", "sc-storage": "extern definition", "sc-name": "clock"},
     ["text", "12"] + C + ["--storage", "extern", "--definition", "--name", "clock"]),
    ("table_hex_digits", {"sc-command": "table: a set of characters"}, ["table", "--chars", "0123456789AbCdEF"] + C),
    ("table_chars_json", {"sc-command": "table: a set of characters", "sc-chars": "0123-", "sc-format": "json"},
     ["table", "--chars", "0123-", "--format", "json"]),
    ("font_ascii", {"sc-command": "font: a table by character code", "sc-wiring": "TM1637"},
     ["font", "--range", "32-126", "--wiring", "TM1637"] + C),
    ("font_range_text", {"sc-command": "font: a table by character code", "sc-range": "0x202A-0x2030",
                         "sc-format": "text"}, ["font", "--range", "0x202A-0x2030", "--format", "text"]),
    ("bad_text_quoted_for_the_shell", {"sc-text": "it's $HOME `x` \\ \"*\"", "sc-format": "text"},
     ["text", "it's $HOME `x` \\ \"*\"", "--format", "text"]),
    ("python_font", {"sc-command": "font: a table by character code", "sc-range": "48-57",
                     "sc-format": "Python (MicroPython too)", "sc-wiring": "TM1637"},
     ["font", "--range", "48-57", "--wiring", "TM1637", "--format", "python"]),
    ("rust_table", {"sc-command": "table: a set of characters", "sc-format": "Rust", "sc-name": "digits"},
     ["table", "--chars", "0123456789AbCdEF", "--format", "rust", "--name", "digits"]),
    ("verilog_active_low", {"sc-command": "table: a set of characters", "sc-format": "Verilog decoder",
                            "sc-active-low": True, "sc-name": "hex7seg"},
     ["table", "--chars", "0123456789AbCdEF", "--active-low", "--format", "verilog", "--name", "hex7seg"]),
    ("vhdl_board", {"sc-text": "12:34", "sc-module": "HT16K33-4", "sc-format": "VHDL decoder"},
     ["text", "12:34", "--module", "HT16K33-4", "--format", "vhdl"]),
    ("bad_vhdl_name", {"sc-text": "1", "sc-format": "VHDL decoder", "sc-name": "entity"},
     ["text", "1", "--format", "vhdl", "--name", "entity"]),
    ("text_leading_dash", {"sc-text": "--:--", "sc-colon": "1"}, ["text", "--colon", "1"] + C + ["--", "--:--"]),
    ("table_spaces_only", {"sc-command": "table: a set of characters", "sc-chars": "   "},
     ["table", "--chars", "   "] + C),
    ("glyphs_as_a_glyph_file", {"sc-text": "7 ", "sc-glyphs": " =g\n# my glyphs\n\n7=abcf"},
     ["text", "7 ", "--glyph", " =g", "--glyph", "7=abcf"] + C),
    ("weights_value_like_an_option", {"sc-text": "1", "sc-wiring": "weights…", "sc-wiring-value": "-1,2,4,8,16,32,64,128"},
     ["text", "1", "--weights=-1,2,4,8,16,32,64,128"] + C),
    ("bad_digits_with_a_space", {"sc-text": "7", "sc-digits": " 4"}, ["text", "7", "--digits", " 4"] + C),
    ("bad_range_with_spaces", {"sc-command": "font: a table by character code", "sc-range": " 65-70 "},
     ["font", "--range", " 65-70 "] + C),
    ("text_one_shell_word", {"sc-text": "it's$HOME"}, ["text", "it's$HOME"] + C),
    ("bad_colon", {"sc-text": "12:34"}, ["text", "12:34"] + C),
    ("bad_weights", {"sc-text": "1", "sc-wiring": "weights…", "sc-wiring-value": "1,2,x"},
     ["text", "1", "--weights", "1,2,x"] + C),
    ("bad_text_with_a_bidirectional_control", {"sc-text": "1\u202e2'", "sc-format": "text"},
     ["text", "1\u202e2'", "--format", "text"]),
    ("bad_text_with_a_control_and_backslashes", {"sc-text": "1\u202e\\2\\n", "sc-format": "text"},
     ["text", "1\u202e\\2\\n", "--format", "text"]),
    ("svg_board", {"sc-text": "12:34", "sc-module": "HT16K33-4", "sc-format": "picture (SVG)"},
     ["text", "12:34", "--module", "HT16K33-4", "--format", "svg"]),
    ("svg_glyphs", {"sc-command": "glyphs: every character and its segments", "sc-format": "picture (SVG)"},
     ["glyphs", "--format", "svg"]),
    ("alphanumeric_board", {"sc-text": "HOLD", "sc-segments": "14 segments", "sc-module": "HT16K33-14-4"},
     ["text", "--segments", "14", "HOLD", "--module", "HT16K33-14-4"] + C),
    ("sixteen_segment_font_lower_case", {"sc-command": "font: a table by character code", "sc-segments": "16 segments",
                                         "sc-range": "97-122", "sc-lower": True, "sc-format": "picture (SVG)"},
     ["font", "--segments", "16", "--range", "97-122", "--lower-case", "--format", "svg"]),
    ("bad_seven_segment_board_with_fourteen", {"sc-text": "12", "sc-segments": "14 segments", "sc-module": "HT16K33-4",
                                           "sc-format": "text"},
     ["text", "--segments", "14", "12", "--module", "HT16K33-4", "--format", "text"]),
]


class SegcodeOnThePage(PageTest):
    language = "en"

    def fill(self, fields):
        for element_id, wanted in fields.items():
            element = self.el(element_id)
            if element.tag_name == "select":
                self.choose(element_id, wanted)
            elif element.get_attribute("type") == "checkbox":
                if element.is_selected() != wanted:
                    element.click()
            else:
                element.clear()
                element.send_keys(wanted)

    def test_output_is_the_programs_byte_for_byte(self):
        for name, fields, expected_args in SEGCODE_CASES:
            with self.subTest(name):
                self.open_page()
                self.fill(fields)
                self.segcode_done()
                args = json.loads(self.el("sc-commandline").get_attribute("data-args"))
                self.assertEqual(args, expected_args)
                # The command line shown, as a shell reads it, gives those same arguments; it
                # shows no invisible character as it is.
                shown = self.el("sc-commandline").get_property("textContent")
                self.assertNotRegex(shown, "[\u0000-\u001f\u007f-\u009f\u200e\u200f\u202a-\u202e\u2066-\u2069]")
                read_back = subprocess.run(["/bin/bash", "-c", 'segcode() { printf "%s\\0" "$@"; }; ' + shown],
                                           capture_output=True, check=True).stdout
                self.assertEqual(read_back.decode("utf-8").split("\0")[:-1], args, shown)
                page = self.el("sc-output").get_property("textContent")
                status = int(self.el("sc-output").get_attribute("data-status"))
                program = subprocess.run([str(SEGCODE)] + args, capture_output=True, check=False)
                self.assertEqual(status, program.returncode, args)
                expected = program.stdout if program.returncode == 0 else program.stderr
                self.assertEqual(page.encode("utf-8"), expected, args)
                self.assertEqual(name.startswith("bad_"), status != 0, args)

    def test_picture_of_the_board_beside_the_output(self):
        self.fill({"sc-text": "12:34", "sc-module": "HT16K33-4"})
        self.segcode_done()
        svg = subprocess.run([str(SEGCODE), "text", "12:34", "--module", "HT16K33-4", "--format", "svg"],
                             capture_output=True, check=True).stdout.decode("utf-8")
        root = ET.fromstring(svg)
        picture = self.el("sc-picture")
        self.assertEqual(picture.get_attribute("alt"), root.find("{http://www.w3.org/2000/svg}title").text)
        self.assertTrue(picture.get_attribute("src").startswith("blob:"))
        # Drawn by the browser as an image at the size segcode gives it.
        wait_until(lambda: self.driver.execute_script(
            "const i = document.getElementById('sc-picture'); return i.complete && i.naturalWidth > 0"), "the picture")
        self.assertEqual(self.driver.execute_script("return document.getElementById('sc-picture').naturalWidth"),
                         int(root.get("width")))
        # The table's commands are drawn too; the window's own commands that draw nothing are not.
        self.fill({"sc-command": "font: a table by character code", "sc-range": "48-57"})
        self.segcode_done()
        self.assertEqual(self.el("sc-picture").get_attribute("alt"), "The font of codes 48 to 57")

    def test_long_output_is_shown_in_part(self):
        self.fill({"sc-command": "font: a table by character code", "sc-range": "0-65535", "sc-format": "text"})
        self.segcode_done()
        program = subprocess.run([str(SEGCODE), "font", "--range", "0-65535", "--format", "text"],
                                 capture_output=True, check=True).stdout.decode("utf-8")
        shown = self.el("sc-output").get_property("textContent")
        self.assertEqual(shown, program[:30000])
        self.assertIn(f"{len(program):,}", self.el("sc-note").get_property("textContent"))
        self.assertFalse(self.el("sc-download").get_property("disabled"))
        # Its picture (20 MB) is neither made nor shown, and the note says so.
        self.assertIsNone(self.el("sc-picture").get_attribute("src"))
        self.assertIn("The picture of so long an output is too large to show here.",
                      self.el("sc-note").get_property("textContent"))

    def test_printed_output_is_whole(self):
        self.fill({"sc-command": "font", "sc-range": "0-65535", "sc-format": "text"})
        self.segcode_done()
        shown = len(self.el("sc-output").get_property("textContent"))
        self.driver.execute_script("window.dispatchEvent(new Event('beforeprint'))")
        program = subprocess.run([str(SEGCODE), "font", "--range", "0-65535", "--format", "text"],
                                 capture_output=True, check=True).stdout.decode("utf-8")
        self.assertEqual(self.el("sc-output").get_property("textContent"), program)
        self.driver.execute_script("window.dispatchEvent(new Event('afterprint'))")
        self.assertEqual(len(self.el("sc-output").get_property("textContent")), shown)
        # On paper the output is no scroll box.
        if ENGINE == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            try:
                style = self.driver.execute_script(
                    "const s = getComputedStyle(document.getElementById('sc-output')); return [s.maxHeight, s.overflowY]")
                self.assertEqual(style, ["none", "visible"])
            finally:
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_huge_text_is_computed_whole_and_shown_shortened(self):
        text = "8" * 100000
        self.fill({"sc-text": "1", "sc-format": "text"})
        self.driver.execute_script(
            "const t = document.getElementById('sc-text'); t.value = arguments[0];"
            "t.dispatchEvent(new Event('input', {bubbles: true}))", text)
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-commandline").get_attribute("data-args")),
                         ["text", text, "--format", "text"])
        line = self.el("sc-commandline").get_property("textContent")
        self.assertEqual(line, "segcode text " + "8" * 987 + " … " + "8" * 986 + " --format text")
        # Its button copies the line whole, not the shortened one shown.
        self.driver.execute_script("navigator.clipboard.writeText = async (text) => { window.copied = text; };")
        self.el("sc-copy-commandline").click()
        copied = wait_until(lambda: self.driver.execute_script("return window.copied"), "the copy")
        self.assertEqual(copied, "segcode text " + text + " --format text")
        self.assertEqual(self.el("sc-output").get_attribute("data-status"), "0")
        self.assertTrue(self.el("sc-note").get_property("textContent"), "no note that the output is shown in part")

    def test_an_older_answer_never_replaces_a_newer_request(self):
        self.segcode_done()
        # Every answer shown is recorded with whether it answers the command line then shown.
        self.driver.execute_script(
            "window.stale = [];"
            "const output = document.getElementById('sc-output');"
            "new MutationObserver(() => {"
            "  const line = document.getElementById('sc-commandline').dataset.args;"
            "  if (output.dataset.args !== line) window.stale.push(output.dataset.args);"
            "}).observe(output, {attributes: true, attributeFilter: ['data-args']});"
            # Two requests in one task: the first is running when the second is made.
            "const text = document.getElementById('sc-text');"
            "for (const typed of ['123', '456']) {"
            "  text.value = typed; text.dispatchEvent(new Event('input', {bubbles: true}));"
            "}")
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-output").get_attribute("data-args"))[:2], ["text", "456"])
        self.assertEqual(self.driver.execute_script("return window.stale"), [])

    def test_cut_never_splits_a_character(self):
        # A range whose text listing has an astral character (two UTF-16 units) across the
        # 30,000-unit cut: the shown part ends before it, with no half of it.
        self.fill({"sc-command": "font: a table by character code", "sc-range": "65175-66136", "sc-format": "text"})
        self.segcode_done()
        program = subprocess.run([str(SEGCODE), "font", "--range", "65175-66136", "--format", "text"],
                                 capture_output=True, check=True).stdout.decode("utf-8")
        units = program.encode("utf-16-le")
        self.assertTrue(0xD800 <= int.from_bytes(units[2 * 29999:2 * 30000], "little") <= 0xDBFF,
                        "the case no longer splits a character: choose another range")
        shown = self.el("sc-output").get_property("textContent")
        expected = units[:2 * 29999].decode("utf-16-le")
        self.assertEqual(shown[-20:], expected[-20:])  # no half character (U+FFFD) at the end
        self.assertTrue(shown == expected, "the shown part differs from the program's output")

    def set_text(self, element_id, text):
        """A text no keyboard types (a NUL, half a character, 3,000,000 characters), as typed."""
        self.driver.execute_script(
            "const t = document.getElementById(arguments[0]); t.value = arguments[1];"
            "t.dispatchEvent(new Event('input', {bubbles: true}))", element_id, text)

    def hold_runs(self):
        """From now on segcode's runs are held in the page, never answered, until release_runs;
        every run asked of a worker is kept in window.posted, and window.workersReady counts the
        workers that have said they are ready (the page has then sent what it had waiting)."""
        self.driver.execute_script(
            "window.hold = true; window.posted = []; window.workersReady = 0; const post = Worker.prototype.postMessage;"
            "Worker.prototype.postMessage = function (m) { if (m.args) window.posted.push(m.args);"
            " if (window.hold && m.args) return; post.call(this, m); };"
            "const Real = window.Worker;"
            "window.Worker = class extends Real { constructor(...a) { super(...a); this.addEventListener('message',"
            " (e) => { if (e.data.ready) window.workersReady += 1; }); } };")

    def test_no_busy_word_after_a_quick_answer(self):
        # The busy word waits a moment before it shows; an answer within it never shows it. A timer
        # the page starts after the answer, twice as long, has run by the time it is checked.
        self.set_text("sc-text", "7")
        self.segcode_done()
        self.driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 400)")
        self.assertTrue(self.el("sc-running").get_property("hidden"))
        self.assertNotIn("working", self.el("sc-status").get_property("textContent"))

    def test_a_run_is_told_and_can_be_cancelled(self):
        self.segcode_done()
        self.hold_runs()
        self.set_text("sc-text", "1")
        wait_until(lambda: not self.el("sc-running").get_property("hidden"), "the Cancel button")
        self.assertEqual(self.el("sc-status").get_property("textContent"), "segcode is working…")
        self.assertEqual(self.el("sc-outputs").get_attribute("aria-busy"), "true")
        self.assertEqual([self.el(i).get_property("disabled") for i in ("sc-copy", "sc-download")], [True, True],
                         "Copy and Download would give the older command line's output")
        self.driver.execute_script("window.posted = []")
        self.el("sc-cancel").click()
        self.assertTrue(self.el("sc-running").get_property("hidden"))
        self.assertEqual(self.el("sc-output").get_property("textContent"), "")
        self.assertIn("Cancelled", self.el("sc-status").get_property("textContent"))
        # One run under way and the next waiting, both cancelled at once (in one task, so that
        # no timer of the page's comes between): the new worker is ready, and runs neither.
        self.driver.execute_script(
            "const t = document.getElementById('sc-text');"
            "for (const text of ['1', '12']) { t.value = text; t.dispatchEvent(new Event('input', {bubbles: true})); }"
            "window.posted = []; window.workersReady = 0; document.getElementById('sc-cancel').click();")
        wait_until(lambda: self.driver.execute_script("return window.workersReady") >= 1, "a new worker")
        self.assertEqual(self.driver.execute_script("return window.posted"), [])
        self.assertIn("Cancelled", self.el("sc-status").get_property("textContent"))
        self.driver.execute_script("window.hold = false")
        self.set_text("sc-text", "42")
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-output").get_attribute("data-args"))[:2], ["text", "42"])
        self.assertFalse(self.el("sc-copy").get_property("disabled"))

    def test_a_run_made_useless_gives_way(self):
        self.segcode_done()
        self.hold_runs()
        self.set_text("sc-text", "1")  # never answered
        self.driver.execute_script("window.hold = false")
        self.set_text("sc-text", "42")
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-output").get_attribute("data-args"))[:2], ["text", "42"])

    def test_what_cannot_run_is_refused_before_it_starts(self):
        self.fill({"sc-format": "svg"})
        # text -> the words of its refusal, or None: run (the most, exactly, is drawn)
        for text, words in (("8" * 3000000, "1,000,000"), ("8" * 100001, "100,000"), ("8" * 100000, None),
                            ("1\0", "U+0000")):
            with self.subTest(len(text)):
                self.set_text("sc-text", text)
                self.segcode_done()
                if words is None:
                    self.assertEqual(self.el("sc-output").get_attribute("data-status"), "0")
                    continue
                self.assertEqual(self.el("sc-output").get_attribute("data-status"), "refused")
                self.assertIn(words, self.el("sc-output").get_property("textContent"))
                self.assertTrue(self.el("sc-download").get_property("disabled"))
                self.set_text("sc-text", "42")
                self.segcode_done()
                self.assertEqual(self.el("sc-output").get_attribute("data-status"), "0")

    def test_text_past_an_arguments_limit_is_read_from_a_file(self):
        text = "8." * 70000  # 140,000 bytes: more than one argument of Linux's takes
        self.fill({"sc-format": "text"})
        self.set_text("sc-text", text)
        self.segcode_done()
        self.assertEqual(self.el("sc-commandline").get_property("textContent"),
                         "segcode text --text-file - --format text < text.txt")
        self.assertFalse(self.el("sc-input-note").get_property("hidden"))
        self.assert_programs_output(text + "\n", "text.txt")

    def test_many_glyphs_are_read_from_a_file(self):
        glyphs = "\n".join(f"{chr(0x4e00 + k)}=abc" for k in range(3000))
        self.fill({"sc-text": "\u4e00\u4e01", "sc-format": "json"})
        self.set_text("sc-glyphs", glyphs)
        self.segcode_done()
        self.assertEqual(self.el("sc-commandline").get_property("textContent"),
                         "segcode text \u4e00\u4e01 --glyphs - --format json < glyphs.txt".replace(
                             "\u4e00\u4e01", "'\u4e00\u4e01'"))
        self.assert_programs_output(glyphs, "glyphs.txt")

    def test_a_file_is_read_as_segcode_reads_it(self):
        """Larger than segcode reads, it is refused unread; not UTF-8, it is refused with a word;
        an editor's byte-order mark is left out."""
        with tempfile.TemporaryDirectory() as folder:
            cases = [  # (the file's bytes, the glyph field after it, the status said)
                ("bom.txt", b"\xef\xbb\xbf7=abcf\n", "7=abcf\n", None),
                ("utf16.txt", "7=abc\n".encode("utf-16"), "", "The glyph file is not UTF-8 text."),
                ("bad.txt", b"7=ab\xffc\n", "", "The glyph file is not UTF-8 text."),
                ("large.txt", b"#" * (1024 * 1024 + 1), "", "The glyph file is over 1 MiB: segcode reads no more."),
            ]
            for name, content, field, said in cases:
                with self.subTest(name):
                    self.set_text("sc-glyphs", "")
                    path = pathlib.Path(folder, name)
                    path.write_bytes(content)
                    self.upload("sc-glyph-file", path)
                    if said:
                        wait_until(lambda: self.el("sc-status").get_property("textContent") == said, "the word")
                    else:
                        wait_until(lambda: self.value("sc-glyphs") == field, "the field")
                    self.assertEqual(self.value("sc-glyphs"), field)

    def test_what_segcode_would_not_read_is_named_as_the_user_made_it(self):
        # Glyphs past the 1 MiB segcode reads from its standard input: said as the glyphs, not
        # as a glyph file '-' the user never gave.
        self.set_text("sc-glyphs", "# a comment\n" * 95000)
        wait_until(lambda: self.el("sc-output").get_attribute("data-status") == "refused", "the refusal")
        self.assertEqual(self.el("sc-status").get_property("textContent"),
                         "Your glyphs take more than 1 MiB, more than segcode reads.")
        self.set_text("sc-glyphs", "# a comment\n" * 9000)
        self.segcode_done()
        self.assertEqual(self.el("sc-output").get_attribute("data-status"), "0")

    def test_half_a_character_is_shown_as_segcode_gets_it(self):
        self.fill({"sc-format": "text"})
        self.driver.execute_script(  # half a character cannot travel through WebDriver itself
            "const t = document.getElementById('sc-text'); t.value = '1' + String.fromCharCode(0xD800);"
            "t.dispatchEvent(new Event('input', {bubbles: true}))")
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-commandline").get_attribute("data-args"))[1], "1\ufffd")
        self.assertIn("'1\ufffd'", self.el("sc-commandline").get_property("textContent"))

    def test_a_link_opens_its_command(self):
        self.open_page(PAGE.as_uri() + "#command=font&range=48-57&format=json&lower=1")
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-output").get_attribute("data-args")),
                         ["font", "--range", "48-57", "--lower-case", "--format", "json"])
        # The form changed is in the address, for a reload or a link.
        self.fill({"sc-range": "65-70"})
        wait_until(lambda: "range=65-70" in self.driver.execute_script("return location.hash"), "the address")

    def test_a_table_read_back_and_a_board_identified(self):
        self.choose("sc-command", "read")
        self.segcode_done()
        # The guess stands in for the wiring.
        self.assertTrue(self.driver.execute_script(
            "return document.querySelector('#segcode-form [data-field=wiring]').hidden"))
        table = "static const uint8_t font[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x27, 0x7F, 0x6F};"
        self.fill({"sc-table": table})
        self.assert_programs_output(stdin=table, name="table.txt")
        self.assertIn("entry 7: abcf; the usual '7' is abc", self.el("sc-output").get_property("textContent"))
        # Every entry drawn, and said for a screen reader with its index and character.
        wait_until(lambda: not self.el("sc-figure").get_property("hidden"), "the picture")
        self.assertIn("«7 7»: a b c f;", self.el("sc-picture-words").get_property("textContent"))
        # Its own forms, for another chip: the same digits, its 7 kept.
        self.el("rd-to-glyphs").click()
        wait_until(lambda: self.value("sc-command") == "table", "the table command")
        self.assertIn("7=abcf\n", self.value("sc-glyphs"))
        self.fill({"sc-wiring": "MAX7219", "sc-format": "json"})
        self.segcode_done()
        self.assertEqual(json.loads(self.el("sc-output").get_property("textContent"))[7]["segments"], "abcf")
        # An animation pasted becomes the editor's frames.
        self.choose("sc-command", "read")
        animation = "const uint8_t ANIMATION[3][4] = {{0x76, 0x79, 0x38, 0x38}, {0x3F, 0, 0, 0}, {0, 0, 0, 0x80}};"
        self.fill({"sc-table": animation})
        self.segcode_done()
        self.el("rd-to-editor").click()
        wait_until(lambda: "bcefg,adefg,def,def abcdef,,, ,,,h" in self.el("sc-commandline").get_property("textContent"),
                   "the frames in the editor")
        self.assertEqual(self.value("sc-command"), "frames")
        # Without the guess, the wiring given reads it.
        self.choose("sc-command", "read")
        self.fill({"sc-table": table, "sc-guess": False, "sc-wiring": "MAX7219", "sc-format": "text"})
        self.assert_programs_output(stdin=table, name="table.txt")
        # A board found from what it shows.
        self.choose("sc-command", "identify")
        self.fill({"sc-chip": "TM1637", "sc-digits": "6", "sc-shows": "321654", "sc-saw": "aceg,bcfg,defg,h"})
        self.assert_programs_output()
        self.assertIn("--digit-order 2,1,0,5,4,3", self.el("sc-output").get_property("textContent"))
        self.fill({"sc-shows": "32165"})
        self.segcode_done()
        self.assertIn("4 missing", self.el("sc-output").get_property("textContent"))

    def test_the_wizard_finds_a_scrambled_board(self):
        # The board on the desk: chip bit b lights segment WIRED[b]; its digits from the left sit
        # at the chip's addresses ORDER.
        wired, order = "dhagbfce", [2, 0, 3, 1]
        steps = json.loads(subprocess.run([str(SEGCODE), "identify", "--chip", "TM1637", "--digits", "4",
                                           "--format", "json"], capture_output=True, check=True).stdout)["steps"]
        self.choose("sc-command", "identify")
        self.fill({"sc-chip": "TM1637", "sc-digits": "4"})
        self.segcode_done()
        self.el("bf-start").click()
        for j, code in enumerate(steps):
            wait_until(lambda j=j: f"Step {j + 1} of {len(steps)}" in self.el("bf-status").get_property("textContent"),
                       "the step")
            lit = {wired[b] for b in range(8) if code >> b & 1}
            for segment in self.driver.find_elements(By.CSS_SELECTOR, "#bf-display .seg"):
                if segment.get_attribute("aria-label") in lit:
                    segment.click()
            if j == 0 and AXE:  # the wizard open, a step shown, as a screen reader meets it
                self.driver.execute_script(AXE.read_text(encoding="utf-8"))
                self.assertEqual(self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "axe.run(document.getElementById('bf-panel')).then(r => done(r.violations.map(v => v.id)),"
                    " e => done(['axe failed: ' + e]));"), [])
            self.el("bf-next").click()
        wait_until(lambda: "Wiring found" in self.el("bf-status").get_property("textContent"), "the wiring")
        self.assertEqual(self.value("sc-saw"),
                         ",".join("".join(s for s in "abcdefgh" if s in {wired[b] for b in range(8) if c >> b & 1})
                                  for c in steps))
        # The probe, drawn with the wiring found, shows digit k + 1 at address k.
        self.fill({"sc-shows": "".join(str(k + 1) for k in order)})
        self.el("bf-use").click()
        wait_until(lambda: self.value("sc-module") == "@board-file", "the board in the form")
        self.fill({"sc-text": "1234", "sc-format": "json"})
        self.segcode_done()
        rows = json.loads(self.el("sc-output").get_property("textContent"))
        seen = {}
        for d, address in enumerate(order):
            code = rows[address]["code"]
            seen[d] = "".join(s for s in "abcdefg" if s in {wired[b] for b in range(8) if code >> b & 1})
        self.assertEqual([seen[d] for d in range(4)], ["bc", "abdeg", "abcdg", "bcfg"])
        # Kept in the address, for a reload or a link.
        wait_until(lambda: "board=" in self.driver.execute_script("return location.hash"), "the address")

    def test_the_forms_lists_are_segcodes_own(self):
        described = json.loads(subprocess.run([str(SEGCODE), "describe"], capture_output=True, check=True).stdout)
        options = lambda element_id: self.driver.execute_script(
            "return [...arguments[0].options].map((o) => o.value)", self.el(element_id))
        # The page puts text, the most used, first.
        self.assertEqual(sorted(options("sc-command")), sorted(c["name"] for c in described["commands"]))
        self.assertEqual(options("sc-module")[1:], [b["name"] for b in described["boards"]])
        chips = [v[len("--wiring="):] for v in options("sc-wiring") if v.startswith("--wiring=")]
        self.assertEqual(chips, list(dict.fromkeys(c["name"] for c in described["chips"])))
        self.assertEqual(sorted(options("sc-format")), sorted(f["name"] for f in described["formats"]))
        # Each command shows the fields of the options it takes, offers the formats it writes
        # and names its own table.
        taking = {o["name"]: set(o["commands"]) for o in described["options"]}
        fields = {"segments": "--segments", "chars": "--chars", "range": "--range", "module": "--module",
                  "digits": "--digits", "wiring": "--wiring", "active-low": "--active-low", "glyphs": "--glyph",
                  "lower": "--lower-case"}
        operands = {"text": "TEXT", "pattern": "PATTERN", "code": "CODE", "frames": "FRAME..."}
        for command in described["commands"]:
            with self.subTest(command=command["name"]):
                self.choose("sc-command", command["name"])
                self.segcode_done()
                shown = set(self.driver.execute_script(
                    "return [...document.querySelectorAll('#segcode-form [data-field]')]"
                    ".filter((row) => !row.hidden).map((row) => row.dataset.field)"))
                # font takes a board only for its sketch: the field shows with that format; read
                # takes a wiring where it does not guess it, as it does as the page opens.
                sketch_only = ({"module"} if command["name"] == "font"
                               else {"wiring", "active-low", "module"} if command["name"] == "read" else set())
                for field, option in fields.items():
                    self.assertEqual(field in shown, command["name"] in taking[option] and field not in sketch_only,
                                     field)
                for field, operand in operands.items():
                    self.assertEqual(field in shown, command["operand"] == operand, field)
                enabled = self.driver.execute_script(
                    "return [...document.getElementById('sc-format').options].filter((o) => !o.disabled)"
                    ".map((o) => o.value)")
                self.assertEqual(sorted(enabled), sorted(command["formats"]))
                self.assertEqual(self.el("sc-name").get_attribute("placeholder"), command["table_name"] or "")
                if command["name"] == "font":
                    self.choose("sc-format", "arduino")
                    self.segcode_done()
                    self.assertFalse(self.driver.execute_script(
                        "return document.querySelector('#segcode-form [data-field=module]').hidden"))
                    self.choose("sc-format", "c")
                    self.segcode_done()

    def upload(self, element_id, path):
        if ENGINE == "chromium":
            self.el(element_id).send_keys(str(path))
        else:
            self.el(element_id).set_files([str(path)])

    def test_a_board_file_of_ones_own(self):
        described = json.loads(subprocess.run([str(SEGCODE), "describe"], capture_output=True, check=True).stdout)
        board = dict(next(b for b in described["boards"] if b["name"] == "TM1637-6"), name="MY-6")
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "my board.json")
            path.write_text(json.dumps(board, indent=1), encoding="utf-8")
            self.fill({"sc-text": "123456"})
            self.upload("sc-board-file", path)
            wait_until(lambda: "MY-6" in self.el("sc-board-note").get_property("textContent"), "the board loaded")
            self.segcode_done()
            args = json.loads(self.el("sc-commandline").get_attribute("data-args"))
            self.assertEqual(args, ["text", "123456", "--board-file", "my board.json", "--format", "c"])
            # The line shown runs as it is beside the file, for the program's own bytes.
            shown = self.el("sc-commandline").get_property("textContent")
            program = subprocess.run(["/bin/bash", "-c", f'segcode() {{ "{SEGCODE}" "$@"; }}; ' + shown], cwd=folder,
                                     capture_output=True, check=True)
            self.assertEqual(self.el("sc-output").get_property("textContent").encode("utf-8"), program.stdout)
            self.assertIn(b"module MY-6", program.stdout)
            # The board stays across a reload, from the address.
            wait_until(lambda: "board=" in self.driver.execute_script("return location.hash"), "the address")
            self.driver.execute_script("window.before = true; location.reload()")
            wait_until(self.reloaded, "the page reloaded and ready")
            self.segcode_done()
            self.assertEqual(json.loads(self.el("sc-commandline").get_attribute("data-args")), args)
            self.assertEqual(self.el("sc-output").get_property("textContent").encode("utf-8"), program.stdout)
            # A bad file says what segcode says, and the board chosen stays.
            path.write_text('{"name": "X",\n "segments": 7, "wiring": "TM9999"}', encoding="utf-8")
            self.upload("sc-board-file", path)
            wait_until(lambda: "line 2" in self.el("sc-board-note").get_property("textContent"), "the error")
            self.assertIn('"wiring" names no chip', self.el("sc-board-note").get_property("textContent"))
            self.assertEqual(json.loads(self.el("sc-commandline").get_attribute("data-args")), args)

    def test_download_is_named_from_shown_fields(self):
        self.fill({"sc-command": "table", "sc-name": "n" * 150})
        self.segcode_done()
        self.driver.execute_script(
            "HTMLAnchorElement.prototype.click = function () { window.savedName = this.download; };")
        self.el("sc-download").click()
        self.assertEqual(self.driver.execute_script("return window.savedName"), "n" * 98 + ".h")
        # A name left in its field while the format has none is not used.
        self.fill({"sc-format": "json"})
        self.segcode_done()
        self.el("sc-download").click()
        self.assertEqual(self.driver.execute_script("return window.savedName"), "segment_codes.json")

    def test_picture_is_described_in_the_pages_language(self):
        words = {"en": ('The display lit for "1.8"', "digit 1: b c point; digit 2: a b c d e f g"),
                 "ru": ("Индикатор, зажжённый для «1.8»", "разряд 1: b c точка; разряд 2: a b c d e f g")}
        self.fill({"sc-text": "1.8"})
        self.segcode_done()
        picture = self.el("sc-picture")
        self.assertEqual(picture.get_attribute("alt"), words[self.language][0])
        self.assertEqual(self.el(picture.get_attribute("aria-describedby")).get_property("textContent"),
                         words[self.language][1])
        self.fill({"sc-command": "table", "sc-chars": "-"})
        self.segcode_done()
        self.assertEqual(self.el("sc-picture-words").get_property("textContent"), "«-»: g")

    def test_picture_text_alternative_is_the_typed_text(self):
        self.fill({"sc-text": "&lt;&", "sc-glyphs": "&=a\nl=def\nt=defg\n;=b"})
        self.segcode_done()
        self.assertEqual(self.el("sc-picture").get_attribute("alt"), 'The display lit for "&lt;&"')



class FramesEditor(PageTest):
    """The page's display editor: frames clicked, typed or scrolled are segcode's frames."""
    language = "en"
    WORDS = {"en": {"digit": "Digit 1", "point": "h: point", "colon": "h: colon", "frame": "Frame 2 of 3",
                    "add": "Add a frame"},
             "ru": {"digit": "Разряд 1", "point": "h: точка", "colon": "h: двоеточие", "frame": "Кадр 2 из 3",
                    "add": "Добавить кадр"}}

    def setUp(self):
        super().setUp()
        self.choose("sc-command", "frames")
        self.segcode_done()

    def segments(self, digit=None):
        selector = "#fr-display .seg" if digit is None else f"#fr-display svg:nth-child({digit + 1}) .seg"
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def click(self, digit, name):
        for segment in self.segments(digit):
            if segment.get_attribute("aria-label").split(":")[0] == name:
                segment.click()
                return
        raise AssertionError(f"no segment {name} in digit {digit}")

    def a_then_g(self):
        """Two frames: segment a on the first digit, then g on the second, which is shown."""
        self.click(0, "a")
        self.el("fr-add").click()
        self.click(1, "g")

    def set_frame_time(self, text):
        self.type_into("fr-time", text)
        self.el("fr-time").send_keys(Keys.ENTER)

    def frame_list(self):
        return self.driver.execute_script("return [...document.getElementById('fr-list').options].map(o => o.text)")

    def args(self):
        self.segcode_done()
        return json.loads(self.el("sc-commandline").get_attribute("data-args"))

    def test_three_clicked_frames_are_segcodes_frames(self):
        self.click(0, "a")
        self.click(3, "h")
        self.el("fr-add").click()
        self.click(1, "g")
        self.el("fr-duplicate").click()
        self.click(1, "g")
        self.click(2, "b")
        self.assertEqual(self.frame_list(), ["a – – h", "– g – –", "– – b –"])
        self.assertEqual(self.args(), ["frames", "--patterns", "a,,,h", ",g,,", ",,b,", "--format", "c"])
        self.assert_programs_output()
        # As JSON, the frames segcode reads are those the list shows.
        self.choose("sc-format", "json")
        self.segcode_done()
        frames = json.loads(self.el("sc-output").get_property("textContent"))["frames"]
        self.assertEqual([f["segments"] for f in frames], [["a", "", "", "h"], ["", "g", "", ""], ["", "", "b", ""]])
        self.assert_programs_output()

    def test_a_boards_marks_are_lit_frame_by_frame(self):
        self.choose("sc-module", "HT1621-6")
        self.segcode_done()
        marks = self.driver.find_elements(By.CSS_SELECTOR, "#fr-marks input")
        self.assertFalse(self.el("fr-marks").get_property("hidden"))
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#fr-marks label')].map((label) => label.textContent.trim())"),
            ["battery 1", "battery 2", "battery 3"])
        self.click(0, "b")
        marks[1].click()
        self.el("fr-add").click()
        marks[0].click()
        marks[2].click()
        self.assertEqual(self.frame_list(), ["b – – – – – + battery 2", "– – – – – – + battery 1 + battery 3"])
        self.assertEqual(self.args(), ["frames", "--patterns", "b,,,,,,battery 2", ",,,,,,battery 1,battery 3",
                                       "--module", "HT1621-6", "--format", "c"])
        self.assert_programs_output()
        # The marks stay with their frames across a reload, from the address.
        wait_until(lambda: "-" in self.driver.execute_script("return location.hash"), "the address")
        self.driver.execute_script("window.before = true; location.reload()")
        wait_until(self.reloaded, "the page reloaded and ready")
        self.segcode_done()
        self.assertEqual(self.frame_list(), ["b – – – – – + battery 2", "– – – – – – + battery 1 + battery 3"])
        shown = lambda: [m.get_property("checked") for m in self.driver.find_elements(By.CSS_SELECTOR, "#fr-marks input")]
        self.assertEqual(shown(), [False, True, False])  # the first frame's
        self.el("fr-list").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(shown(), [True, False, True])
        # A colon of the board's own is one of them.
        self.choose("sc-module", "HT16K33-4")
        self.segcode_done()
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#fr-marks label')].map((label) => label.textContent.trim())"),
            ["colon"])
        self.driver.find_elements(By.CSS_SELECTOR, "#fr-marks input")[0].click()
        self.assertEqual(self.args()[:4], ["frames", "--patterns", "b,,,", ",,,,colon"])  # the second frame's
        # A board whose colon is a digit's point, and without marks, shows none.
        self.choose("sc-module", "TM1637-4")
        self.segcode_done()
        self.assertTrue(self.el("fr-marks").get_property("hidden"))

    def test_frames_by_keyboard(self):
        self.el("sc-digits").click()
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.driver.execute_script("return document.activeElement.getAttribute('aria-label')"), "a")
        keys = self.driver.switch_to.active_element.send_keys
        keys(Keys.SPACE)
        keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "fr-list")
        self.driver.switch_to.active_element.send_keys(Keys.INSERT)
        self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.driver.execute_script("return document.activeElement.getAttribute('aria-label')"), "c",
                         "Tab comes back to the segment last used")
        self.driver.switch_to.active_element.send_keys(Keys.END)
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        # Page Up shows the frame before, the focus staying on the segment.
        self.driver.switch_to.active_element.send_keys(Keys.PAGE_UP)
        self.assertEqual(self.el("fr-display").get_attribute("aria-label").split()[1], "1")
        self.driver.execute_script("const l = document.getElementById('fr-list'); l.focus(); l.selectedIndex = 1;"
                                   "l.dispatchEvent(new Event('change'))")
        self.driver.switch_to.active_element.send_keys(Keys.ALT, Keys.ARROW_UP)
        self.assertEqual(self.frame_list(), ["– – – h", "ac – – –"])
        self.driver.switch_to.active_element.send_keys(Keys.DELETE)
        self.assertEqual(self.frame_list(), ["ac – – –"])
        self.assertEqual(self.args(), ["frames", "--patterns", "ac,,,", "--format", "c"])

    def test_edits_at_the_edges_lose_nothing(self):
        # Each edit at an edge of the frames, and then a click that must still land.
        self.click(0, "a")
        self.el("fr-delete").click()  # the only frame: a dark one is left to draw on
        self.assertEqual(self.frame_list(), ["– – – –"])
        self.click(0, "b")
        self.assertEqual(self.frame_list(), ["b – – –"])
        # A scrolled text follows the frame drawn, never replaces it.
        self.type_into("fr-scroll-text", "1")
        self.el("fr-scroll").click()
        wait_until(lambda: len(self.frame_list()) == 7, "the scrolled frames")
        self.assertEqual(self.frame_list()[:2], ["b – – –", "– – – –"])
        # Alt+↓ on the last frame, and ← on the first segment, move nothing and break nothing.
        self.driver.execute_script("const l = document.getElementById('fr-list'); l.focus(); l.selectedIndex = 6;"
                                   "l.dispatchEvent(new Event('change'))")
        self.driver.switch_to.active_element.send_keys(Keys.ALT, Keys.ARROW_DOWN)
        self.driver.execute_script("document.querySelector('#fr-display .seg').focus()")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.driver.execute_script("return document.activeElement.getAttribute('aria-label')"),
                         self.WORDS[self.language]["point"], "← on the first segment goes to the last")
        self.click(1, "c")
        self.assertEqual(len(self.frame_list()), 7)
        self.assertEqual(self.frame_list()[6], "– c – –")
        # A scroll that would take the editor past segcode's 10,000 frames adds none, and says so.
        self.driver.execute_script(
            "const t = document.getElementById('fr-scroll-text'); t.value = arguments[0];"
            "t.dispatchEvent(new Event('input', {bubbles: true}))", "8" * 9994)  # 9,999 frames
        self.el("fr-scroll").click()
        wait_until(lambda: "10" in self.el("fr-status").get_property("textContent"), "the limit told")
        self.assertEqual(self.el("fr-status").get_property("textContent"),
                         {"en": "At most 10,000 frames: that is what segcode takes.",
                          "ru": "Не больше 10\u00a0000 кадров: столько берёт segcode."}[self.language])
        self.assertEqual(len(self.frame_list()), 7)

    def test_a_link_cut_short_keeps_its_whole_frames(self):
        cases = [  # (the frames in the link, the frames listed, the words)
            ("1.2.3.4_5.6.7.8_9.a", ["a b ab c", "ac bc abc d"],
             "The link was cut short: 2 whole frames read from its start."),
            ("1.2.3.4_", ["a b ab c"], "The link was cut short: 1 whole frames read from its start."),
            # Not a cut: a frame before the last does not fit the display.
            ("1.2_5.6.7.8", None, "Not read from the page's address: 'frames'."),
        ]
        for frames, listed, words in cases:
            with self.subTest(frames):
                self.open_page(PAGE.as_uri() + "#command=frames&frames=" + frames)
                self.segcode_done()
                self.assertEqual(self.el("sc-address").get_property("textContent"), words)
                if listed:
                    self.assertEqual(self.frame_list(), listed)

    def test_a_frame_shown_by_a_key_or_a_pause_is_announced(self):
        self.el("fr-add").click()
        self.el("fr-add").click()
        self.segments(0)[0].click()
        live = lambda: self.el("fr-live").get_property("textContent")
        self.assertEqual(self.el("fr-live").get_attribute("aria-live"), "polite")
        self.driver.switch_to.active_element.send_keys(Keys.PAGE_UP)
        self.assertEqual(live(), "Frame 2 of 3")
        # Playing says nothing frame by frame; where it stops is said.
        self.el("fr-play").click()
        wait_until(lambda: self.el("fr-caption").get_property("textContent") != "Frame 2 of 3", "a frame played")
        self.assertEqual(live(), "Frame 2 of 3")
        self.el("fr-play").click()
        self.assertEqual(live(), self.el("fr-caption").get_property("textContent"))

    def test_every_edit_undone_and_redone(self):
        self.click(0, "a")
        self.el("fr-add").click()
        self.click(1, "g")
        self.el("fr-duplicate").click()
        self.el("fr-earlier").click()
        self.assertEqual(self.frame_list(), ["a – – –", "– g – –", "– g – –"])
        edits = [["a – – –", "– g – –", "– g – –"], ["a – – –", "– g – –", "– g – –"], ["a – – –", "– g – –"],
                 ["a – – –", "– – – –"], ["a – – –"], ["– – – –"]]
        # Back edit by edit, by the button and by Ctrl+Z, to the lone dark frame; the button then
        # disabled.
        for k, listed in enumerate(edits[1:], start=1):
            if k % 2:
                self.el("fr-undo").click()
            else:
                self.el("fr-list").send_keys(Keys.CONTROL, "z")
            self.assertEqual(self.frame_list(), listed, f"undo {k}")
        self.assertTrue(self.el("fr-undo").get_property("disabled"))
        # And forward again, with Ctrl+Y and Ctrl+Shift+Z.
        for k, listed in enumerate(reversed(edits[:-1]), start=1):
            self.el("fr-list").send_keys(Keys.CONTROL, "y" if k % 2 else Keys.SHIFT + "z")
            self.assertEqual(self.frame_list(), listed, f"redo {k}")
        self.assertTrue(self.el("fr-redo").get_property("disabled"))
        # Clearing every frame is one edit, undone as one.
        self.el("fr-clear").click()
        self.assertEqual(self.frame_list(), ["– – – –"])
        self.el("fr-undo").click()
        self.assertEqual(self.frame_list(), ["a – – –", "– g – –", "– g – –"])
        self.assertEqual(self.args()[:5], ["frames", "--patterns", "a,,,", ",g,,", ",g,,"])

    def test_a_letter_typed_in_the_display_is_its_segment(self):
        self.segments(1)[0].click()  # digit 2's a, focused
        self.driver.switch_to.active_element.send_keys("g")
        self.assertEqual(self.frame_list(), ["– ag – –"])
        self.assertEqual(self.driver.execute_script("return document.activeElement.getAttribute('aria-label')"), "g")
        self.assertEqual(self.lit(), "", "the window's segment g stays dark")

    def test_the_focus_stays_on_a_control(self):
        # Enter in the scrolling text makes its frames, as its button does.
        self.type_into("fr-scroll-text", "HI")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        wait_until(lambda: len(self.frame_list()) == 2 + 4 + 1, "the scrolled frames")
        # «Later» on the next-to-last frame disables itself: the focus goes to «Earlier».
        self.driver.execute_script("const l = document.getElementById('fr-list'); l.selectedIndex = 5;"
                                   "l.dispatchEvent(new Event('change'))")
        self.el("fr-later").click()
        self.assertEqual(self.focused_id(), "fr-earlier")
        # And back to the first place: «Earlier» disables itself, the focus goes to «Later».
        for _ in range(6):
            self.el("fr-earlier").click()
        self.assertEqual(self.focused_id(), "fr-later")
        self.assertEqual(self.el("fr-list").get_property("selectedIndex"), 0)

    def tap(self, element, x=0, y=0):
        """A finger's touch at (x, y) from the element's centre."""
        if ENGINE == "firefox":
            origin = {"type": "element", "element": {"sharedId": element.shared_id}}
            self.driver.perform([{"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
                                  "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": origin},
                                              {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])
            return
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(element, x, y).pointer_down().pointer_up()
        actions.perform()

    def test_segments_answer_a_finger(self):
        self.tap(self.segments(0)[0])
        # Just beside a bar is still the bar: they are thin for a finger.
        bottom = self.segments(1)[3]
        # 2 pixels under the bar's drawn edge, from the centre of the element's box (which
        # engines measure with or without its invisible edge).
        below = self.driver.execute_script(
            "const e = arguments[0]; e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();"
            "const b = e.getBBox(), m = e.getScreenCTM();"
            "return (b.y + b.height) * m.d + m.f + 2 - (r.top + r.height / 2)", bottom)
        self.tap(bottom, 0, round(below))
        self.assertEqual(self.args(), ["frames", "--patterns", "a,d,,", "--format", "c"])

    def test_segments_are_named_check_boxes(self):
        words = self.WORDS[self.language]
        self.assertEqual(self.el("fr-add").get_property("textContent"), words["add"])
        self.fill_board("TM1637-4")
        digit = self.driver.find_element(By.CSS_SELECTOR, "#fr-display svg")
        self.assertEqual((digit.get_attribute("role"), digit.get_attribute("aria-label")), ("group", words["digit"]))
        labels = [[s.get_attribute("aria-label") for s in self.segments(k)] for k in range(4)]
        self.assertEqual(labels[0], list("abcdefg") + [words["point"]])
        self.assertEqual(labels[1][-1], words["colon"], "the board's colon is digit 2's point")
        self.click(1, "h")
        states = [(s.get_attribute("role"), s.get_attribute("aria-checked")) for s in self.segments(1)]
        self.assertEqual(states, [("checkbox", "false")] * 7 + [("checkbox", "true")])
        # Tab reaches the display once: one segment is in the Tab order.
        self.assertEqual([s.get_attribute("tabindex") for s in self.segments()].count("0"), 1)
        self.el("fr-add").click()
        self.el("fr-add").click()
        self.driver.execute_script("const l = document.getElementById('fr-list'); l.selectedIndex = 1;"
                                   "l.dispatchEvent(new Event('change'))")
        self.assertEqual(self.el("fr-display").get_attribute("aria-label"), words["frame"])
        self.assertEqual(self.el("fr-caption").get_property("textContent"), words["frame"])
        if AXE:
            self.driver.execute_script(AXE.read_text(encoding="utf-8"))
            result = self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "axe.run(document.getElementById('segcode')).then(r => done(r.violations.map(v => v.id + ': ' +"
                " v.nodes.map(n => n.target.join(' ')).join(', '))), e => done(['axe failed: ' + e]));")
            self.assertEqual(result, [])

    def fill_board(self, board):
        self.choose("sc-module", board)
        self.segcode_done()

    def test_kinds_and_boards_draw_their_digits(self):
        for fields, digits, per_digit in [({}, 4, 8), ({"sc-digits": "6"}, 6, 8),
                                           ({"sc-segments": "14"}, 4, 15), ({"sc-segments": "16", "sc-digits": "2"}, 2, 17),
                                           ({"sc-module": "HT16K33-14-4"}, 4, 15), ({"sc-module": "MAX7219-8"}, 8, 8)]:
            with self.subTest(fields):
                self.open_page()
                self.choose("sc-command", "frames")
                for field, wanted in fields.items():
                    if field == "sc-digits":
                        self.el(field).send_keys(wanted)
                    else:
                        self.choose(field, wanted)
                self.segcode_done()
                counts = self.driver.execute_script(
                    "return [...document.querySelectorAll('#fr-display svg')].map(d => d.querySelectorAll('.seg').length)")
                self.assertEqual(counts, [per_digit] * digits)
                self.click(digits - 1, "a1" if per_digit == 17 else "a")
                self.assert_programs_output()

    def test_narrowing_the_display_loses_no_frame(self):
        self.type_into("sc-digits", "6")
        self.click(5, "b")
        self.type_into("sc-digits", "2")
        self.assertEqual(self.args(), ["frames", "--patterns", ",", "--digits", "2", "--format", "c"])
        self.type_into("sc-digits", "6")
        self.assertEqual(self.args(), ["frames", "--patterns", ",,,,,b", "--digits", "6", "--format", "c"])
        # Each kind keeps its own frames.
        self.choose("sc-segments", "14")
        self.click(0, "m")
        self.choose("sc-segments", "")
        self.assertEqual(self.args()[2], ",,,,,b")

    def test_scrolled_text_is_segcodes_scroll(self):
        self.fill_board("TM1637-4")
        self.type_into("fr-scroll-text", "HI.")
        self.el("fr-scroll").click()
        wait_until(lambda: len(self.frame_list()) == 7, "the scrolled frames")
        args = self.args()
        self.assertEqual(args[:2], ["frames", "--patterns"])
        json_of = lambda a: json.loads(subprocess.run([str(SEGCODE)] + a + ["--format", "json"], capture_output=True,
                                                      check=True).stdout)["frames"]
        scrolled = json_of(["frames", "--scroll", "HI.", "--module", "TM1637-4"])
        clicked = json_of(args[:args.index("--format")])
        self.assertEqual([f["codes"] for f in clicked], [f["codes"] for f in scrolled])
        # A text segcode cannot show is its message, and no frame is added.
        self.type_into("fr-scroll-text", "\u00a7")
        self.el("fr-scroll").click()
        wait_until(lambda: "segcode:" in self.el("fr-status").get_property("textContent"), "segcode's message")
        self.assertEqual(len(self.frame_list()), 7)

    def test_state_is_kept_in_the_address(self):
        self.choose("sc-segments", "14")
        self.click(0, "g1")
        self.el("fr-add").click()
        self.click(3, "m")
        self.type_into("sc-frame-ms", "250")
        self.el("sc-active-low").click()  # a check box is kept as ticked, not as its value
        args = self.args()
        self.assertIn("--active-low", args)
        wait_until(lambda: "frames=" in self.driver.execute_script("return location.hash")
                   and "250" in self.driver.execute_script("return location.hash"), "the address")
        address = self.driver.execute_script("return location.href")
        # A reload, and the link opened afresh, give the same animation and command.
        for how in ("reload", "link"):
            with self.subTest(how):
                if how == "reload":
                    self.driver.execute_script("window.before = true; location.reload()")
                else:
                    self.driver.get("about:blank")
                    self.driver.get(address)
                wait_until(self.reloaded, "the page reloaded and ready")
                self.assertEqual(self.args(), args)
                self.assertEqual(self.value("sc-command"), "frames")
                self.assertEqual(len(self.frame_list()), 2)
        # A link that does not fit the page says so, and what it could read is used.
        self.open_page(PAGE.as_uri() + "#command=frames&format=nonsense&frames=zzzzzz")
        self.assertIn("'format', 'frames'", self.el("sc-address").get_property("textContent"))
        # A name a link makes up is quoted, its invisible characters shown, no "$&" expanded.
        self.open_page(PAGE.as_uri() + "#command=text&" + urllib.parse.quote("\u202eevil$&") + "=1&text=" +
                        urllib.parse.quote("$'$'"))
        self.segcode_done()
        self.assertIn("'\\u202Eevil$&'", self.el("sc-address").get_property("textContent"))
        self.assertEqual(self.el("sc-picture").get_attribute("alt"), 'The display lit for "$\'$\'"')
        self.open_page(PAGE.as_uri() + "#command=frames&format=nonsense&frames=zzzzzz")
        self.assertEqual(self.args(), ["frames", "--patterns", ",,,", "--format", "c"])

    def test_long_animation_goes_through_a_frames_file(self):
        # 1,000 frames of eight digits, from a link: too long for a command line.
        masks = [".".join(base36(1 << ((f + d) % 8)) for d in range(8)) for f in range(1000)]
        self.open_page(PAGE.as_uri() + "#command=frames&digits=8&frames=" + "_".join(masks))
        self.segcode_done()
        self.assertEqual(len(self.frame_list()), 1000)
        shown = self.el("sc-commandline").get_property("textContent")
        self.assertEqual(shown, "segcode frames --patterns --frames-file - --digits 8 --format c < animation.txt")
        self.assertFalse(self.el("sc-input-note").get_property("hidden"))
        lines = [",".join("abcdefgh"[(f + d) % 8] for d in range(8)) for f in range(1000)]
        self.assert_programs_output("\n".join(lines) + "\n")
        # The file offered is that file.
        self.driver.execute_script(
            "window.saved = null; URL.createObjectURL = (blob) => { blob.text().then(t => window.saved = t);"
            " return 'blob:x'; }; HTMLAnchorElement.prototype.click = function () { window.savedName = this.download; };")
        self.el("sc-download-input").click()
        self.assertEqual(wait_until(lambda: self.driver.execute_script("return window.saved"), "the file"),
                         "\n".join(lines) + "\n")
        self.assertEqual(self.driver.execute_script("return window.savedName"), "animation.txt")

    def test_address_past_its_limit_says_so(self):
        masks = [".".join(base36((1 << 17) - 1) for d in range(4)) for f in range(5000)]
        self.open_page(PAGE.as_uri() + "#command=frames&segments=16&frames=" + "_".join(masks))
        self.assertEqual(len(self.frame_list()), 5000)
        self.el("fr-add").click()
        wait_until(lambda: re.search(r"65\D?536", self.el("sc-address").get_property("textContent")), "the message")
        # Cleared, the work fits the address again, and the message goes.
        self.el("fr-clear").click()
        wait_until(lambda: self.el("sc-address").get_property("textContent") == "", "the message gone")

    def test_play_and_pause(self):
        self.click(0, "a")
        self.el("fr-add").click()
        self.click(0, "b")
        self.type_into("sc-frame-ms", "20")
        self.el("fr-play").click()
        self.assertEqual(self.el("fr-play").get_attribute("aria-pressed"), "true")
        seen = set()
        wait_until(lambda: seen.add(self.el("fr-display").get_attribute("aria-label").split()[1]) or len(seen) == 2,
                   "both frames in turn")
        self.el("fr-play").click()
        self.assertEqual(self.el("fr-play").get_attribute("aria-pressed"), "false")

    def test_a_frame_holds_for_its_own_time(self):
        # A frame's own time goes with it: the list, segcode's frames file, the output, undo and
        # redo, the address, playing, and the frames file saved and read back.
        self.a_then_g()
        self.set_frame_time("500")
        ms = {"en": "ms", "ru": "мс"}[self.language]
        self.assertEqual(self.frame_list(), ["a – – –", f"– g – – — 500 {ms}"])
        self.segcode_done()
        self.assertEqual(self.el("sc-commandline").get_property("textContent"),
                         "segcode frames --patterns --frames-file - --format c < animation.txt")
        self.assert_programs_output("a,,,\n,g,,\t500\n")
        self.assertIn("animation_frame_times[2] = {\n    100, 500,\n};",
                      self.el("sc-output").get_property("textContent"))
        self.el("fr-undo").click()
        self.assertEqual(self.frame_list(), ["a – – –", "– g – –"])
        self.assertEqual(self.args(), ["frames", "--patterns", "a,,,", ",g,,", "--format", "c"])
        self.assertEqual(self.value("fr-time"), "")
        self.el("fr-redo").click()
        self.assertEqual(self.value("fr-time"), "500")
        # A time segcode does not take is written as typed, and segcode says why.
        self.set_frame_time("0")
        # The same command line reads another file: the answer is waited for by its words.
        wait_until(lambda: "frame 2: the time after its tab is milliseconds from 1 to 32767, not '0'" in
                   self.el("sc-output").get_property("textContent"), "segcode's refusal")
        self.el("fr-undo").click()
        wait_until(lambda: self.el("sc-output").get_attribute("data-status") == "0", "segcode's frames")
        # Kept in the address (500 is "dw" in base 36).
        wait_until(lambda: "frames=1..._.1s..*dw" in urllib.parse.unquote(
            self.driver.execute_script("return location.hash")), "the address")
        self.driver.execute_script("window.before = true; location.reload()")
        wait_until(self.reloaded, "the page reloaded and ready")
        self.assertEqual(self.frame_list(), ["a – – –", f"– g – – — 500 {ms}"])
        # Playing holds each frame for its time: the player's timers, seen as it sets them (and
        # run at once). Nothing else sets a timer while the page plays.
        self.driver.execute_script(
            "window.held = []; const set = window.setTimeout;"
            "window.setTimeout = (f, ms, ...rest) => {"
            " window.held.push([document.getElementById('fr-caption').textContent, ms]);"
            " return set(f, 0, ...rest); };")
        self.el("fr-play").click()
        wait_until(lambda: len(self.driver.execute_script("return window.held")) >= 4, "four frames played")
        self.el("fr-play").click()
        frame = {"en": "Frame %d of 2", "ru": "Кадр %d из 2"}[self.language]
        held = self.driver.execute_script("return window.held")[:4]
        first = 0 if held[0][0] == frame % 1 else 1
        self.assertEqual(held, [[frame % (1 + (first + k) % 2), [100, 500][(first + k) % 2]] for k in range(4)])
        # The frames file saved has the time; read into a cleared editor, the frame keeps it.
        self.driver.execute_script(
            "window.saved = null; URL.createObjectURL = (blob) => { blob.text().then(t => window.saved = t);"
            " return 'blob:x'; }; HTMLAnchorElement.prototype.click = function () {};")
        self.el("fr-download").click()
        saved = wait_until(lambda: self.driver.execute_script("return window.saved"), "the frames file")
        self.assertEqual(saved, "a,,,\n,g,,\t500\n")
        self.el("fr-clear").click()
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "frames.txt")
            path.write_text(saved, encoding="utf-8")
            if ENGINE == "chromium":
                self.el("fr-file").send_keys(str(path))
            else:
                self.el("fr-file").set_files([str(path)])
            wait_until(lambda: len(self.frame_list()) == 2, "the file's frames")
        self.assertEqual(self.frame_list(), ["a – – –", f"– g – – — 500 {ms}"])
        # A frame moved or deleted takes its time with it.
        self.el("fr-later").click()
        self.assertEqual(self.frame_list(), [f"– g – – — 500 {ms}", "a – – –"])
        self.driver.find_element(By.CSS_SELECTOR, "#fr-strip button[data-frame='0']").click()
        self.el("fr-delete").click()
        self.assertEqual(self.frame_list(), ["a – – –"])
        self.el("fr-undo").click()
        self.el("fr-undo").click()
        self.assertEqual(self.frame_list(), ["a – – –", f"– g – – — 500 {ms}"])

    def test_a_time_typed_while_playing_is_the_frame_it_was_typed_for(self):
        # The player moves on while a frame's time is typed: the time goes to the frame it was
        # typed for, and a field left untyped follows the frames. The player's timers are held
        # and run one at a time, so the frames change exactly between the keys.
        self.a_then_g()
        self.set_frame_time("1234")
        self.driver.find_element(By.CSS_SELECTOR, "#fr-strip button[data-frame='0']").click()
        self.set_frame_time("4321")
        self.driver.execute_script(
            "window.pending = []; const set = window.setTimeout;"
            "window.setTimeout = (f, ms, ...rest) => {"
            " if (![700, 1234, 4321].includes(ms)) return set(f, ms, ...rest);"
            " window.pending.push(() => f(...rest)); return set(() => {}, 2147483647); };")
        frame = {"en": "Frame %d of 2", "ru": "Кадр %d из 2"}[self.language]
        step = "window.pending.shift()(); return document.getElementById('fr-caption').textContent"
        self.el("fr-play").click()
        self.type_into("fr-time", "700")
        self.assertEqual(self.driver.execute_script(step), frame % 2)
        self.assertEqual(self.value("fr-time"), "700")  # what is being typed stays
        self.el("fr-time").send_keys(Keys.ENTER)
        self.el("fr-play").click()
        ms = {"en": "ms", "ru": "мс"}[self.language]
        self.assertEqual(self.frame_list(), [f"a – – – — 700 {ms}", f"– g – – — 1234 {ms}"])
        # Focused but not typed in, the field shows the time of the frame shown, and Enter
        # there changes nothing.
        self.driver.execute_script("window.pending = []")  # the paused player's last timer
        self.el("fr-play").click()
        self.el("fr-time").click()
        self.assertEqual(self.driver.execute_script(step), frame % 2)
        self.assertEqual(self.value("fr-time"), "1234")
        self.el("fr-time").send_keys(Keys.ENTER)
        self.el("fr-play").click()
        self.assertEqual(self.frame_list(), [f"a – – – — 700 {ms}", f"– g – – — 1234 {ms}"])

    def strip(self):
        """The strip's pictures: each frame's number (from 0), whether it is the one shown, and
        each digit's lit segments by their paths (a segment's, or the colon's dots)."""
        return json.loads(self.driver.execute_script(  # as JSON: deeper than a driver's answers go
            "return JSON.stringify([...document.querySelectorAll('#fr-strip button')].map(b => [Number(b.dataset.frame),"
            " b.classList.contains('current'), [...b.querySelectorAll('svg > g')].map(g =>"
            " [...g.querySelectorAll('.lit')].map(e => e.getAttribute('d') || 'circle'))]))"))

    def editor_paths(self, digit, names):
        """The paths of the editor's segments of `digit` so named, as the strip draws them lit."""
        return [segment.get_attribute("d") or (segment.find_elements(By.CSS_SELECTOR, "path") or [None])[0]
                and segment.find_elements(By.CSS_SELECTOR, "path")[0].get_attribute("d") or "circle"
                for segment in self.segments(digit) if segment.get_attribute("aria-label").split(":")[0] in names]

    def test_each_frame_drawn_in_the_strip(self):
        # Each frame drawn small beside the list, lit as the frame is, the one shown marked; a
        # picture clicked shows its frame.
        self.click(0, "a")
        self.el("fr-add").click()
        self.click(1, "g")
        self.click(3, "h")
        self.el("fr-add").click()
        a, g, point = self.editor_paths(0, "a"), self.editor_paths(1, "g"), self.editor_paths(3, "h")
        self.assertEqual(self.strip(), [[0, False, [a, [], [], []]], [1, False, [[], g, [], point]],
                                        [2, True, [[], [], [], []]]])
        self.driver.find_element(By.CSS_SELECTOR, "#fr-strip button[data-frame='1']").click()
        self.assertEqual(self.el("fr-caption").get_property("textContent"), self.WORDS[self.language]["frame"])
        self.assertEqual([p[1] for p in self.strip()], [False, True, False])
        # A board's colon is drawn as the editor draws it.
        self.choose("sc-module", "TM1637-4")
        self.segcode_done()
        self.el("fr-clear").click()
        self.click(1, "h")
        self.assertEqual(self.strip(), [[0, True, [[], self.editor_paths(1, "h"), [], []]]])
        # A long animation: the frames around the one shown, as many as the strip's width takes.
        masks = [".".join(base36(1 << ((f + d) % 8)) for d in range(8)) for f in range(1000)]
        self.open_page(PAGE.as_uri() + "#command=frames&digits=8&frames=" + "_".join(masks))
        for shown in (0, 499, 999):
            with self.subTest(frame=shown):
                self.driver.execute_script("const list = document.getElementById('fr-list');"
                                           "list.selectedIndex = arguments[0];"
                                           "list.dispatchEvent(new Event('change'))", shown)
                pictures = self.strip()
                numbers = [p[0] for p in pictures]
                self.assertIn(shown, numbers)
                self.assertEqual(numbers, list(range(numbers[0], numbers[0] + len(numbers))))
                self.assertEqual([p[0] for p in pictures if p[1]], [shown])
                self.assertTrue(1 < len(pictures) < 1000, len(pictures))
                within = self.driver.execute_script(
                    "const strip = document.getElementById('fr-strip').getBoundingClientRect();"
                    "return [...document.querySelectorAll('#fr-strip button')]"
                    ".every(b => b.getBoundingClientRect().right <= strip.right + 0.5)")
                self.assertTrue(within, "a picture past the strip's edge")

    def test_frames_file_read_back(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "frames.txt")
            path.write_text("a,b,c\nabcdefg,,h\n", encoding="utf-8")
            if ENGINE == "chromium":
                self.el("fr-file").send_keys(str(path))
            else:
                self.el("fr-file").set_files([str(path)])
            wait_until(lambda: len(self.frame_list()) == 2, "the file's frames")
        self.assertEqual(self.value("sc-digits"), "3")
        self.assertEqual(self.args(), ["frames", "--patterns", "a,b,c", "abcdefg,,h", "--digits", "3", "--format", "c"])

    def test_drawn_glyph_is_written_into_the_glyph_field(self):
        self.choose("sc-command", "text")
        self.el("gl-draw").click()
        self.assertEqual(self.el("gl-draw").get_attribute("aria-expanded"), "true")
        glyph = self.driver.find_elements(By.CSS_SELECTOR, "#gl-display .seg")
        self.assertEqual(len(glyph), 7, "a glyph has no point")
        for k in (0, 1, 2):
            glyph[k].click()
        self.type_into("gl-char", "Q")
        self.el("gl-add").click()
        glyph[2].click()
        self.el("gl-add").click()
        self.assertEqual(self.value("sc-glyphs"), "Q=ab")
        self.segcode_done()
        self.assertIn("Q=ab", self.args(), "the glyph drawn is on the command line at once")
        # A character outside the Basic Multilingual Plane is one character, as segcode reads it.
        self.driver.execute_script("const c = document.getElementById('gl-char'); c.value = '\U0001F600';"
                                   "c.dispatchEvent(new Event('input', {bubbles: true}))")
        self.el("gl-add").click()
        self.assertEqual(self.value("sc-glyphs"), "Q=ab\n\U0001F600=ab")
        self.type_into("sc-text", "Q")
        self.assertEqual(self.args()[:6], ["text", "Q", "--glyph", "Q=ab", "--glyph", "\U0001F600=ab"])


class FramesEditorInRussian(FramesEditor):
    language = "ru"


only_these_tests(FramesEditorInRussian, "test_segments_are_named_check_boxes", "test_frames_by_keyboard",
                 "test_segments_answer_a_finger", "test_a_frame_holds_for_its_own_time")


class FramesEditorOnAPhone(PageTest):
    language = "en"
    # Each segment's target as drawn: its thin side with the invisible edge around it, in CSS
    # pixels, and whether its middle is its own (no neighbour's edge covers it).
    TARGETS = """
        return [...document.querySelectorAll('#fr-display .seg')].map(seg => {
            const box = seg.getBBox(), r = seg.getBoundingClientRect();
            const across = (Math.min(box.width, box.height) + parseFloat(getComputedStyle(seg).strokeWidth)) *
                seg.getScreenCTM().a;
            const round = seg.localName === 'circle' || seg.classList.contains('colon');
            const middle = document.elementFromPoint(r.x + r.width / 2, round ? r.y + r.width / 2 : r.y + r.height / 2);
            return [seg.getAttribute('aria-label') + ' of digit ' + (Number(seg.dataset.digit) + 1),
                    Math.round(across * 10) / 10, seg.contains(middle)];
        });"""

    def test_a_board_stands_in_one_row_and_every_segment_takes_a_finger(self):
        # name: window width, the form's fields -> rows of digits
        cases = {"TM1637-4 on a 390 px phone": (390, {"module": "TM1637-4"}, 1),
                 "TM1637-4 on a 320 px phone": (320, {"module": "TM1637-4"}, 1),
                 "eight digits on a phone take two rows": (320, {"digits": "8"}, 2),
                 "MAX7219-8 on a 390 px phone": (390, {"module": "MAX7219-8"}, 2),
                 "eight digits on a desktop": (1100, {"digits": "8"}, 1)}
        try:
            for name, (width, fields, rows) in cases.items():
                with self.subTest(name):
                    self.driver.set_window_size(width, 800)
                    wait_until(lambda: width - 40 <= self.driver.execute_script(
                        "return document.documentElement.clientWidth") <= width, "the window's width")
                    self.open_page(PAGE.as_uri() + "#command=frames&" + urllib.parse.urlencode(fields))
                    self.segcode_done()
                    self.driver.execute_script("document.getElementById('fr-display').scrollIntoView()")
                    layout = self.driver.execute_script(
                        "return [document.documentElement.scrollWidth <= document.documentElement.clientWidth,"
                        " new Set([...document.querySelectorAll('#fr-display svg')]"
                        ".map(d => Math.round(d.getBoundingClientRect().top))).size]")
                    self.assertEqual(layout, [True, rows])
                    small = [t for t in self.driver.execute_script(self.TARGETS) if t[1] < 23.9 or not t[2]]
                    self.assertEqual(small, [])
        finally:
            self.driver.set_window_size(1100, 900)

    def test_the_colon_is_drawn_where_segcodes_picture_draws_it(self):
        # TM1637-4's colon is digit 2's point: two dots between digits 2 and 3, as in the picture.
        self.open_page(PAGE.as_uri() + "#command=frames&module=TM1637-4")
        self.segcode_done()
        drawn = self.driver.execute_script(
            "const digits = [...document.querySelectorAll('#fr-display svg')];"
            "const colon = digits[1].querySelector('.seg:last-child'), r = colon.getBoundingClientRect();"
            "return [colon.getAttribute('aria-label'), colon.localName, colon.querySelector('path').getAttribute('d'),"
            " r.left > digits[1].querySelector('.seg').getBoundingClientRect().right,"
            " r.right < digits[2].getBoundingClientRect().left + 1,"
            " digits.map(d => d.querySelector('.seg:last-child').localName)]")
        picture = subprocess.run([str(SEGCODE), "text", "12:34", "--module", "TM1637-4", "--format", "svg"],
                                 capture_output=True, check=True, text=True).stdout
        self.assertEqual(drawn[:3], ["h: colon", "g", re.search(r'<path id="colon" d="([^"]+)"', picture)[1]])
        self.assertEqual(drawn[3:], [True, True, ["circle", "g", "circle", "circle"]])


class SegcodeInRussian(SegcodeOnThePage):
    language = "ru"


only_these_tests(SegcodeInRussian, "test_picture_is_described_in_the_pages_language")


class AnimatedPicture(stopped_browser.RestartsAStoppedBrowser):
    """segcode's animated picture in the browser itself: each frame in turn, and still frames
    side by side where the reader asks for reduced motion."""

    FRAMES = 5  # HI scrolled across two digits, blank to blank
    # name: the frames' arguments, each frame's time
    PICTURES = {"scroll": (["--scroll", "HI", "--digits", "2", "--frame-ms", "100"], [100] * FRAMES),
                "held": (["--patterns", "a\t300", "b", "c\t20", "d\t300", "--frame-ms", "100"], [300, 100, 20, 300])}

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for name, (args, _) in cls.PICTURES.items():
            pathlib.Path(cls.folder.name, name + ".svg").write_bytes(subprocess.run(
                [str(SEGCODE), "frames", *args, "--format", "svg"], capture_output=True, check=True).stdout)
        cls.path = pathlib.Path(cls.folder.name, "scroll.svg")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def open(self, driver, name="scroll"):
        self.addCleanup(driver.quit)
        count = len(self.PICTURES[name][1])
        driver.get(pathlib.Path(self.folder.name, name + ".svg").as_uri())
        wait_until(lambda: driver.execute_script("return document.querySelectorAll('.frame').length") == count,
                   "the picture")

    def test_each_frame_in_turn(self):
        # Each frame alone at the first and the last millisecond of its time, and in its middle.
        driver = start_browser("en")
        self.addCleanup(driver.quit)
        for name, (_, times) in self.PICTURES.items():
            with self.subTest(name):
                driver.get(pathlib.Path(self.folder.name, name + ".svg").as_uri())
                wait_until(lambda: driver.execute_script("return document.getAnimations().length") == len(times),
                           "the picture's animations")
                for k, ms in enumerate(times):
                    start = sum(times[:k])
                    for moment in (start + 1, start + ms // 2, start + ms - 1):
                        shown = driver.execute_script(
                            "for (const a of document.getAnimations()) { a.pause(); a.currentTime = arguments[0]; }"
                            "return [...document.querySelectorAll('.frame')].map(g => getComputedStyle(g).visibility)",
                            moment)
                        self.assertEqual(shown, ["visible" if i == k else "hidden" for i in range(len(times))],
                                         (k, moment))

    def test_still_side_by_side_for_reduced_motion(self):
        if ENGINE == "firefox":
            driver = firefox_bidi.Firefox("en", more_prefs={"ui.prefersReducedMotion": 1})
        else:
            driver = start_browser("en")
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.open(driver)
        self.assertEqual(driver.execute_script("return document.getAnimations().length"), 0)
        boxes = driver.execute_script(
            "const svg = document.documentElement.getBoundingClientRect();"
            "return [...document.querySelectorAll('.frame')].map(g => { const r = g.getBoundingClientRect();"
            " return [getComputedStyle(g).visibility, Math.round(r.left), Math.round(r.top),"
            " r.right <= svg.right + 0.5 && r.bottom <= svg.bottom + 0.5]; })")
        self.assertEqual([b[0] for b in boxes], ["visible"] * self.FRAMES)
        self.assertEqual(len({(b[1], b[2]) for b in boxes}), self.FRAMES, boxes)
        self.assertTrue(all(b[3] for b in boxes), boxes)


if __name__ == "__main__":
    PAGE = pathlib.Path(sys.argv[1]).resolve()
    SEGCODE = pathlib.Path(sys.argv[2]).resolve()
    AXE = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 and sys.argv[3] else None
    ENGINE = sys.argv[4] if len(sys.argv) > 4 else "chromium"
    if AXE and not AXE.exists():
        sys.exit(f"{AXE} is missing: tools/test.sh installs it (npm ci in build/web-test-deps)")
    try:
        # Any further arguments name the tests to run (SegcodeOnThePage.test_typical_job).
        unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[5:])
    except WebDriverException as error:
        print(f"the browser failed: {error}")
        sys.exit(1)
