#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Serves FOLDER on 127.0.0.1, on the first free port from 8080, and prints the page's address
once the server listens: a request made right after the line is answered.

Usage: serve_page.py FOLDER [PAGE]"""

import functools
import http.server
import sys


def main():
    folder = sys.argv[1]
    page = sys.argv[2] if len(sys.argv) > 2 else "dravik.html"
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    for port in range(8080, 8180):
        try:
            # Bound and listening when made: the port is ours before it is announced.
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            break
        except OSError:
            continue
    else:
        sys.exit("no free port from 8080 to 8179 on 127.0.0.1")
    print(f"Serving on http://127.0.0.1:{port}/{page} (Ctrl+C ends it)", flush=True)
    with server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
