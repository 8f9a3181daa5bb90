#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""tools/serve_page.py answers a request made as soon as it has printed its address, and
takes the next port when 8080 is taken.

Usage: serve_page_test.py SERVE_PAGE_PY"""

import pathlib
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SCRIPT = None


class ServePageTest(unittest.TestCase):
    def serve(self, folder):
        server = subprocess.Popen([sys.executable, SCRIPT, folder, "page.html"], stdout=subprocess.PIPE, text=True)
        self.addCleanup(server.wait, 30)
        self.addCleanup(server.terminate)
        line = server.stdout.readline()
        self.assertTrue(line.startswith("Serving on http://127.0.0.1:"), line)
        return line.split()[2]

    def test_answers_right_after_the_line_on_a_free_port(self):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "page.html").write_text("<p>page</p>", encoding="utf-8")
            # Whatever holds a port from 8080 on, the server takes one that is free.
            taken = socket.socket()
            self.addCleanup(taken.close)
            try:
                taken.bind(("127.0.0.1", 8080))
                taken.listen()
            except OSError:
                pass
            address = self.serve(folder)
            self.assertNotIn(":8080/", address)
            with urllib.request.urlopen(address, timeout=30) as reply:
                self.assertEqual(reply.read(), b"<p>page</p>")


if __name__ == "__main__":
    SCRIPT = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v"])
