#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Assembles dravik.html: the page template with the window's controls laid out from the Designer
forms, the English captions from the translation files (the window's and the page's own), the
icon, the styles (the window's, then segcode's panel's), the two WebAssembly modules (the core
as it is, segcode gzip, each in base64), segcode's worker and the page's two scripts (the
window's, then segcode's panel's), all inline, under a Content-Security-Policy that allows
exactly those scripts and styles (by their hashes), the worker and the picture from the page's
own blobs, and no network access. A text of the page without its English translation stops it.

The page is ASCII only, its other characters written as references: a browser then holds it
in one byte a character, which reads it markedly faster than the same page in UTF-8."""

import argparse
import base64
import gzip
import hashlib
import html
import json
import pathlib
import os
import re
import subprocess
import xml.etree.ElementTree as ET


def geometry(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return {k: int(rect.find(k).text) for k in ("x", "y", "width", "height")}


def text_of(widget, name="text"):
    node = widget.find(f"property[@name='{name}']/string")
    return node.text if node is not None and node.text else ""


def widgets(form):
    """Every widget of a form by object name."""
    return {w.get("name"): w for w in form.iter("widget")}


def translations(ts_file):
    """Russian caption -> English caption, from Qt Linguist's file."""
    table = {}
    for message in ET.parse(ts_file).getroot().iter("message"):
        source, translation = message.find("source"), message.find("translation")
        if translation is not None and translation.text and translation.get("type") != "unfinished":
            table[source.text] = translation.text
    return table


def position_rules(form, names):
    """CSS rules that put each control where the form has it, in CSS pixels (96 dpi)."""
    rules = []
    for name in names:
        g = geometry(form[name])
        rules.append(f"#{name}{{left:{g['x']}px;top:{g['y']}px;width:{g['width']}px;height:{g['height']}px}}")
    return "\n".join(rules)


def narrow_rules(form, names):
    """The window on a screen narrower than it (a phone): the group of tools under the digit,
    centred, every control where the form has it within its part, so the page can make it as
    large as a fingertip needs."""
    group = geometry(form["GroupBox1"])
    inside = {w.get("name") for w in form["GroupBox1"].iter("widget")}
    digit = [geometry(form[n]) for n in names if n not in inside]
    width = max(max(g["x"] + g["width"] for g in digit), group["width"])
    top = max(g["y"] + g["height"] for g in digit) + 8
    return (f".narrow .client{{width:{width}px;height:{top + group['height']}px}}\n"
            f".narrow #GroupBox1{{left:{(width - group['width']) // 2}px;top:{top}px}}")


def main_window(form, tab_order):
    """The client area's markup: the controls in the form's tab order, which is the page's."""
    # In the form's order, which is the order they overlap in.
    segments = [n for n, w in form.items() if w.get("class") == "dravik::SegmentPanel"]
    parts = []
    # In the Tab order, as a check box on a web page is (the window's panels take no focus), in
    # the form's order, which reads the digit from the top down.
    for name in segments:
        letter = name[1]
        parts.append(f'<div id="{name}" class="segment" role="checkbox" aria-checked="false" tabindex="0" '
                     f'data-segment="{letter}" aria-keyshortcuts="{letter.upper()} Alt+Shift+{letter.upper()}" '
                     f'data-label="Сегмент %1"></div>')
    group = ["Button1", "hexh", "bin", "dec", "Button2", "Button3", "Button4"]
    for name in tab_order:
        if name in group:
            if name == group[0]:
                parts.append('<fieldset id="GroupBox1"><legend data-caption="">'
                             + html.escape(text_of(form["GroupBox1"], "title")) + "</legend>")
                for label, field in (("Label1", "hexh"), ("Label2", "bin"), ("Label3", "dec")):
                    parts.append(f'<label id="{label}" class="fit" for="{field}">{html.escape(text_of(form[label]))}</label>')
            widget = form[name]
            if widget.get("class") == "QPushButton":
                parts.append(f'<button id="{name}" class="fit" type="button" data-caption="">{html.escape(text_of(widget))}</button>')
            else:
                parts.append(f'<input id="{name}" class="notation" value="{html.escape(text_of(widget))}" '
                             f'spellcheck="false" autocomplete="off">')
            if name == group[-1]:
                parts.append("</fieldset>")
        else:
            parts.append(f'<input id="{name}" class="weight" value="{html.escape(text_of(form[name]))}" '
                         f'data-label="Вес %1" spellcheck="false" autocomplete="off">')
    return "\n".join(parts)


def untranslated(page, script, english):
    """The page's own texts (data-tr elements and attributes, tr("…") in the script) that have
    no English translation."""
    texts = set()
    for match in re.finditer(r'<(\w+)([^>]*)>', page):
        attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', match.group(2)))
        if "data-tr" in attributes:
            end = page.index(f"</{match.group(1)}>", match.end())
            texts.add(html.unescape(page[match.end():end]))
        for name in attributes.get("data-tr-attrs", "").split():
            texts.add(html.unescape(attributes[name]))
    texts.update(json.loads('"' + m + '"') for m in re.findall(r'\btr\("((?:[^"\\]|\\.)*)"\)', script))
    return sorted(t for t in texts if t not in english)


def minified(script, terser):
    """A script as the page holds it: compressed by terser (names inside it shortened)."""
    environment = dict(os.environ)
    # Debian's terser finds its modules through NODE_PATH under a node that is not Debian's.
    environment["NODE_PATH"] = os.pathsep.join(filter(None, ["/usr/share/nodejs", environment.get("NODE_PATH")]))
    done = subprocess.run([terser, "--compress", "--mangle", "--format", "ascii_only=true"], input=script,
                          capture_output=True, text=True, encoding="utf-8", env=environment)
    if done.returncode != 0:
        raise SystemExit("make_page: terser failed: " + done.stderr)
    return done.stdout.strip()


def packed(path):
    """A module as the page holds it: gzip, in base64 (a third of its size)."""
    return base64.b64encode(gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)).decode("ascii")


