// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// The page's behaviour: it reads the controls, asks the C++ core and segcode (the WebAssembly
// modules) and writes back what they answer. It holds no rule of its own, and what the user
// typed only ever reaches the page as text, never as markup.

(async () => {
    const settings = JSON.parse(document.getElementById("settings").textContent);
    const byId = (id) => document.getElementById(id);
    // The icon is in the page once, as the page's own.
    for (const image of document.querySelectorAll("img.icon"))
        image.src = document.querySelector("link[rel=icon]").href;
    // The modules' bytes are in the page: nothing is fetched, from disk or anywhere. The core
    // is unpacked and compiled while the page lays itself out.
    const coreReady = dravikBridge.open(byId("core-module").textContent);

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
    // The page's own texts (segcode's form): Russian in the page, English from its translations.
    for (const element of document.querySelectorAll("[data-tr]"))
        element.textContent = tr(element.textContent);
    for (const element of document.querySelectorAll("[data-tr-attrs]"))
        for (const name of element.dataset.trAttrs.split(" "))
            element.setAttribute(name, tr(element.getAttribute(name)));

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

    fitCaptions(byId("Quon"));
    const core = await coreReady;

    // ---- the window ----
    const letters = "abcdefgh";
    const segment = (letter) => byId("s" + letter);
    const isLit = (letter) => segment(letter).getAttribute("aria-checked") === "true";
    const setLit = (letter, lit) => segment(letter).setAttribute("aria-checked", lit ? "true" : "false");
    const litMask = () => [...letters].reduce((mask, l, i) => (isLit(l) ? mask | (1 << i) : mask), 0);
    const showMask = (mask) => [...letters].forEach((l, i) => setLit(l, (mask >> i) & 1));

    // The error box: plain text, control and bidirectional characters made visible by the
    // window's rule, a very long typed text shortened in the middle as the window's box does,
    // whole characters only.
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
        byId("ErrorText").textContent = shorten(core("boxText", message));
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
            return tr("Ни один набор сегментов не даёт %1 при текущих весах").replace("%1", result.code);
        const which = result.patterns.map((letters) => letters || tr("ни один не горит"));
        return tr("Код %1 дают несколько наборов сегментов при текущих весах (%2: %3): веса перекрываются")
            .replace("%1", result.code)
            .replace("%2", String(result.patterns.length))
            .replace("%3", which.join(", "));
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
        const result = core("applyWeights", ...[...letters].map((l) => byId(l).value));
        if (result.bad >= 0) {
            const field = byId(letters[result.bad]);
            showError(result.message, () => {
                field.focus();
                field.select();
            });
        }
    });
    byId("Button2").addEventListener("click", () => showCode(core("convert", litMask())));
    byId("Button3").addEventListener("click", () => showMask(0));
    byId("Button4").addEventListener("click", () => showMask(0xff));
    [["dec", 0], ["hexh", 1], ["bin", 2]].forEach(([id, notation]) => {
        byId(id).addEventListener("keydown", (event) => {
            if (event.key !== "Enter")
                return;
            event.preventDefault();
            const field = event.currentTarget;
            const result = core("patternOf", field.value, notation);
            if (result.lit < 0) {
                showError(patternError(result), () => field.focus());
                return;
            }
            showMask(result.lit);
            showCode(core("convert", result.lit));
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

    // On a screen narrower than the window, the whole window is scaled down, nothing cut.
    const quon = byId("Quon");
    const fullWidth = quon.getBoundingClientRect().width;
    const fit = () => {
        const margin = parseFloat(getComputedStyle(document.body).marginLeft);
        const room = document.documentElement.clientWidth - 2 * margin;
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
    // The commands that light digits, which segcode can draw.
    const drawn = new Set(["text", "table", "font", "glyphs", "frames"]);
    // What was typed goes to segcode as typed, untrimmed: the page is the same program.
    const value = (id) => byId(id).value;
    // The frames go on the command line, or where they would make it too long for a shell
    // (Windows' takes 8,191 characters), in a frames file read from standard input.
    const kFramesOnTheLine = 8000;
    const segcodeArgs = (format, framesFromFile = false) => {
        const command = value("sc-command");
        const args = [command];
        // A value that looks like an option is joined to its option's name.
        const option = (name, text) => (text.startsWith("-") ? args.push(name + "=" + text) : args.push(name, text));
        // Seven segments are segcode's default; a board's digits are its own kind.
        if (value("sc-segments") !== "")
            args.push("--segments", value("sc-segments"));
        const module = command === "text" || command === "frames" ? value("sc-module") : "";
        // A text that looks like an option comes last, after "--", which ends the options.
        const text = value("sc-text");
        const textLast = text.startsWith("-");
        if (command === "text" && !textLast)
            args.push(text);
        if (command === "table" && value("sc-chars") !== "")
            option("--chars", value("sc-chars"));
        if (command === "font" && value("sc-range") !== "")
            option("--range", value("sc-range"));
        if (command === "frames")
            args.push("--patterns", ...(framesFromFile ? ["--frames-file", "-"] : frames.patterns()));
        if (module) {
            args.push("--module", module);
        } else {
            if ((command === "text" || command === "frames") && value("sc-digits") !== "")
                option("--digits", value("sc-digits"));
            if (command === "text") {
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
        // A pattern is a digit's whole state: the glyphs only draw a scrolled text.
        if (command !== "frames")
            args.push(...glyphArgs());
        if (command === "frames" && value("sc-frame-ms") !== "")
            option("--frame-ms", value("sc-frame-ms"));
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
    const glyphArgs = () => {
        const args = byId("sc-lower").checked ? ["--lower-case"] : [];
        // The glyphs' text is read as segcode reads a glyph file: blank lines and comments skipped.
        for (const definition of core("glyphLines", value("sc-glyphs")))
            args.push(...(definition.startsWith("-") ? ["--glyph=" + definition] : ["--glyph", definition]));
        return args;
    };
    // As a shell reads it: each argument that needs it in single quotes; one that holds a
    // control or an invisible character in $'…' with those characters as their UTF-8 bytes, so
    // that the line shows them and nothing in it reorders or hides the rest.
    const invisible = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}]/u;
    const encoder = new TextEncoder();
    const shellWord = (arg) => {
        if (/^[A-Za-z0-9_.,:=+\/@%-]+$/.test(arg))
            return arg;
        if (!invisible.test(arg))
            return "'" + arg.replace(/'/g, "'\\''") + "'";
        let word = "$'";
        for (const character of arg) {
            if (invisible.test(character) || character === "\uFFFD")
                word += [...encoder.encode(character)].map((b) => "\\x" + b.toString(16).padStart(2, "0")).join("");
            else
                word += character === "'" || character === "\\" ? "\\" + character : character;
        }
        return word + "'";
    };

    // A long output is shown in part (the page stays quick); Copy and Download take it whole.
    const kShownLimit = 30000;
    const output = byId("sc-output");
    const status = (text) => (byId("sc-status").textContent = text);
    const note = byId("sc-note");
    const kShownCommandLine = 2000;
    let lastCommandLine = "";
    let lastOutput = "";
    let lastPicture = "";
    let pictureUrl = "";
    const showAnswer = (answer, args) => {
        const { result, picture } = answer;
        const ok = result.status === 0;
        lastOutput = ok ? result.out : "";
        const text = ok ? result.out : result.err;
        let end = Math.min(text.length, kShownLimit);
        if (end < text.length && /[\uD800-\uDBFF]/.test(text[end - 1]))
            --end;
        output.textContent = text.slice(0, end);
        note.textContent = end < text.length
            ? tr("Показаны первые %1 из %2 знаков вывода; «Копировать» и «Скачать» берут его целиком.")
                  .replace("%1", end.toLocaleString(language)).replace("%2", text.length.toLocaleString(language))
            : "";
        output.dataset.status = String(result.status);
        output.dataset.args = JSON.stringify(args);
        // For the benchmark: when it was shown, and how long segcode itself took.
        output.dataset.shownAt = String(performance.now());
        output.dataset.segcodeMs = String(answer.elapsed);
        status(ok ? "" : tr("segcode не принимает эти параметры (см. сообщение)."));
        byId("sc-copy").disabled = byId("sc-download").disabled = !ok;

        // The picture is an image, never markup of the page's own.
        if (pictureUrl)
            URL.revokeObjectURL(pictureUrl);
        pictureUrl = "";
        lastPicture = picture || "";
        const image = byId("sc-picture");
        // An animation is seen in the editor, which plays it: its picture, a large SVG image
        // that the browser would draw on the page's own thread, is only downloaded.
        if (picture && value("sc-command") !== "frames") {
            pictureUrl = URL.createObjectURL(new Blob([picture], { type: "image/svg+xml" }));
            image.src = pictureUrl;
            const title = /<title[^>]*>([^<]*)<\/title>/.exec(picture);
            image.alt = title ? title[1].replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&") : "";
        } else {
            image.removeAttribute("src");
            image.alt = "";
        }
        byId("sc-figure").hidden = !pictureUrl;
        if (answer.pictureTooLarge)
            note.textContent = (note.textContent + " " + tr("Рисунок такого длинного вывода слишком велик, чтобы показать его здесь.")).trim();
        byId("sc-download-picture").disabled = !lastPicture;
    };

    // segcode runs in a worker of its own; only the newest request waits while one runs, so
    // typing never queues work and never waits for it.
    const worker = new Worker(URL.createObjectURL(new Blob([byId("segcode-worker").textContent], { type: "text/javascript" })));
    let workerReady = false;
    let running = null;
    let waiting = null;
    // Requests whose answers the page takes in (frames segcode makes), each answered in turn.
    const queued = [];
    let lastId = 0;
    const send = () => {
        if (!workerReady || running || !(queued.length || waiting))
            return;
        running = queued.length ? queued.shift() : waiting;
        if (running === waiting)
            waiting = null;
        worker.postMessage({ id: running.id, args: running.args, pictureArgs: running.pictureArgs, input: running.input });
    };
    worker.addEventListener("message", (event) => {
        if (event.data.ready) {
            workerReady = true;
            send();
            return;
        }
        const done = running;
        running = null;
        if (done.answered) {
            done.answered(event.data.result);
        } else if (!waiting) {
            showAnswer(event.data, done.args);
            form.dataset.busy = "false";
        }
        send();
    });
    const segcodeFrames = (args, input) => new Promise((answered) => {
        queued.push({ id: ++lastId, args, pictureArgs: null, input, answered });
        send();
    });
    worker.addEventListener("error", (event) => {
        event.preventDefault();
        status(tr("segcode не запустился в этом браузере: %1").replace("%1", event.message || ""));
    });
    worker.postMessage({ packed: byId("segcode-module").textContent });

    // ---- the display editors: the frames of an animation, and a glyph being drawn ----
    const frames = dravikFrames.open({
        byId, tr, core, language,
        changed: () => runSegcode(),
        segcodeFrames,
        board: () => value("sc-module"),
        extraArgs: glyphArgs,
        setDigits: (digits) => {
            byId("sc-digits").value = String(digits);
            runSegcode();
        },
    });
    const glyphPanel = dravikGlyphPanel.open({ byId, tr, core });
    const framesFile = () => frames.patterns().join("\n") + "\n";
    const framesFileName = () => defaultName() + ".txt";
    // The display the form describes: a board's own, or the kind and the digits typed (the
    // last good number while one is being typed).
    let editorDigits = 4;
    const digitsPlaceholder = byId("sc-digits").placeholder;
    const layOutDisplays = () => {
        const board = value("sc-module") ? core("board", value("sc-module")) : null;
        const kind = board ? board.kind : value("sc-segments") || "7";
        const typed = Number(value("sc-digits"));
        if (value("sc-digits") === "")
            editorDigits = 4;
        else if (/^[0-9]+$/.test(value("sc-digits")) && typed >= 1 && typed <= 255)
            editorDigits = typed;
        frames.layout(kind, board ? board.digits : editorDigits, board ? board.colonDigit : -1);
        glyphPanel.layout(kind);
    };

    // The form and the frames live in the page's address (its fragment): a reload keeps them,
    // a link shares them, from a file too. Only what differs from the page as it opens is there.
    const kAddressLimit = 65536;
    const stateFields = [...form.querySelectorAll("input[id^='sc-'], select[id^='sc-'], textarea[id^='sc-']")]
        .filter((field) => field.type !== "file");
    const asOpened = (field) => (field.type === "checkbox" ? field.defaultChecked
        : field.tagName === "SELECT" ? ([...field.options].find((o) => o.defaultSelected) || field.options[0]).value
        : field.defaultValue);
    const current = (field) => (field.type === "checkbox" ? field.checked : field.value);
    let addressWritten = location.hash.slice(1);
    let addressTimer = 0;
    let tooLongSaid = false;
    const addressState = () => {
        const state = new URLSearchParams();
        for (const field of stateFields)
            if (current(field) !== asOpened(field))
                state.set(field.id.slice(3), field.type === "checkbox" ? (field.checked ? "1" : "0") : field.value);
        if (value("sc-command") === "frames" && frames.encoded())
            state.set("frames", frames.encoded());
        return state.toString();
    };
    // Written a moment after the last change: browsers refuse an address renewed at every keystroke.
    const keepInAddress = () => {
        clearTimeout(addressTimer);
        addressTimer = setTimeout(() => {
            const state = addressState();
            const tooLong = state.length > kAddressLimit;
            if (tooLong || tooLongSaid)
                byId("sc-address").textContent = !tooLong ? "" : tr("Это слишком много для адреса страницы (%1 знаков, можно %2): перезагрузка и ссылка его не сохранят. Скачайте файл кадров или файл символов, чтобы сохранить работу.")
                    .replace("%1", state.length.toLocaleString(language)).replace("%2", kAddressLimit.toLocaleString(language));
            tooLongSaid = tooLong;
            if (tooLong || state === addressWritten)
                return;
            addressWritten = state;
            history.replaceState(null, "", state ? "#" + state : location.pathname + location.search);
        }, 300);
    };
    const restoreFromAddress = () => {
        const state = new URLSearchParams(location.hash.slice(1));
        const unread = [];
        for (const [name, text] of state) {
            const field = name !== "frames" && stateFields.find((f) => f.id === "sc-" + name);
            if (name === "frames") {
                continue;
            } else if (!field) {
                unread.push(name);
            } else if (field.type === "checkbox") {
                field.checked = text === "1";
            } else if (field.tagName === "SELECT" && ![...field.options].some((o) => o.value === text)) {
                unread.push(name);
            } else {
                field.value = text;
            }
        }
        for (const field of stateFields)
            if (!state.has(field.id.slice(3)))
                field.type === "checkbox" ? (field.checked = field.defaultChecked) : (field.value = asOpened(field));
        layOutDisplays();
        if (state.has("frames") && !frames.decode(state.get("frames")))
            unread.push("frames");
        addressWritten = location.hash.slice(1);
        runSegcode();
        byId("sc-address").textContent = unread.length
            ? tr("Из адреса страницы не прочитано: %1.").replace("%1", unread.join(", ")) : "";
    };

    const runSegcode = () => {
        const command = value("sc-command");
        const module = (command === "text" || command === "frames") && value("sc-module") !== "";
        for (const row of form.querySelectorAll("[data-for]"))
            row.hidden = !row.dataset.for.split(" ").includes(command);
        for (const row of form.querySelectorAll("[data-without-module]"))
            row.hidden = row.hidden || module;
        for (const row of form.querySelectorAll("[data-for-format]"))
            row.hidden = !row.dataset.forFormat.split(" ").includes(value("sc-format"));
        const wiring = value("sc-wiring");
        byId("sc-wiring-value").hidden = !(wiring === "--bits" || wiring === "--weights");

        layOutDisplays();
        // Frames without a number of digits have the editor's four.
        byId("sc-digits").placeholder = command === "frames" ? "4" : digitsPlaceholder;
        if (command !== "frames")
            frames.pause();
        // Frames far too long for a line go to the file without the line being made first.
        const framesTooLong = command === "frames" &&
            frames.patterns().reduce((length, pattern) => length + pattern.length + 1, 0) > kFramesOnTheLine;
        let args = segcodeArgs(value("sc-format"), framesTooLong);
        lastCommandLine = "segcode " + args.map(shellWord).join(" ");
        let input;
        if (command === "frames" && (framesTooLong || lastCommandLine.length > kFramesOnTheLine)) {
            args = segcodeArgs(value("sc-format"), true);
            input = framesFile();
            lastCommandLine = "segcode " + args.map(shellWord).join(" ") + " < " + shellWord(framesFileName());
        }
        byId("fr-file-note").hidden = input === undefined;
        const commandLine = byId("sc-commandline");
        // A very long line (a text of 100,000 characters) is shown shortened in the middle:
        // laying it out whole would stop the page at every keystroke. Its button copies it whole.
        commandLine.textContent = lastCommandLine.length <= kShownCommandLine ? lastCommandLine
            : lastCommandLine.slice(0, kShownCommandLine / 2) + " … " + lastCommandLine.slice(-kShownCommandLine / 2);
        commandLine.dataset.args = JSON.stringify(args);
        form.dataset.busy = "true";
        const pictureArgs = drawn.has(command) ? segcodeArgs("svg", input !== undefined) : null;
        waiting = { id: ++lastId, args, pictureArgs, input };
        send();
        keepInAddress();
    };
    // A glyph file of one's own, read into the glyphs' field as it stands (nothing is uploaded).
    byId("sc-glyph-file").addEventListener("change", async (event) => {
        const file = event.target.files[0];
        if (!file)
            return;
        byId("sc-glyphs").value = await file.text();
        runSegcode();
    });
    // The panels' own fields (a text to scroll, a glyph being drawn) change no command.
    const ownField = (event) => event.target.closest("[data-own-fields]");
    form.addEventListener("input", (event) => ownField(event) || runSegcode());
    form.addEventListener("change", (event) => ownField(event) || runSegcode());
    form.addEventListener("submit", (event) => event.preventDefault());
    const copy = async (text) => {
        try {
            await navigator.clipboard.writeText(text);
            status(tr("Скопировано."));
        } catch (error) {
            status(tr("Браузер не разрешил копирование: выделите вывод и скопируйте его."));
        }
    };
    byId("sc-copy").addEventListener("click", () => copy(lastOutput));
    byId("sc-copy-commandline").addEventListener("click", () => copy(lastCommandLine));
    const download = (text, name, type) => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    };
    const defaultName = () => value("sc-name") ||
        { text: "display", table: "segment_codes", font: "font", glyphs: "glyphs", frames: "animation" }[value("sc-command")];
    byId("sc-download").addEventListener("click", () => {
        const format = value("sc-format");
        const extension = format === "c" && value("sc-storage") === "extern-definition" ? ".c"
                        : sourceFormats.get(format) || { json: ".json", svg: ".svg" }[format] || ".txt";
        download(lastOutput, defaultName() + extension, format === "svg" ? "image/svg+xml" : "text/plain");
    });
    byId("sc-download-picture").addEventListener("click", () => download(lastPicture, defaultName() + ".svg", "image/svg+xml"));
    for (const id of ["fr-download", "fr-download-too"])
        byId(id).addEventListener("click", () => download(framesFile(), framesFileName(), "text/plain"));
    restoreFromAddress();
    window.addEventListener("hashchange", () => {
        if (location.hash.slice(1) !== addressWritten)
            restoreFromAddress();
    });

    document.body.dataset.ready = "true";
})();
