# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
"""A browser that stops answering on a busy machine is restarted and its test run once more,
with the reason logged, instead of failing the run: a page fault fails both runs, a browser
that hung once does not. Only a browser that stopped answering (its connection's time limit)
earns the second run; a wrong answer never does."""

import sys
import unittest

import urllib3.exceptions
from selenium.webdriver.remote.remote_connection import RemoteConnection

import firefox_bidi

# Without it a Chromium that stops answering holds its test for ever.
RemoteConnection.set_timeout(120)

STOPPED = (firefox_bidi.StoppedAnswering, urllib3.exceptions.ReadTimeoutError, TimeoutError)


def why_stopped(error):
    """The reason, where an error (or one it was raised from) is a browser that stopped answering."""
    seen = set()
    while error is not None and id(error) not in seen:
        if isinstance(error, STOPPED):
            return f"{type(error).__name__}: {error}"
        seen.add(id(error))
        reason = getattr(error, "reason", None)  # urllib3's retries give up with the timeout as their reason
        error = reason if isinstance(reason, BaseException) else error.__cause__ or error.__context__
    return None


class HeldResult:
    """A test's outcome held back: told as it was, or dropped for a second run."""
    failfast = False

    def __init__(self):
        self.calls = []
        self.stopped = None

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)

        def hold(*args):
            for arg in args:
                if isinstance(arg, tuple) and len(arg) == 3 and isinstance(arg[1], BaseException):
                    self.stopped = self.stopped or why_stopped(arg[1])
            self.calls.append((name, args))
        return hold

    def tell(self, result):
        for name, args in self.calls:
            getattr(result, name)(*args)


class RestartsAStoppedBrowser(unittest.TestCase):
    def restart_browser(self):
        """For a class whose tests share a browser; a test that opens its own needs nothing."""

    def run(self, result=None):
        if result is None:
            return super().run(result)
        held = HeldResult()
        super().run(held)
        # A wait that swallowed the unanswered command still leaves its mark on the driver.
        stopped = held.stopped or getattr(getattr(self, "driver", None), "stopped", None)
        if not stopped:
            held.tell(result)
            return result
        print(f"\n{self.id()}: the browser stopped answering ({stopped}); it is restarted and the test run again",
              file=sys.stderr, flush=True)
        self.restart_browser()
        return super().run(result)
