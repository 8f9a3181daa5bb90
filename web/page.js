// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// The page's behaviour: it reads the controls, asks the C++ core (the WebAssembly module) and
// writes back what it answers. It holds no rule of its own, and what the user typed only
// ever reaches the page as text, never as markup.
"use strict";

(async () => {
    const settings = JSON.parse(document.getElementById("settings").textContent);
    const byId = (id) => document.getElementById(id);
    // The module's bytes are in the page: nothing is fetched, from disk or anywhere.
    const moduleText = atob(byId("module").textContent.trim());
    const moduleBytes = new Uint8Array(moduleText.length);
    for (let i = 0; i < moduleText.length; ++i)
        moduleBytes[i] = moduleText.charCodeAt(i);
    const core = await DravikCore({ wasmBinary: moduleBytes });

    // The first of the user's languages that the page has wins; none of them gives Russian.
    const language = (() => {
        for (const tag of navigator.languages || [navigator.language || ""]) {
            const primary = String(tag).toLowerCase().split("-")[0];
            if (primary === "ru" || primary === "en")
                return primary;
        }
        return "ru";
    })();
    const tr = (russian) => (language === "en" && settings.english[russian]) || russian;
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll("[data-caption]"))
        element.textContent = tr(element.textContent);
    for (const element of document.querySelectorAll("[data-label]")) {
        const letter = element.dataset.segment || element.id;
        element.setAttribute("aria-label", tr(element.dataset.label).replace("%1", letter));
    }
    const keysNote = {
        ru: "Клавиатура: A … H переключают сегменты a … h (h — точка), когда курсор не в поле ввода; " +
            "Alt+Shift+A … Alt+Shift+H — откуда угодно. Tab переходит между полями и кнопками, " +
            "Enter в DEC, HEX или BIN зажигает сегменты набранного кода.",
        en: "Keyboard: A … H toggle segments a … h (h is the point) when no field has the cursor; " +
            "Alt+Shift+A … Alt+Shift+H from anywhere. Tab moves between the fields and buttons, " +
            "Enter in DEC, HEX or BIN lights the pattern of the code typed there.",
    };
    byId("keys").textContent = keysNote[language];

    // A caption that does not fit its control in the face at hand (the design's is narrower
    // than most desktops' faces) is drawn a little tighter, then smaller, until it fits, as
    // the window fits its captions one by one. Nothing is cut.
    const overflows = (element) =>
        element.scrollWidth > element.clientWidth + 0.5 || element.scrollHeight > element.clientHeight + 0.5;
    const fitCaptions = (root) => {
        for (const element of root.querySelectorAll(".fit")) {
            element.style.letterSpacing = element.style.fontSize = "";
            let spacing = 0;
            let size = parseFloat(getComputedStyle(element).fontSize);
            while (overflows(element) && spacing > -1)
                element.style.letterSpacing = (spacing -= 0.1).toFixed(1) + "px";
            while (overflows(element) && size > 8)
                element.style.fontSize = (size -= 0.25) + "px";
        }
    };

    // ---- the window ----
    const letters = "abcdefgh";
    const segment = (letter) => byId("s" + letter);
    const isLit = (letter) => segment(letter).getAttribute("aria-checked") === "true";
    const setLit = (letter, lit) => segment(letter).setAttribute("aria-checked", lit ? "true" : "false");
    const litMask = () => [...letters].reduce((mask, l, i) => (isLit(l) ? mask | (1 << i) : mask), 0);
    const showMask = (mask) => [...letters].forEach((l, i) => setLit(l, (mask >> i) & 1));

    // Text for the core as UTF-8: a lone surrogate (which no UTF-8 can hold) becomes U+FFFD,
    // never another character.
    const wellFormed = (text) => text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
    const stringList = (texts) => {
        const list = new core.StringList();
        for (const text of texts)
            list.push_back(wellFormed(text));
        return list;
    };

    // The error box: plain text, a very long typed text shortened in the middle as the
    // window's box does, whole characters only.
    const kBoxTextLimit = 1000;
    const shorten = (text) => {
        const graphemes = [...new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(text)]
            .map((s) => s.segment);
        if (graphemes.length <= kBoxTextLimit)
            return text;
        const keep = kBoxTextLimit / 2;
        return graphemes.slice(0, keep).join("") + "\u2026" + graphemes.slice(graphemes.length - keep).join("");
    };
    let afterError = null;
    const showError = (message, then) => {
        byId("ErrorText").textContent = shorten(message);
        afterError = then || null;
        byId("ErrorBox").showModal();
        byId("ErrorOK").focus();
    };
    byId("ErrorOK").addEventListener("click", () => byId("ErrorBox").close());
    byId("ErrorBox").addEventListener("close", () => {
        const then = afterError;
        afterError = null;
        if (then)
            then();
    });

    // A typed code that no pattern, or several, give: worded as the window words it (its
    // translations), from the code and the patterns the core reports.
    const patternError = (result) => {
        if (result.patterns === undefined)
            return result.message;
        if (result.patterns.length === 0)
            return core.withFullStop(tr("Ни один набор сегментов не даёт %1 при текущих весах").replace("%1", result.code));
        const which = result.patterns.map((letters) => letters || tr("ни один не горит"));
        return core.withFullStop(
            tr("Код %1 дают несколько наборов сегментов при текущих весах (%2: %3): веса перекрываются")
                .replace("%1", result.code)
                .replace("%2", String(result.patterns.length))
                .replace("%3", which.join(", ")));
    };

    const showCode = (code) => {
        byId("dec").value = code.dec;
        byId("hexh").value = code.hex;
        byId("bin").value = code.bin;
    };
    const toggle = (letter) => setLit(letter, !isLit(letter));
    for (const letter of letters) {
        segment(letter).addEventListener("click", () => toggle(letter));
        // A check box toggles on Space; Enter too, as the window's panels take no Return.
        segment(letter).addEventListener("keydown", (event) => {
            if ((event.key === " " || event.key === "Enter") && !event.altKey && !event.ctrlKey && !event.metaKey) {
                event.preventDefault();
                toggle(letter);
            }
        });
        const key = letter.toUpperCase();
        segment(letter).title = `${key}, Alt+Shift+${key}`;
    }

    byId("Button1").addEventListener("click", () => {
        const texts = stringList([...letters].map((l) => byId(l).value));
        const result = core.applyWeights(texts);
        texts.delete();
        if (result.bad >= 0) {
            const field = byId(letters[result.bad]);
            showError(result.message, () => {
                field.focus();
                field.select();
            });
        }
    });
    byId("Button2").addEventListener("click", () => showCode(core.convert(litMask())));
    byId("Button3").addEventListener("click", () => showMask(0));
    byId("Button4").addEventListener("click", () => showMask(0xff));
    [["dec", 0], ["hexh", 1], ["bin", 2]].forEach(([id, notation]) => {
        byId(id).addEventListener("keydown", (event) => {
            if (event.key !== "Enter")
                return;
            event.preventDefault();
            const field = event.currentTarget;
            const result = core.patternOf(wellFormed(field.value), notation);
            if (result.lit < 0) {
                showError(patternError(result), () => field.focus());
                return;
            }
            showMask(result.lit);
            showCode(core.convert(result.lit));
        });
    });

    // A pasted text with line breaks keeps its first line, as a one-line field does.
    for (const field of document.querySelectorAll("#ClientArea input")) {
        field.addEventListener("paste", (event) => {
            const text = event.clipboardData.getData("text/plain");
            const line = text.split(/\r\n|\r|\n/)[0];
            if (line === text)
                return;
            event.preventDefault();
            field.setRangeText(line, field.selectionStart, field.selectionEnd, "end");
        });
    }

    // Segment keys: the letter alone where it types nothing, Alt+Shift+letter from anywhere.
    // By the key's place, not its letter, so they work under any keyboard layout.
    document.addEventListener("keydown", (event) => {
        const match = /^Key([A-H])$/.exec(event.code);
        if (!match || event.ctrlKey || event.metaKey || byId("ErrorBox").open)
            return;
        const inField = event.target.matches("input, textarea, select");
        const plain = !event.altKey && !event.shiftKey && !inField;
        if (!(event.altKey && event.shiftKey) && !plain)
            return;
        event.preventDefault();
        toggle(match[1].toLowerCase());
    });

    // «О авторе»: the author's page in a new tab that has no way back to this one, and the
    // About box, modeless as the window's: the window stays usable while it is open.
    byId("N2").addEventListener("click", () => {
        if (settings.authorPage)
            window.open(settings.authorPage, "_blank", "noopener,noreferrer");
        byId("AboutBox").show();
        fitCaptions(byId("AboutBox"));
        byId("OKButton").focus();
    });
    byId("AboutBox").addEventListener("keydown", (event) => {
        if (event.key === "Escape")
            byId("AboutBox").close();
    });
    byId("OKButton").addEventListener("click", () => byId("AboutBox").close());
    byId("AboutBox").addEventListener("close", () => byId("N2").focus());

    fitCaptions(byId("Quon"));

    // On a screen narrower than the window, the whole window is scaled down, nothing cut.
    const quon = byId("Quon");
    const fullWidth = quon.getBoundingClientRect().width;
    const fit = () => {
        const room = document.documentElement.clientWidth - 32;
        quon.style.zoom = room < fullWidth ? String(room / fullWidth) : "";
    };
    window.addEventListener("resize", fit);
    fit();

    // When a conversion became possible, for the benchmark: milliseconds from navigation.
    document.body.dataset.readyAt = String(performance.now());

    // ---- segcode ----
    const form = byId("segcode-form");
    // The formats that write a named table of source code, and their files' endings.
    const sourceFormats = new Map([["c", ".h"], ["python", ".py"], ["rust", ".rs"], ["verilog", ".v"], ["vhdl", ".vhd"]]);
    // What was typed goes to segcode as typed, untrimmed: the page is the same program.
    const value = (id) => byId(id).value;
    const segcodeArgs = () => {
        const command = value("sc-command");
        const args = [command];
        // A value that looks like an option is joined to its option's name.
        const option = (name, text) => (text.startsWith("-") ? args.push(name + "=" + text) : args.push(name, text));
        const module = command === "text" ? value("sc-module") : "";
        // A text that looks like an option comes last, after "--", which ends the options.
        const text = value("sc-text");
        const textLast = text.startsWith("-");
        if (command === "text" && !textLast)
            args.push(text);
        if (command === "table" && value("sc-chars") !== "")
            option("--chars", value("sc-chars"));
        if (command === "font" && value("sc-range") !== "")
            option("--range", value("sc-range"));
        if (module) {
            args.push("--module", module);
        } else {
            if (command === "text") {
                if (value("sc-digits") !== "")
                    option("--digits", value("sc-digits"));
                if (value("sc-order") !== "")
                    option("--digit-order", value("sc-order"));
                if (value("sc-colon") !== "")
                    option("--colon", value("sc-colon"));
            }
            const wiring = value("sc-wiring");
            if (wiring.startsWith("--wiring="))
                args.push("--wiring", wiring.slice(9));
            else if (wiring)
                option(wiring, value("sc-wiring-value"));
            if (byId("sc-active-low").checked)
                args.push("--active-low");
        }
        if (command === "text" && value("sc-align") !== "")
            args.push("--align", value("sc-align"));
        if (byId("sc-lower").checked)
            args.push("--lower-case");
        // The glyphs' text is read as segcode reads a glyph file: blank lines and comments skipped.
        const glyphs = core.glyphLines(wellFormed(value("sc-glyphs")));
        for (let i = 0; i < glyphs.size(); ++i)
            option("--glyph", glyphs.get(i));
        glyphs.delete();
        const format = value("sc-format");
        args.push("--format", format);
        if (format === "c") {
            const storage = value("sc-storage");
            if (storage === "extern-definition")
                args.push("--storage", "extern", "--definition");
            else if (storage)
                args.push("--storage", storage);
        }
        if (sourceFormats.has(format) && value("sc-name") !== "")
            option("--name", value("sc-name"));
        if (command === "text" && textLast)
            args.push("--", text);
        return args;
    };
    // As a POSIX shell reads it: each argument that needs it in single quotes.
    const shellWord = (arg) => (/^[A-Za-z0-9_.,:=+\/@%-]+$/.test(arg) ? arg : "'" + arg.replace(/'/g, "'\\''") + "'");
    let lastOutput = "";
    const runSegcode = () => {
        const command = value("sc-command");
        const module = command === "text" && value("sc-module") !== "";
        for (const row of form.querySelectorAll("[data-for]"))
            row.hidden = row.dataset.for !== command;
        for (const row of form.querySelectorAll("[data-without-module]"))
            row.hidden = row.hidden || module;
        for (const row of form.querySelectorAll("[data-for-format]"))
            row.hidden = !row.dataset.forFormat.split(" ").includes(value("sc-format"));
        const wiring = value("sc-wiring");
        byId("sc-wiring-value").hidden = !(wiring === "--bits" || wiring === "--weights");

        const args = segcodeArgs();
        const list = stringList(args);
        const result = core.segcode(list);
        list.delete();
        const commandLine = byId("sc-commandline");
        commandLine.textContent = "segcode " + args.map(shellWord).join(" ");
        commandLine.dataset.args = JSON.stringify(args);
        lastOutput = result.status === 0 ? result.out : "";
        byId("sc-output").textContent = result.status === 0 ? result.out : result.err;
        byId("sc-output").dataset.status = String(result.status);
        byId("sc-status").textContent = result.status === 0 ? "" : "segcode refuses these options (see the message)";
        byId("sc-copy").disabled = byId("sc-download").disabled = result.status !== 0;
    };
    // A glyph file of one's own, read into the glyphs' field as it stands (nothing is uploaded).
    byId("sc-glyph-file").addEventListener("change", async (event) => {
        const file = event.target.files[0];
        if (!file)
            return;
        byId("sc-glyphs").value = await file.text();
        runSegcode();
    });
    form.addEventListener("input", runSegcode);
    form.addEventListener("change", runSegcode);
    form.addEventListener("submit", (event) => event.preventDefault());
    byId("sc-copy").addEventListener("click", async () => {
        try {
            await navigator.clipboard.writeText(lastOutput);
            byId("sc-status").textContent = "Copied.";
        } catch (error) {
            byId("sc-status").textContent = "The browser did not allow copying: select the output and copy it.";
        }
    });
    byId("sc-download").addEventListener("click", () => {
        const format = value("sc-format");
        const name = value("sc-name") || { text: "display", table: "segment_codes", font: "font" }[value("sc-command")];
        const extension = format === "c" && value("sc-storage") === "extern-definition" ? ".c"
                                                                                    : sourceFormats.get(format) ||
                                                                                          (format === "json" ? ".json" : ".txt");
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([lastOutput], { type: "text/plain" }));
        link.download = name + extension;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    });
    runSegcode();

    document.body.dataset.ready = "true";
})();
