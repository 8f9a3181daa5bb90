// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// segcode's panel: it reads the form, runs segcode (the WebAssembly module, in a worker) and
// shows what it answers. It holds no rule of its own, and what the user typed only ever
// reaches the page as text, never as markup. It comes after the window's script and the
// panel's markup, so the window is usable while the browser still reads this part.

(async () => {
    const { byId, tr, translate, language, translations, laidOut } = await dravikWindow;
    // The English of the panel's own texts, which the window needs none of: UTF-8 JSON in
    // base64, smaller than its Russian written in ASCII escapes.
    const panelEnglish = new TextDecoder().decode(dravikBridge.bytes(byId("segcode-english").textContent));
    Object.assign(translations, JSON.parse(panelEnglish));
    translate(byId("segcode"));
    // segcode's module, compiled in the background once the window works. The worker runs its
    // commands; the panel asks it here for what it draws and how it reads a glyph file.
    let segcode;
    try {
        segcode = await dravikBridge.open(byId("segcode-module").textContent);
    } catch (error) {
        byId("sc-status").textContent = tr("segcode не запустился в этом браузере: %1").replace("%1", () => error.message || "");
        return;
    }
    const form = byId("segcode-form");
    // What segcode knows of itself: its boards and chips fill the form's lists, its limits
    // bound the editor. What the form's fields mean is segcode's to say too ("form" below).
    const described = segcode("describe");
    for (const board of described.boards)
        byId("sc-module").add(new Option(board.name, board.name));
    const bitOrder = byId("sc-wiring").querySelector("option[value='--bits']");
    for (const name of new Set(described.chips.map((chip) => chip.name)))
        byId("sc-wiring").add(new Option(name, "--wiring=" + name), bitOrder);
    for (const name of described.options.find((option) => option.name === "--chip").choices)
        byId("sc-chip").add(new Option(name, name));
    const value = (id) => byId(id).value;
    // A board file of one's own, loaded in place of a built-in board: segcode reads it by its
    // name, and the address keeps it.
    const kLoadedBoard = "@board-file";
    let loaded = null; // {name, text, board}
    const loadBoard = (name, text) => {
        const board = segcode("boardFile", name, text);
        const note = byId("sc-board-note");
        if (board.error) {
            note.textContent = board.error;
            note.lang = "en";
            return false;
        }
        loaded = { name, text, board };
        let option = byId("sc-module").querySelector(`option[value="${kLoadedBoard}"]`);
        if (!option) {
            option = new Option("", kLoadedBoard);
            byId("sc-module").add(option);
        }
        option.textContent = tr("%1 (из файла)").replace("%1", () => board.name);
        byId("sc-module").value = kLoadedBoard;
        note.lang = "";
        note.textContent = tr("Плата %1 загружена из файла %2.").replace("%1", () => board.name).replace("%2", () => name);
        return true;
    };
    byId("sc-board-file").addEventListener("change", async (event) => {
        const file = event.target.files[0];
        event.target.value = "";
        if (!file)
            return;
        const most = described.limits.board_file_bytes;
        if (file.size > most) {
            byId("sc-board-note").textContent = tr("Файл платы больше %1 МиБ: столько segcode не читает.")
                .replace("%1", () => String(most / 1048576));
            return;
        }
        let text;
        try {
            text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
        } catch {
            byId("sc-board-note").textContent = tr("Файл платы — не текст UTF-8.");
            return;
        }
        if (loadBoard(file.name, text))
            runSegcode();
    });
    // The form's fields as segcode's form reads them: by name, a check box "1" when checked;
    // the editor adds its frames and digits.
    const fieldPairs = (extra = {}) => {
        const pairs = [];
        for (const field of stateFields)
            pairs.push(field.id.slice(3), field.type === "checkbox" ? (field.checked ? "1" : "") : field.value);
        pairs.push("frames", value("sc-command") === "frames" ? frames.patterns().join("\n") : "",
                   "editor-digits", String(editorDigits));
        if (loaded && value("sc-module") === kLoadedBoard)
            pairs.push("board-file", loaded.text, "board-file-name", loaded.name);
        for (const [name, text] of Object.entries(extra))
            pairs.push(name, text);
        return pairs;
    };
    let asked = null; // what the form means, as segcode last answered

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
    // The picture in the page's words: what it shows, then each digit's lit segments, read from
    // segcode's own SVG text (never parsed as a document, which would apply its style). A grid
    // names each digit by its character; a display counts them from the left.
    const kDescribedDigits = 100;
    const unescaped = (text) => text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
    const pictureWords = (picture, args) => {
        const command = args[0];
        const after = (name) => args[args.indexOf(name) + 1];
        // A board's name: a built-in one's, or the loaded board file's.
        const boardName = args.includes("--module") ? after("--module")
            : loaded && args.some((arg) => arg.startsWith("--board-file")) ? loaded.board.name : "";
        const title = command === "text" && boardName
            ? tr("Плата %2, зажжённая для «%1»").replace("%2", () => boardName) : {
                text: tr("Индикатор, зажжённый для «%1»"), table: tr("Символы «%1»"),
                font: tr("Шрифт кодов с %1 по %2"), glyphs: tr("Все символы"), read: tr("Таблица, прочитанная обратно"),
            }[command] || "";
        // What the title names, as segcode read it: the text typed, the table's characters, the codes.
        const named = unescaped((/<title[^>]*>([^<]*)<\/title>/.exec(picture) || ["", ""])[1]);
        const codes = /(\d+) to (\d+)$/.exec(named) || ["", "", ""];
        const operand = command === "text" ? value("sc-text") : named.replace(/^[^"]*"|"$/g, "");
        const shapes = [...picture.slice(0, picture.indexOf("</defs>")).matchAll(/ id="([^"]+)"/g)].map((m) => m[1]);
        const point = shapes.filter((id) => id !== "colon").pop();
        const digits = [];
        let count = 0;
        for (const m of picture.matchAll(/<g transform="[^"]*">((?:<use [^>]*>)*)<\/g>\n(?:<text[^>]*>([^<]*)<\/text>)?/g)) {
            if (++count > kDescribedDigits)
                continue;
            const lit = [...m[1].matchAll(/href="#([^"]+)" class="on"/g)].map(([, name]) =>
                name === "colon" ? tr("двоеточие") : name === point ? tr("точка") : name);
            const label = m[2] !== undefined ? "«" + unescaped(m[2]) + "»" : tr("разряд %1").replace("%1", String(count));
            digits.push(label + ": " + (lit.length ? lit.join(" ") : tr("не горит")));
        }
        const more = count - digits.length;
        return { title: command === "font" ? title.replace("%1", codes[1]).replace("%2", codes[2])
            : title.replace("%1", () => operand), // the user's text, no replacement pattern in it read
                 digits: digits.join("; ") + (more > 0 ? "; " + tr("и ещё %1").replace("%1", more.toLocaleString(language)) : "") };
    };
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
            const words = pictureWords(picture, args);
            image.alt = words.title;
            byId("sc-picture-words").textContent = words.digits;
        } else {
            image.removeAttribute("src");
            image.alt = "";
            byId("sc-picture-words").textContent = "";
        }
        byId("sc-figure").hidden = !pictureUrl;
        if (answer.pictureTooLarge)
            note.textContent = (note.textContent + " " + tr("Рисунок такого длинного вывода слишком велик, чтобы показать его здесь.")).trim();
        byId("sc-download-picture").disabled = !lastPicture;
    };

    // segcode runs in a worker of its own; only the newest request waits while one runs, so
    // typing never queues work and never waits for it. A run that a newer request has made
    // useless for half a second, or that the user cancels, ends at once: its worker is stopped
    // and a new one, given the module compiled once, serves the next request.
    const kSupersededAfter = 500; // ms
    const workerSource = URL.createObjectURL(new Blob([byId("segcode-worker").textContent], { type: "text/javascript" }));
    let worker = null;
    let workerReady = false;
    let running = null;
    let waiting = null;
    // Requests whose answers the page takes in (frames segcode makes), each answered in turn.
    const queued = [];
    let lastId = 0;
    let supersede = 0;
    let busyTimer = 0;
    const outputs = byId("sc-outputs");
    // While the output is not the shown command line's: the outputs are marked busy at once,
    // and after a moment (not at every keystroke) the status says so, with a Cancel button.
    const showBusy = (busy) => {
        form.dataset.busy = String(busy);
        outputs.setAttribute("aria-busy", String(busy));
        clearTimeout(busyTimer);
        byId("sc-running").hidden = true;
        if (busy) {
            for (const id of ["sc-copy", "sc-download", "sc-download-picture"])
                byId(id).disabled = true;
            busyTimer = setTimeout(() => {
                byId("sc-running").hidden = false;
                status(tr("segcode работает…"));
            }, 200);
        }
    };
    const send = () => {
        if (!workerReady || running || !(queued.length || waiting))
            return;
        running = queued.length ? queued.shift() : waiting;
        if (running === waiting)
            waiting = null;
        running.started = performance.now();
        worker.postMessage({ id: running.id, args: running.args, pictureArgs: running.pictureArgs, input: running.input,
                             files: running.files });
    };
    const onMessage = (event) => {
        if (event.data.ready) {
            workerReady = true;
            send();
            return;
        }
        clearTimeout(supersede);
        const done = running;
        running = null;
        if (event.data.failed !== undefined) {
            // The module failed: said in the page's words, and a new worker, since the old
            // module's state is not to be trusted.
            const message = tr("segcode остановился: %1").replace("%1", () => event.data.failed);
            if (done.answered) {
                done.answered({ status: -1, out: "", err: message });
            } else if (!waiting && done.id === newestShown) {
                showBusy(false);
                output.textContent = "";
                output.dataset.status = "failed";
                output.dataset.args = "";
                status(message);
            }
            worker.terminate();
            startWorker();
            return;
        }
        if (done.answered) {
            done.answered(event.data.result);
        } else if (!waiting && done.id === newestShown) {
            showAnswer(event.data, done.args);
            showBusy(false);
        }
        send();
    };
    const startWorker = () => {
        worker = new Worker(workerSource);
        workerReady = false;
        worker.addEventListener("message", onMessage);
        worker.addEventListener("error", (event) => {
            event.preventDefault();
            status(tr("segcode не запустился в этом браузере: %1").replace("%1", () => event.message || ""));
        });
        worker.postMessage({ module: segcode.module });
    };
    // The running request ends unanswered (a request the page waits for hears so).
    const restartWorker = () => {
        clearTimeout(supersede);
        worker.terminate();
        const ended = running;
        running = null;
        if (ended && ended.answered)
            ended.answered({ status: -1, out: "", err: tr("Отменено.") });
        startWorker();
    };
    let newestShown = 0;
    const request = (args, pictureArgs, input, files) => {
        waiting = { id: ++lastId, args, pictureArgs, input, files };
        newestShown = lastId;
        showBusy(true);
        if (running && !running.answered) {
            clearTimeout(supersede);
            supersede = setTimeout(() => {
                if (running && waiting && !running.answered)
                    restartWorker();
            }, Math.max(0, kSupersededAfter - (performance.now() - running.started)));
        }
        send();
    };
    byId("sc-cancel").addEventListener("click", () => {
        waiting = null;
        queued.length = 0;
        restartWorker();
        showBusy(false);
        output.textContent = "";
        output.dataset.status = "cancelled";
        output.dataset.args = "";
        note.textContent = "";
        status(tr("Отменено: вывода для этой командной строки нет. Измените параметры, чтобы запустить снова."));
        lastAsked = { args: "", input: undefined };
    });
    // A request refused before it starts: what runs for an older one is of no use now.
    const refuse = (args, message) => {
        waiting = null;
        newestShown = ++lastId;
        if (running && !running.answered)
            restartWorker();
        showBusy(false);
        for (const id of ["sc-copy", "sc-download", "sc-download-picture"])
            byId(id).disabled = true;
        lastOutput = lastPicture = "";
        output.textContent = message;
        output.dataset.status = "refused";
        output.dataset.args = JSON.stringify(args);
        note.textContent = "";
        byId("sc-figure").hidden = true;
        status(message);
    };
    const segcodeFrames = (args, input) => new Promise((answered) => {
        queued.push({ id: ++lastId, args, pictureArgs: null, input, files: asked ? asked.files : [], answered });
        send();
    });
    startWorker();

    // A file of the user's as segcode reads it: refused before it is read when larger than segcode
    // takes, strict UTF-8 (a byte-order mark left out), or null with the reason said.
    const kFileWords = {
        glyphs: [tr("Файл символов больше %1 МиБ: столько segcode не читает."), tr("Файл символов — не текст UTF-8.")],
        frames: [tr("Файл кадров больше %1 МиБ: столько segcode не читает."), tr("Файл кадров — не текст UTF-8.")],
    };
    const readText = async (file, kind) => {
        const most = kind === "glyphs" ? described.limits.glyph_file_bytes : described.limits.frames_file_bytes;
        const [tooLarge, notText] = kFileWords[kind];
        if (file.size > most) {
            status(tooLarge.replace("%1", () => String(most / 1048576)));
            return null;
        }
        try {
            return new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
        } catch {
            status(notText);
            return null;
        }
    };

    // ---- the display editors: the frames of an animation, and a glyph being drawn ----
    // The board on the desk, lit with the frame the editor shows.
    const boardArgs = () => (value("sc-module") === kLoadedBoard && loaded ? ["", loaded.text]
        : value("sc-module") ? [value("sc-module"), ""] : null);
    const boardInfo = () => (value("sc-module") === kLoadedBoard ? (loaded && loaded.board)
        : value("sc-module") ? segcode("board", value("sc-module")) : null);
    const boardLink = dravikBoardLink.open({
        byId, tr, segcode,
        boardArgs,
        sketch: () => {
            const args = boardArgs();
            if (!args)
                return { error: tr("Выберите плату в форме: скетч делается для неё.") };
            const result = args[0] ? segcode("segcode", "font", "--module", args[0], "--format", "arduino")
                : segcode("segcodeWithFiles", "", "", "1", "board.json", args[1], "font", "--board-file", "board.json",
                          "--format", "arduino");
            if (result.status !== 0)
                return { error: result.err.trim() };
            const name = args[0] || loaded.board.name;
            return { text: result.out, name: name.replace(/[^A-Za-z0-9_-]/g, "_") + ".ino" };
        },
        download: (text, name) => download(text, name, "text/plain"),
        connected: () => boardFinder.connected(),
        boardDigits: () => (boardInfo() ? boardInfo().digits : 0),
        boardKind: () => (boardInfo() ? boardInfo().kind : ""),
    });
    const frames = dravikFrames.open({
        byId, tr, segcode, language,
        // Only the frames editor's own frames: while a board is being found, its patterns stay.
        shown: (pattern) => value("sc-command") === "frames" && boardLink.shown(pattern),
        mostFrames: described.limits.frames,
        frameTimes: described.limits.frame_ms,
        changed: () => runSegcode(),
        segcodeFrames,
        board: () => value("sc-module"),
        scrollArgs: (text) => segcode("form", ...fieldPairs({ "scroll-text": text })).scrollArgs,
        framesFileArgs: () => segcode("form", ...fieldPairs()).framesFileArgs,
        frameMs: () => (asked ? asked.frameMs : described.limits.default_frame_ms),
        framesFileName: () => asked.framesFileName,
        readText,
        download: (text, name) => download(text, name, "text/plain"),
        setDigits: (digits) => {
            byId("sc-digits").value = String(digits);
            runSegcode();
        },
    });
    // A glyph drawn in its panel becomes a line of the glyphs' field; a character drawn again
    // takes the place of its line.
    const glyphPanel = dravikGlyphPanel.open({
        byId, tr, segcode,
        addGlyph: (character, line) => {
            const field = byId("sc-glyphs");
            const lines = field.value === "" ? [] : field.value.split("\n");
            const at = lines.findIndex((l) => l.startsWith(character + "="));
            if (at >= 0)
                lines[at] = line;
            else
                lines.push(line);
            field.value = lines.join("\n");
            runSegcode();
        },
    });
    // A table read back, taken on: its frames into the editor, or its own forms as the glyphs of
    // the same table for another wiring. segcode reads it as the form asks, in another format.
    const readAs = (format) => {
        const args = asked.args.slice(0, asked.args.indexOf("--format"));
        const result = segcode("segcodeWithInput", value("sc-table"), ...args, "--format", format);
        if (result.status !== 0)
            status(result.err.trim());
        return result.status === 0 ? result.out : null;
    };
    byId("rd-to-editor").addEventListener("click", async () => {
        const patterns = readAs("patterns");
        if (patterns === null)
            return;
        byId("sc-command").value = "frames";
        runSegcode();
        await frames.takeFramesFile(patterns);
        byId("fr-display").scrollIntoView({ block: "nearest" });
    });
    byId("rd-to-glyphs").addEventListener("click", () => {
        const glyphs = readAs("glyphs");
        const found = glyphs === null ? null : JSON.parse(readAs("json"));
        if (!found)
            return;
        byId("sc-glyphs").value = glyphs;
        if (found.table === "font") {
            byId("sc-command").value = "font";
            byId("sc-range").value = found.first + "-" + (found.first + found.entries.length - 1);
        } else {
            byId("sc-command").value = "table";
            byId("sc-chars").value = found.table === "0-9" ? "0123456789" : "0123456789AbCdEF";
        }
        runSegcode();
        byId("sc-wiring").focus();
        status(tr("Формы таблицы записаны в «Свои символы»: выберите подключение."));
    });
    const boardFinder = dravikBoardFinder.open({
        byId, tr, segcode,
        kind: () => value("sc-segments") || "7",
        identify: () => ["identify", "--chip", value("sc-chip"), "--digits", value("sc-digits"),
                         "--segments", value("sc-segments") || "7"],
        probe: () => [value("sc-chip"), value("sc-segments") || "7", value("sc-digits")],
        link: boardLink,
        setSaw: (text) => {
            byId("sc-saw").value = text;
            runSegcode();
        },
        useBoard: (name, text) => {
            if (!loadBoard(name, text))
                return;
            // The board found, lit for its check: a text command takes it.
            byId("sc-command").value = "text";
            byId("sc-text").value = "8.".repeat(loaded.board.digits);
            runSegcode();
        },
    });
    // The display the form describes: a board's own, or the kind and the digits typed (the
    // last good number while one is being typed).
    let editorDigits = 4;
    const digitsPlaceholder = byId("sc-digits").placeholder;
    const layOutDisplays = () => {
        const answer = value("sc-module") === kLoadedBoard ? (loaded && loaded.board)
            : value("sc-module") ? segcode("board", value("sc-module")) : null;
        const board = answer && !answer.error ? answer : null;
        const kind = board ? board.kind : value("sc-segments") || "7";
        const typed = Number(value("sc-digits"));
        if (value("sc-digits") === "")
            editorDigits = 4;
        else if (/^[0-9]+$/.test(value("sc-digits")) && typed >= described.limits.digits.least &&
                 typed <= described.limits.digits.most)
            editorDigits = typed;
        // A colon of the board's own is lit as its marks are, by the name "colon".
        const marks = !board ? [] : board.colonOfItsOwn && !board.marks.includes("colon") ? ["colon", ...board.marks]
            : board.marks;
        frames.layout(kind, board ? board.digits : editorDigits, board ? board.colonDigit : -1, marks,
                      Boolean(board && board.colonOfItsOwn));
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
        if (loaded && value("sc-module") === kLoadedBoard) {
            state.set("board", loaded.text);
            state.set("board-name", loaded.name);
        }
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
        // A loaded board first: the board list then offers it.
        if (state.has("board") && !loadBoard(state.get("board-name") || "board.json", state.get("board")))
            unread.push("board");
        for (const [name, text] of state) {
            const field = name !== "frames" && stateFields.find((f) => f.id === "sc-" + name);
            if (name === "frames" || name === "board" || name === "board-name") {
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
        let cut = "";
        if (state.has("frames")) {
            const read = frames.decode(state.get("frames"));
            if (!read)
                unread.push("frames");
            else if (read !== "all")
                cut = tr("Ссылка обрезана: прочитаны %1 целых кадров из её начала.").replace("%1", () => String(read));
        }
        addressWritten = location.hash.slice(1);
        runSegcode();
        byId("sc-address").textContent = [cut, unread.length
            ? tr("Из адреса страницы не прочитано: %1.")
                .replace("%1", () => unread.map((name) => segcode("quote", name)).join(", ")) : ""].filter(Boolean).join(" ");
    };

    // What no run can do, refused before it starts, in the page's words: a NUL, which no
    // command line carries; a text too long for the page's segcode to finish in reasonable
    // time and memory, or to draw.
    const kMostTextCharacters = 1000000;
    const kMostDrawnCharacters = 100000;
    // What the page hands segcode on its standard input, past what segcode reads of it: said as
    // what the user made, not as a file the user never gave.
    const kInputWords = {
        frames: ["frames_file_bytes", "Кадры занимают больше %1 МиБ, а столько segcode не читает: уберите кадры или разряды."],
        glyphs: ["glyph_file_bytes", "Свои символы занимают больше %1 МиБ, а столько segcode не читает."],
        text: ["text_file_bytes", "Текст занимает больше %1 МиБ, а столько segcode не читает."],
        table: ["table_file_bytes", "Таблица занимает больше %1 МиБ, а столько segcode не читает."],
    };
    const utf8Bytes = (text) => (text.length * 3 <= 1048576 ? text.length * 3 : new TextEncoder().encode(text).length);
    const refusalOf = (args, input, via) => {
        if (via && input !== undefined) {
            const [limit, words] = kInputWords[via];
            const most = described.limits[limit];
            if (input.length > most || utf8Bytes(input) > most)
                return tr(words).replace("%1", () => String(most / 1048576));
        }
        if (args.some((arg) => arg.includes("\0")) || (input !== undefined && input.includes("\0")))
            return tr("Знак NUL (U+0000) нельзя передать segcode: его не несёт ни одна командная строка. Уберите его из полей.");
        const text = value("sc-command") === "text" ? value("sc-text") : "";
        if (text.length > kMostTextCharacters)
            return tr("Текст длиннее %1 знаков: segcode на странице не справится с ним за разумное время. Для такого текста запустите программу segcode.")
                .replace("%1", kMostTextCharacters.toLocaleString(language));
        if (text.length > kMostDrawnCharacters && value("sc-format") === "svg")
            return tr("Рисунок текста длиннее %1 знаков слишком велик для страницы: выберите другой вывод или запустите программу segcode.")
                .replace("%1", kMostDrawnCharacters.toLocaleString(language));
        return "";
    };
    let inputFile = { name: "", text: "" };
    let lastAsked = { args: "", input: undefined };
    const inputWhy = {
        frames: "Кадров слишком много для командной строки: segcode читает их из файла кадров на стандартном входе.",
        text: "Текст длиннее, чем берёт командная строка (128 КиБ): segcode читает его из файла на стандартном входе.",
        glyphs: "Своих символов слишком много для командной строки: segcode читает их из файла символов на стандартном входе.",
        table: "segcode читает таблицу со стандартного входа, как из файла.",
    };

    // A lone surrogate (half a character, which a field may hold) reaches segcode as U+FFFD
    // (the bridge's rule), and the command line shows that.
    const runSegcode = () => {
        const command = value("sc-command");
        layOutDisplays();
        asked = segcode("form", ...fieldPairs());
        // A format the command does not write gives way to one it does.
        for (const choice of byId("sc-format").options)
            choice.disabled = !asked.formats.includes(choice.value);
        byId("sc-format").value = asked.format;
        // Only the fields that take part in the command are shown.
        for (const row of form.querySelectorAll("[data-field]"))
            row.hidden = !asked.shown.includes(row.dataset.field);
        byId("sc-wiring-value").hidden = !asked.shown.includes("wiring-value");
        if (!asked.shown.includes("saw"))
            boardFinder.close();
        byId("sc-name").placeholder = asked.tableName;
        // Frames without a number of digits have the editor's four.
        byId("sc-digits").placeholder = command === "frames" ? "4" : digitsPlaceholder;
        if (command !== "frames")
            frames.pause();
        const args = asked.args;
        const via = asked.via;
        lastCommandLine = asked.commandLine;
        inputFile = { name: asked.inputName, text: asked.input };
        byId("sc-input-note").hidden = !via;
        byId("sc-input-why").textContent = via ? tr(inputWhy[via]) : "";
        const commandLine = byId("sc-commandline");
        // A very long line (a text of 100,000 characters) is shown shortened in the middle:
        // laying it out whole would stop the page at every keystroke. Its button copies it whole.
        commandLine.textContent = lastCommandLine.length <= kShownCommandLine ? lastCommandLine
            : lastCommandLine.slice(0, kShownCommandLine / 2) + " … " + lastCommandLine.slice(-kShownCommandLine / 2);
        commandLine.dataset.args = JSON.stringify(args);
        const input = via ? inputFile.text : undefined;
        // The same command line again (a field's change event after its input events) is not
        // run again: it would make Copy and Download wait while they are clicked.
        const sameAsAsked = commandLine.dataset.args;
        if (sameAsAsked === lastAsked.args && input === lastAsked.input && loaded === lastAsked.loaded) {
            keepInAddress();
            return;
        }
        lastAsked = { args: sameAsAsked, input, loaded };
        const refusal = refusalOf(args, input, via);
        if (refusal)
            refuse(args, refusal);
        else
            request(args, asked.pictureArgs, input, asked.files);
        keepInAddress();
    };
    // A glyph file of one's own, read into the glyphs' field as it stands (nothing is uploaded).
    byId("sc-glyph-file").addEventListener("change", async (event) => {
        const file = event.target.files[0];
        event.target.value = "";
        if (!file)
            return;
        const text = await readText(file, "glyphs");
        if (text === null)
            return;
        byId("sc-glyphs").value = text;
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
        } catch {
            status(tr("Браузер не разрешил копирование: выделите вывод и скопируйте его."));
        }
    };
    byId("sc-copy").addEventListener("click", () => copy(lastOutput));
    // Printed, the output is whole, not the part the page shows.
    let shownPart = null;
    window.addEventListener("beforeprint", () => {
        if (lastOutput && output.textContent.length < lastOutput.length) {
            shownPart = output.textContent;
            output.textContent = lastOutput;
        }
    });
    window.addEventListener("afterprint", () => {
        if (shownPart !== null)
            output.textContent = shownPart;
        shownPart = null;
    });
    byId("sc-copy-commandline").addEventListener("click", () => copy(lastCommandLine));
    const download = (text, name, type) => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    };
    // The download's name and ending are segcode's form's answer.
    byId("sc-download").addEventListener("click", () => {
        const format = value("sc-format");
        download(lastOutput, asked.downloadName, format === "svg" ? "image/svg+xml" : "text/plain");
    });
    byId("sc-download-picture").addEventListener("click", () =>
        download(lastPicture, asked.pictureName, "image/svg+xml"));
    byId("sc-download-input").addEventListener("click", () => download(inputFile.text, inputFile.name, "text/plain"));
    restoreFromAddress();
    window.addEventListener("hashchange", () => {
        if (location.hash.slice(1) !== addressWritten)
            restoreFromAddress();
    });

    // Ready when the window has its first layout too (its captions fitted, its width chosen).
    await laidOut;
    document.body.dataset.ready = "true";
})();
