// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// The window's behaviour: it reads the controls, asks the C++ core (the WebAssembly module)
// and writes back what it answers. It holds no rule of its own, and what the user typed only
// ever reaches the page as text, never as markup. What segcode's panel shares with it is the
// answer of `dravikWindow`.

const dravikWindow = (async () => {
    const settings = JSON.parse(document.getElementById("settings").textContent);
    const byId = (id) => document.getElementById(id);
    // The icon is in the page once, as the page's own.
    for (const image of document.querySelectorAll("img.icon"))
        image.src = document.querySelector("link[rel=icon]").href;
    // The modules' bytes are in the page: nothing is fetched, from disk or anywhere. The core
    // is compiled at once, so the window works as soon as this script has run.
    const core = await dravikBridge.openNow(byId("core-module").textContent);

    // The first of the user's languages that the page has wins; none of them gives Russian.
    const language = (() => {
        for (const tag of navigator.languages || [navigator.language || ""]) {
            const primary = String(tag).toLowerCase().split("-")[0];
            if (primary === "ru" || primary === "en")
                return primary;
        }
        return "ru";
    })();
    // Russian text -> English, the window's here; segcode's panel adds its own.
    const translations = settings.english;
    const tr = (russian) => (language === "en" && translations[russian]) || russian;
    document.documentElement.lang = language;
    // The captions of a part of the page (the part and what it holds) in the page's language;
    // the page's own texts are Russian in the page, English from its translations.
    const translate = (root) => {
        const each = (selector, change) => {
            if (root.matches(selector))
                change(root);
            root.querySelectorAll(selector).forEach(change);
        };
        each("[data-caption], [data-tr]", (element) => (element.textContent = tr(element.textContent)));
        each("[data-label]", (element) => element.setAttribute(
            "aria-label", tr(element.dataset.label).replace("%1", element.dataset.segment || element.id)));
        each("[data-tr-attrs]", (element) => {
            for (const name of element.dataset.trAttrs.split(" "))
                element.setAttribute(name, tr(element.getAttribute(name)));
        });
    };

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
    // `english`: a message the window words in English whatever its language (the weights').
    const showError = (message, then, english = false) => {
        byId("ErrorText").textContent = shorten(core("boxText", message));
        byId("ErrorText").lang = english ? "en" : "";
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
            }, true);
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

    // The window's captions are put in the page's language and its layout measured just before
    // it is first drawn, not while this script runs, which would hold up the window's start
    // (measuring here would lay out the page once more). Captions that do not fit are fitted,
    // and on a screen narrower than the window (a phone) the tools go under the digit and the
    // window grows to the screen's width, up to half as large again: the smallest control, a
    // 21-pixel field, grows past the 24 pixels a fingertip needs. Wherever the design's window
    // fits, it is the design's, at its pixels.
    const quon = byId("Quon");
    const laidOut = new Promise((done) => requestAnimationFrame(() => {
        for (const part of [quon, byId("AboutBox"), byId("keys")])
            translate(part);
        fitCaptions(quon);
        const fullWidth = quon.getBoundingClientRect().width;
        quon.classList.add("narrow");
        const narrowWidth = quon.getBoundingClientRect().width;
        quon.classList.remove("narrow");
        const fit = () => {
            const margin = parseFloat(getComputedStyle(document.body).marginLeft);
            const room = document.documentElement.clientWidth - 2 * margin;
            const narrow = room < fullWidth;
            quon.classList.toggle("narrow", narrow);
            quon.style.zoom = narrow ? String(Math.min(room / narrowWidth, 1.5)) : "";
        };
        window.addEventListener("resize", fit);
        fit();
        done();
    }));

    // When a conversion became possible, for the benchmark: milliseconds from navigation.
    document.body.dataset.readyAt = String(performance.now());
    return { byId, tr, translate, language, translations, laidOut };
})();
