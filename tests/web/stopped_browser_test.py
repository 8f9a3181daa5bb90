#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""The page suites' second run: a browser that stopped answering once is restarted and its
test passes on the second run; anything else is told as it happened, after one run."""

import io
import pathlib
import sys
import unittest
import contextlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import firefox_bidi  # noqa: E402
import stopped_browser  # noqa: E402


class Browser:
    """Answers, or stops answering, as each run of the test scripts it."""

    def __init__(self, runs):
        self.runs = list(runs)
        self.stopped = None

    def step(self):
        what = self.runs.pop(0)
        if what == "stops":
            raise firefox_bidi.StoppedAnswering("browsingContext.navigate: no answer from Firefox (timed out)")
        if what == "stops quietly":  # a wait that caught the error and then gave up
            self.stopped = "browsingContext.navigate"
            raise AssertionError("timed out waiting for the page to be ready")
        if what == "wrong":
            raise AssertionError("the page's own fault")


def outcome(runs, subtests=False):
    """What a test whose runs go as scripted reports: (passed, failures + errors, runs made, restarts, log)."""
    browser = Browser(runs)
    restarts = []

    class Case(stopped_browser.RestartsAStoppedBrowser):
        driver = browser

        def restart_browser(self):
            restarts.append(1)
            browser.stopped = None

        def test_it(self):
            if subtests:
                for name in ("first", "second"):
                    with self.subTest(name):
                        browser.step()
            else:
                browser.step()

    log = io.StringIO()
    result = unittest.TestResult()
    with contextlib.redirect_stderr(log):
        Case("test_it").run(result)
    return (result.wasSuccessful(), len(result.failures) + len(result.errors), len(runs) - len(browser.runs),
            len(restarts), log.getvalue())


class SecondRun(unittest.TestCase):
    def test_outcomes(self):
        # name: the runs as scripted, subtests or not -> passed, problems told, steps taken, restarts
        cases = {
            "passes at once": ((["fine"], False), (True, 0, 1, 0)),
            "stopped, then passes": ((["stops", "fine"], False), (True, 0, 2, 1)),
            "stopped quietly, then passes": ((["stops quietly", "fine"], False), (True, 0, 2, 1)),
            "stopped twice fails": ((["stops", "stops"], False), (False, 1, 2, 1)),
            "a page fault is run once": ((["wrong"], False), (False, 1, 1, 0)),
            "stopped, then the page's fault": ((["stops", "wrong"], False), (False, 1, 2, 1)),
            # The subtest after the stopped one fails too; the second run drops both.
            "subtests rerun whole": ((["stops", "wrong", "fine", "fine"], True), (True, 0, 4, 1)),
            "a subtest's fault is kept": ((["fine", "wrong"], True), (False, 1, 2, 0)),
        }
        for name, ((runs, subtests), expected) in cases.items():
            with self.subTest(name):
                passed, problems, steps, restarts, log = outcome(runs, subtests)
                self.assertEqual((passed, problems, steps, restarts), expected)
                self.assertEqual("stopped answering" in log, restarts == 1, log)

    def test_the_reason_is_logged(self):
        log = outcome(["stops", "fine"])[4]
        self.assertIn("test_it: the browser stopped answering (StoppedAnswering: browsingContext.navigate", log)


if __name__ == "__main__":
    unittest.main()
