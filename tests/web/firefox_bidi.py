# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR driven over WebDriver BiDi, which it speaks itself (Debian has no
geckodriver), with the part of Selenium's driver interface that the page's test uses: the same
test cases run in both engines. Clicks and keys are the browser's own input actions, as
WebDriver's; a select is set as Selenium's Select sets it (its value, then input and change).
Firefox does not activate a native button on a key typed this way (Enter or Space: its own
behaviour, not the page's), as geckodriver's issues 886 and 1419 also found."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import websocket

FIREFOX = shutil.which("firefox-esr") or "/usr/bin/firefox-esr"


class BidiError(Exception):
    pass


class StoppedAnswering(BidiError):
    """Firefox gave no answer within the connection's limit: this browser is of no more use."""


def css_selector(by, value):
    """Selenium's By.ID or By.TAG_NAME as a CSS selector."""
    return "#" + value if by == "id" else value


class Element:
    def __init__(self, driver, shared_id):
        self.driver = driver
        self.shared_id = shared_id

    def _call(self, body, *args):
        return self.driver.execute_script(body, self, *args)

    def click(self):
        self._call("arguments[0].scrollIntoView({block: 'center', inline: 'center'})")
        origin = {"type": "element", "element": {"sharedId": self.shared_id}}
        self.driver.perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                              "actions": [{"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
                                          {"type": "pointerDown", "button": 0},
                                          {"type": "pointerUp", "button": 0}]}])

    def send_keys(self, *keys):
        self._call("if (document.activeElement !== arguments[0]) arguments[0].focus()")
        self.driver.type_keys(keys)

    def set_files(self, paths):
        self.driver.command("input.setFiles", {"context": self.driver.context,
                                               "element": {"sharedId": self.shared_id}, "files": paths})

    def clear(self):
        self._call("const e = arguments[0]; e.focus(); e.value = '';"
                   "e.dispatchEvent(new Event('input', {bubbles: true}));"
                   "e.dispatchEvent(new Event('change', {bubbles: true}))")

    def find_elements(self, by, value):
        return self._call("return [...arguments[0].querySelectorAll(arguments[1])]", css_selector(by, value))

    def get_property(self, name):
        return self._call("return arguments[0][arguments[1]]", name)

    def get_attribute(self, name):
        return self._call("return arguments[0].getAttribute(arguments[1])", name)

    def is_selected(self):
        return bool(self._call("return arguments[0].checked || arguments[0].selected"))

    @property
    def text(self):
        return self._call("return arguments[0].innerText")

    @property
    def tag_name(self):
        return self._call("return arguments[0].localName")