def plain(path):
    """A module as the page holds it for compiling at once: its bytes in base64."""
    return base64.b64encode(path.read_bytes()).decode("ascii")


def ascii_page(page):
    """The page with every character past ASCII written as a character reference. The scripts
    and the style, where a reference would not be read as one, must be ASCII already."""
    for match in re.finditer(r"<(script|style)\b[^>]*>(.*?)</\1>", page, re.S):
        if not match.group(2).isascii():
            raise SystemExit(f"make_page: a {match.group(1)} holds a character past ASCII")
    return "".join(c if c.isascii() else f"&#{ord(c)};" for c in page)


def data_uri(path, mime):
    return f"data:{mime};base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--core", required=True, type=pathlib.Path)
    parser.add_argument("--segcode", required=True, type=pathlib.Path)
    parser.add_argument("--terser", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--author-page", default="")
    parser.add_argument("--output", required=True, type=pathlib.Path)
    args = parser.parse_args()
    here = pathlib.Path(__file__).resolve().parent

    window_form = ET.parse(args.source / "ui/main_window.ui").getroot()
    about_form = ET.parse(args.source / "ui/about_box.ui").getroot()
    window, about = widgets(window_form), widgets(about_form)
    tab_order = [t.text for t in window_form.iter("tabstop")]
    placed = [n for n, w in window.items() if w.get("class") not in ("QMainWindow", "QWidget", "QMenuBar", "QMenu")]
    client = geometry(window["Quon"])
    english = translations(args.source / "translations/dravik_en.ts")
    english.update(translations(here / "page_en.ts"))

    # The styles without their comments and indentation (the source keeps them).
    def stylesheet(name):
        text = re.sub(r"/\*.*?\*/\n?", "", (here / name).read_text(encoding="utf-8"), flags=re.S)
        return re.sub(r"\n\s+", "\n", text)
    style = stylesheet("page.css")
    panel_style = stylesheet("segcode_panel.css")
    style += f"\n.client{{width:{client['width']}px;height:{client['height']}px}}\n"
    style += position_rules(window, placed) + "\n"
    style += narrow_rules(window, placed) + "\n"
    style += position_rules(about, [n for n in about if n not in ("AboutBox",)]) + "\n"
    box = geometry(about["AboutBox"])
    style += f"#AboutBox{{width:{box['width']}px;height:{box['height']}px}}\n"

    read = lambda *names: "".join((here / name).read_text(encoding="utf-8") for name in names)
    window_source = read("bridge.js", "window.js")
    panel_source = read("display_editor.js", "frame_strip.js", "frames_panel.js", "glyph_panel.js", "board_finder.js", "board_link.js", "segcode_panel.js")
    window_script = minified(window_source, args.terser)
    panel_script = minified(panel_source, args.terser)
    worker_script = minified(read("bridge.js", "segcode_worker.js"), args.terser)
    for script in (window_script, panel_script, worker_script):
        if "</script" in script.lower():
            raise SystemExit("make_page: a script holds '</script', which would end it early")

    csp = "; ".join([
        "default-src 'none'",
        f"script-src {csp_hash(window_script)} {csp_hash(panel_script)} 'wasm-unsafe-eval'",
        f"style-src {csp_hash(style)} {csp_hash(panel_style)}",
        "worker-src blob:",
        "img-src data: blob:",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = (here / "page.html").read_text(encoding="utf-8")
    missing = untranslated(page, window_source + panel_source, english)
    if missing:
        raise SystemExit("make_page: no English in page_en.ts for: " + "; ".join(missing))
    replacements = {
        "@CSP@": html.escape(csp),
        "@ICON@": data_uri(args.source / "resources/icons/dravik-32.png", "image/png"),
        "@TITLE@": html.escape(text_of(window["Quon"], "windowTitle")),
        "@STYLE@": style,
        "@PANEL_STYLE@": panel_style,
        "@MENU_ABOUT@": html.escape("О авторе"),
        "@CLIENT@": main_window(window, tab_order),
        "@PRODUCT@": html.escape(text_of(about["ProductName"])),
        "@VERSION@": html.escape("Version " + args.version),
        "@COPYRIGHT@": html.escape(text_of(about["Copyright"])),
        "@COMMENTS@": html.escape(text_of(about["Comments"])),
        "@CORE_MODULE@": plain(args.core),
        "@SEGCODE_MODULE@": packed(args.segcode),
        "@WORKER_SCRIPT@": worker_script,
        "@WINDOW_SCRIPT@": window_script,
        "@PANEL_SCRIPT@": panel_script,
    }
    for key, value in replacements.items():
        if key not in page:
            raise SystemExit(f"make_page: the template has no {key}")
        page = page.replace(key, value)
    # The English of the texts the page has (its markup and its scripts), not of the window's
    # others: the window's before its script, the panel's after the panel.
    panel_at = page.index('<section id="segcode"')
    def used(markup, script, besides=()):
        return {ru: en for ru, en in english.items()
                if ru not in besides and (ru in markup or html.escape(ru) in markup or ru in script)}
    window_english = used(page[:panel_at], window_source)
    panel_english = used(page[panel_at:], panel_source, window_english)
    # Data for the scripts, in blocks the browser never runs.
    settings = json.dumps({"english": window_english, "version": args.version, "authorPage": args.author_page})
    page = page.replace("@SETTINGS@", settings.replace("</", "<\\/"))
    page = page.replace("@SEGCODE_ENGLISH@", base64.b64encode(json.dumps(panel_english, ensure_ascii=False)
                                                              .encode("utf-8")).decode("ascii"))
    args.output.write_text(ascii_page(page), encoding="ascii")


if __name__ == "__main__":
    main()