class Firefox:
    """A headless Firefox with its own profile, the given languages first."""

    def __init__(self, languages, width=1100, height=900, more_prefs=None, environment=None):
        self.profile = tempfile.mkdtemp(prefix="dravik-firefox-")
        prefs = {
            "intl.accept_languages": languages,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.aboutwelcome.enabled": False,
            "dom.disable_open_during_load": False,
            # As if the headless window had the focus, as WebDriver's own test runs set it.
            "focusmanager.testmode": True,
        }
        prefs.update(more_prefs or {})
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as prefs_file:
            for name, value in prefs.items():
                prefs_file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port", "0",
             "--width", str(width), "--height", str(height), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=environment)
        address = self._address()
        # Without an Origin header: Firefox refuses a connection that names one it was not told of.
        self.socket = websocket.create_connection(address + "/session", timeout=60, suppress_origin=True)
        self.next_id = 0
        self.stopped = None
        self.events = []
        self.lock = threading.Lock()
        self.command("session.new", {"capabilities": {}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.command("session.subscribe", {"events": ["network.beforeRequestSent", "log.entryAdded"]})
        self.switch_to = self

    def _address(self):
        found = []
        ready = threading.Event()

        def read():  # to the end, so Firefox never blocks on a full pipe
            try:
                for line in self.process.stderr:
                    match = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                    if match and not found:
                        found.append(match.group(1))
                        ready.set()
            except (ValueError, OSError):
                pass  # closed by quit()
            ready.set()

        threading.Thread(target=read, daemon=True).start()
        if not ready.wait(60) or not found:
            self.quit()
            raise BidiError("Firefox did not start its WebDriver BiDi server")
        return found[0]

    def command(self, method, params):
        # After one unanswered command the answers may be anybody's: every later one fails at once.
        if self.stopped:
            raise StoppedAnswering(f"{method}: Firefox stopped answering at {self.stopped}")
        self.next_id += 1
        wanted = self.next_id
        try:
            self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
            while True:
                message = json.loads(self.socket.recv())
                if message.get("type") == "event":
                    self.events.append(message)
                    continue
                if message.get("id") == wanted:
                    break
        except (websocket.WebSocketTimeoutException, websocket.WebSocketConnectionClosedException, OSError) as error:
            self.stopped = method
            raise StoppedAnswering(f"{method}: no answer from Firefox ({error})") from error
        if message.get("type") == "error":
            raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    # ---- values between Python and the page ----
    def _local(self, value):
        if isinstance(value, Element):
            return {"sharedId": value.shared_id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._local(v) for v in value]}
        if isinstance(value, dict):
            return {"type": "object", "value": [[k, self._local(v)] for k, v in value.items()]}
        raise TypeError(f"cannot pass {value!r} to the page")

    def _remote(self, value):
        kind = value.get("type")
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean"):
            return value["value"]
        if kind == "number":
            number = value["value"]
            return float(number) if isinstance(number, str) else number
        if kind in ("array", "set"):
            return [self._remote(v) for v in value.get("value", [])]
        if kind in ("object", "map"):
            return {k if isinstance(k, str) else self._remote(k): self._remote(v) for k, v in value.get("value", [])}
        if kind == "node":
            return Element(self, value["sharedId"])
        return value.get("value")

    def execute_script(self, body, *args):
        result = self.command("script.callFunction", {
            "functionDeclaration": "function() {\n" + body + "\n}",
            "target": {"context": self.context},
            "arguments": [self._local(a) for a in args],
            "awaitPromise": True,
            "resultOwnership": "none",
            "serializationOptions": {"maxDomDepth": 0, "maxObjectDepth": 3},
            "userActivation": True,
        })
        if result["type"] == "exception":
            raise BidiError("script: " + result["exceptionDetails"].get("text", "failed"))
        return self._remote(result["result"])

    def execute_async_script(self, body, *args):
        return self.execute_script(
            "const args = [...arguments];"
            "return new Promise(done => (function() {\n" + body + "\n}).apply(null, [...args, done]));", *args)

    # ---- the driver's interface ----
    def get(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def find_element(self, by, value):
        element = self.execute_script("return document.querySelector(arguments[0])", css_selector(by, value))
        if element is None:
            raise BidiError(f"no element {by}={value}")
        return element

    def find_elements(self, by, value):
        return self.execute_script("return [...document.querySelectorAll(arguments[0])]", css_selector(by, value))

    @property
    def active_element(self):
        return self.execute_script("return document.activeElement")

    @property
    def title(self):
        return self.execute_script("return document.title")

    def set_window_size(self, width, height):
        self.command("browsingContext.setViewport",
                     {"context": self.context, "viewport": {"width": width, "height": height}})

    def perform(self, actions):
        self.command("input.performActions", {"context": self.context, "actions": actions})
        self.command("input.releaseActions", {"context": self.context})

    def type_keys(self, keys):
        """As Selenium types: a modifier key stays down until the end of the call."""
        modifiers = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}
        actions, held = [], []
        # A line break and a tab typed as their keys, as WebDriver's key typing does.
        for key in "".join(keys).replace("\r\n", "\n").translate({10: "\ue007", 9: "\ue004"}):
            if key in modifiers:
                actions.append({"type": "keyDown", "value": key})
                held.append(key)
            else:
                actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        actions += [{"type": "keyUp", "value": key} for key in reversed(held)]
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def take_events(self):
        """Since the last call: the address of every request, and every console message."""
        self.execute_script("return 0")  # what is under way is seen first
        events, self.events = self.events, []
        return ([e["params"]["request"]["url"] for e in events if e["method"] == "network.beforeRequestSent"],
                [e["params"].get("text") or "" for e in events if e["method"] == "log.entryAdded"])

    def quit(self):
        try:
            if getattr(self, "socket", None):
                try:
                    self.command("browser.close", {})
                except (BidiError, websocket.WebSocketException, OSError):
                    pass
                self.socket.close()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(20)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            self.process.stderr.close()
            shutil.rmtree(self.profile, ignore_errors=True)
