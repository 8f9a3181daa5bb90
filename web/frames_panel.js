// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// The animation panel: the frames of a display, made by clicking its segments (and a board's
// marks), put in order, played, and handed to segcode's frames command as one pattern a digit. Frames made from a
// scrolling text or read from a frames file come from segcode itself, so they are its frames.
"use strict";

const dravikFrames = {
    // page: {byId, tr, segcode, language, mostFrames (segcode's limit), changed(),
    // segcodeFrames(args, input) -> Promise of segcode's JSON answer, readText(file, kind) -> a
    // file's text or null (its reason said), board(), the arguments
    // scrollArgs(text) and framesFileArgs() for segcode's frames of a scrolled text and of a
    // frames file, frameMs(), frameTimes ({least, most}: a frame's time, as segcode takes it),
    // framesFileName(), download(text, name), setDigits(digits),
    // shown(pattern): the frame now shown, as --patterns takes it}.
    open(page) {
        const { byId, tr, segcode } = page;
        const kMostFrames = page.mostFrames;
        const shapesOf = new Map();
        // Each kind keeps its own frames: a digit's mask means nothing to another kind. A frame
        // keeps digits beyond those shown, so narrowing the display for a moment loses nothing.
        const byKind = new Map();
        let kind = "";
        let shapes = null;
        let digits = 0;
        let colonDigit = -1;
        let markNames = [];
        let display = null;
        let strip = null;
        let state = null;
        const list = byId("fr-list");
        const say = (text) => (byId("fr-status").textContent = text);

        // Names by mask, each worked out once: a long animation repeats few patterns.
        let namesOf = new Map();
        const names = (mask) => {
            let text = namesOf.get(mask);
            if (text === undefined) {
                text = shapes.segments.filter((s, i) => (mask >> i) & 1).map((s) => s.name).join("");
                namesOf.set(mask, text);
            }
            return text;
        };
        // The list shows each frame's digits; its number is the option's place, which the frame
        // caption and screen readers tell, so a frame added or moved renames no other.
        const litMarks = (k) => markNames.filter((name, m) => (state.marks[k] >> m) & 1);
        // A frame's own time, as typed: "" where it takes the frame time. What segcode would not
        // take is still written with the frame, and segcode's answer says why.
        const ownTime = (k) => state.times[k];
        const timeText = (k) => (ownTime(k) ? " — " + tr("%1 мс").replace("%1", ownTime(k)) : "");
        const optionText = (k) => [state.frames[k].slice(0, digits).map((mask) => names(mask) || "–").join(" "),
            ...litMarks(k)].join(" + ") + timeText(k);
        const renderList = () => {
            list.replaceChildren(...state.frames.map((frame, k) => new Option(optionText(k))));
            list.selectedIndex = state.current;
        };
        let patterns = null; // the frames as --patterns takes them, until the next change
        // A board's marks follow the digits, by name, as --patterns takes them.
        // A frame of its own time has the time after a tab, as segcode reads a frame's line.
        const currentPatterns = () => (patterns = patterns ||
            state.frames.map((frame, k) => [...frame.slice(0, digits).map(names), ...litMarks(k)].join(",") +
                (ownTime(k) ? "\t" + ownTime(k) : "")));
        const timeField = byId("fr-time");
        let timeFrame = -1; // the frame whose time is being typed: playing may move on meanwhile
        const markBoxes = () => [...byId("fr-marks").querySelectorAll("input")];
        const renderFrame = () => {
            display.show(state.frames[state.current]);
            strip.show(state.frames, state.current);
            const k = state.current;
            page.shown([...state.frames[k].slice(0, digits).map(names), ...litMarks(k)].join(","));
            markBoxes().forEach((box, m) => (box.checked = ((state.marks[state.current] >> m) & 1) === 1));
            if (document.activeElement !== timeField || timeFrame < 0) // what is being typed stays
                timeField.value = ownTime(k);
            timeField.placeholder = String(page.frameMs());
            const caption = tr("Кадр %1 из %2").replace("%1", String(state.current + 1))
                .replace("%2", String(state.frames.length));
            byId("fr-caption").textContent = caption;
            byId("fr-display").setAttribute("aria-label", caption);
            if (list.selectedIndex !== state.current)
                list.selectedIndex = state.current;
            // A button that disables itself under the focus hands it to the other one, or to the
            // list, so that the focus does not fall to the page.
            const earlier = byId("fr-earlier");
            const later = byId("fr-later");
            earlier.disabled = state.current === 0;
            later.disabled = state.current === state.frames.length - 1;
            for (const [button, other] of [[earlier, later], [later, earlier]])
                if (button.disabled && document.activeElement === button)
                    (other.disabled ? list : other).focus();
        };
        const darkFrame = () => new Array(digits).fill(0);
        const edited = () => {
            patterns = null;
            renderFrame();
            page.changed();
        };

        // Every edit can be undone and redone: each is kept as the two steps that make and
        // unmake it (a toggle's are one), per display kind, the last kMostUndone of them.
        const kMostUndone = 1000;
        const undoButton = byId("fr-undo");
        const redoButton = byId("fr-redo");
        const renderHistory = () => {
            undoButton.disabled = state.done.length === 0;
            redoButton.disabled = state.undone.length === 0;
        };
        const record = (redo, undo) => {
            state.done.push({ redo, undo });
            if (state.done.length > kMostUndone)
                state.done.shift();
            state.undone.length = 0;
            renderHistory();
        };
        const replay = (from, to, step) => {
            const entry = from.pop();
            if (!entry)
                return;
            entry[step]();
            to.push(entry);
            patterns = null;
            renderList();
            renderFrame();
            renderHistory();
            page.changed();
        };
        const undo = () => replay(state.done, state.undone, "undo");
        const redo = () => replay(state.undone, state.done, "redo");
        undoButton.addEventListener("click", undo);
        redoButton.addEventListener("click", redo);
        // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y anywhere in the panel but its text fields, which keep
        // their own.
        byId("fr-panel").addEventListener("keydown", (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey || event.target.matches("input[type=text], input:not([type])"))
                return;
            const key = event.key.toLowerCase();
            if (key === "z" && !event.shiftKey)
                undo();
            else if ((key === "z" && event.shiftKey) || key === "y")
                redo();
            else
                return;
            event.preventDefault();
        });


        // A frame's own time, set as one edit when the field is left or Enter is pressed.
        const setTime = () => {
            const f = timeFrame < 0 ? state.current : timeFrame;
            timeFrame = -1;
            const typed = timeField.value.trim();
            const before = ownTime(f);
            if (typed === before)
                return;
            const put = (value) => () => {
                state.current = f;
                state.times[f] = value;
            };
            put(typed)();
            record(put(typed), put(before));
            list.options[f].text = optionText(f);
            edited();
        };
        timeField.addEventListener("input", () => {
            if (timeFrame < 0)
                timeFrame = state.current;
        });
        timeField.addEventListener("change", setTime);
        timeField.addEventListener("keydown", (event) => {
            if (event.key === "Enter" && !event.isComposing) {
                event.preventDefault(); // the form is not sent
                setTime();
            }
        });

        const toggleMark = (m) => {
            const f = state.current;
            const flip = () => {
                state.current = f;
                state.marks[f] ^= 1 << m;
            };
            flip();
            record(flip, flip);
            list.options[state.current].text = optionText(state.current);
            edited();
        };
        const toggle = (k, s) => {
            const f = state.current;
            const flip = () => {
                state.current = f;
                state.frames[f][k] ^= 1 << s;
            };
            flip();
            record(flip, flip);
            list.options[state.current].text = optionText(state.current);
            edited();
        };
        const go = (index) => {
            state.current = Math.max(0, Math.min(state.frames.length - 1, index));
            renderFrame();
        };
        // A frame shown by a key, or where playing stops, is told to a screen reader; not each
        // frame of a playing animation, which would be a stream of words.
        const announce = () => (byId("fr-live").textContent = byId("fr-caption").textContent);
        // PageUp and PageDown leave the focus where it is and show the frame before or after.
        const displayKeys = (event) => {
            const step = { PageUp: -1, PageDown: 1 }[event.key];
            if (!step || event.altKey || event.shiftKey)
                return false;
            go(state.current + step);
            announce();
            return true;
        };

        // The display as the form describes it: the kind (a board's own), its digits, the board's
        // colon on a digit's point.
        const layout = (newKind, newDigits, newColon, newMarks = [], colonOfItsOwn = false) => {
            if (newKind === kind && newDigits === digits && newColon === colonDigit &&
                newMarks.join("\n") === markNames.join("\n"))
                return;
            if (!shapesOf.has(newKind))
                shapesOf.set(newKind, segcode("digitShapes", newKind));
            kind = newKind;
            shapes = shapesOf.get(kind);
            namesOf = new Map();
            patterns = null;
            digits = newDigits;
            colonDigit = newColon;
            if (!byKind.has(kind))
                byKind.set(kind, { frames: [darkFrame()], marks: [0], times: [""], current: 0, done: [], undone: [] });
            state = byKind.get(kind);
            if (newMarks.join("\n") !== markNames.join("\n")) // another board's marks are not these
                state.marks = state.frames.map(() => 0);
            markNames = newMarks;
            const marks = byId("fr-marks");
            marks.hidden = markNames.length === 0;
            marks.querySelector("div").replaceChildren(...markNames.map((name, m) => {
                const label = document.createElement("label");
                const box = document.createElement("input");
                box.type = "checkbox";
                box.addEventListener("change", () => toggleMark(m));
                label.append(box, " ", name === "colon" && colonOfItsOwn ? tr("двоеточие") : name);
                return label;
            }));
            for (const frame of state.frames)
                while (frame.length < digits)
                    frame.push(0);
            const point = shapes.segments[shapes.segments.length - 1].name;
            display = dravikDisplay.create(byId("fr-display"), {
                shapes, digits, colonDigit, onToggle: toggle, onKey: displayKeys,
                words: {
                    digit: (k) => tr("Разряд %1").replace("%1", String(k + 1)),
                    segment: (name, k) => name !== point ? name
                        : k === colonDigit ? tr("%1: двоеточие").replace("%1", name) : tr("%1: точка").replace("%1", name),
                },
            });
            strip = dravikFrameStrip.create(byId("fr-strip"), { shapes, digits, colonDigit, onPick: (k) => go(k) });
            renderList();
            renderFrame();
            renderHistory();
        };
        // The strip takes as many pictures as its width: drawn again when the width changes.
        let stripWidth = byId("fr-strip").clientWidth;
        new ResizeObserver(() => requestAnimationFrame(() => {
            if (state && byId("fr-strip").clientWidth !== stripWidth) {
                stripWidth = byId("fr-strip").clientWidth;
                strip.show(state.frames, state.current);
            }
        })).observe(byId("fr-strip"));

        const insert = (frames, at, marks = frames.map(() => 0), times = frames.map(() => "")) => {
            if (state.frames.length + frames.length > kMostFrames) {
                say(tr("Не больше %1 кадров: столько берёт segcode.").replace("%1", kMostFrames.toLocaleString(page.language)));
                return false;
            }
            const before = state.current;
            const put = () => {
                state.frames.splice(at, 0, ...frames.map((frame) => [...frame]));
                state.marks.splice(at, 0, ...marks);
                state.times.splice(at, 0, ...times);
                state.current = at;
            };
            put();
            record(put, () => {
                state.frames.splice(at, frames.length);
                state.marks.splice(at, frames.length);
                state.times.splice(at, frames.length);
                state.current = before;
            });
            if (frames.length === 1 && list.options.length === state.frames.length - 1)
                list.add(new Option(optionText(at)), at);
            else
                renderList();
            edited();
            return true;
        };
        // A whole new set of frames (cleared, or made by segcode in place of a lone dark frame),
        // undone as a whole.
        const replaceAll = (frames, marks, times = frames.map(() => "")) => {
            const old = { frames: state.frames, marks: state.marks, times: state.times, current: state.current };
            const put = () => {
                state.frames = frames.map((frame) => [...frame]);
                state.marks = [...marks];
                state.times = [...times];
                state.current = 0;
            };
            put();
            record(put, () => {
                state.frames = old.frames;
                state.marks = old.marks;
                state.times = old.times;
                state.current = old.current;
            });
            patterns = null;
            renderList();
            edited();
        };
        byId("fr-clear").addEventListener("click", () => replaceAll([darkFrame()], [0]));
        byId("fr-add").addEventListener("click", () => insert([darkFrame()], state.current + 1));
        byId("fr-duplicate").addEventListener("click", () =>
            insert([[...state.frames[state.current]]], state.current + 1, [state.marks[state.current]],
                [ownTime(state.current)]));
        byId("fr-delete").addEventListener("click", () => {
            if (state.frames.length === 1) { // there is always a frame to draw on
                replaceAll([darkFrame()], [0]);
                return;
            }
            const at = state.current;
            const frame = state.frames[at];
            const lit = state.marks[at];
            const time = ownTime(at);
            const cut = () => {
                state.frames.splice(at, 1);
                state.marks.splice(at, 1);
                state.times.splice(at, 1);
                state.current = Math.min(at, state.frames.length - 1);
            };
            cut();
            record(cut, () => {
                state.frames.splice(at, 0, frame);
                state.marks.splice(at, 0, lit);
                state.times.splice(at, 0, time);
                state.current = at;
            });
            list.remove(at);
            edited();
        });
        const move = (step) => {
            const from = state.current;
            const to = from + step;
            if (to < 0 || to >= state.frames.length)
                return;
            const swap = (a, b) => () => {
                [state.frames[a], state.frames[b]] = [state.frames[b], state.frames[a]];
                [state.marks[a], state.marks[b]] = [state.marks[b], state.marks[a]];
                [state.times[a], state.times[b]] = [state.times[b], state.times[a]];
            };
            const there = swap(from, to);
            there();
            record(() => {
                there();
                state.current = to;
            }, () => {
                there();
                state.current = from;
            });
            list.options[to].text = optionText(to);
            list.options[from].text = optionText(from);
            state.current = to;
            edited();
        };
        byId("fr-earlier").addEventListener("click", () => move(-1));
        byId("fr-later").addEventListener("click", () => move(1));
        list.addEventListener("change", () => go(list.selectedIndex));
        list.addEventListener("keydown", (event) => {
            const step = { ArrowUp: -1, ArrowDown: 1 }[event.key];
            if (step && event.altKey) {
                event.preventDefault();
                move(step);
            } else if (event.key === "Delete") {
                event.preventDefault();
                byId("fr-delete").click();
            } else if (event.key === "Insert") {
                event.preventDefault();
                byId("fr-add").click();
            }
        });

        // Playing shows the frames in turn, each for its time, over and over, until paused.
        let timer = 0;
        const play = byId("fr-play");
        const timeOf = (k) => {
            const own = ownTime(k);
            const ms = /^[0-9]{1,5}$/.test(own) ? Number(own) : 0;
            return ms >= page.frameTimes.least && ms <= page.frameTimes.most ? ms : page.frameMs();
        };
        const pause = () => {
            const playing = timer !== 0;
            clearTimeout(timer);
            timer = 0;
            play.setAttribute("aria-pressed", "false");
            play.textContent = tr("Играть");
            if (playing)
                announce();
        };
        const tick = () => {
            go((state.current + 1) % state.frames.length);
            timer = setTimeout(tick, timeOf(state.current));
        };
        play.addEventListener("click", () => {
            if (timer) {
                pause();
                return;
            }
            play.setAttribute("aria-pressed", "true");
            play.textContent = tr("Пауза");
            timer = setTimeout(tick, timeOf(state.current));
        });

        // Frames that segcode made (a scrolled text, a frames file), read from its JSON: under the
        // default weights a digit's code is its mask. They follow the frames there are, or take
        // the place of a lone dark frame.
        const adopt = (answer) => {
            if (answer.status !== 0) {
                say(answer.err.trim());
                return;
            }
            const json = JSON.parse(answer.out);
            const made = json.frames.map((frame) => frame.codes);
            // A frame of a time of its own keeps it; the others take the frame time.
            const times = json.frames.map((frame) => (frame.ms !== json.frame_ms ? String(frame.ms) : ""));
            const lone = state.frames.length === 1 && state.frames[0].every((mask) => mask === 0) &&
                !state.marks[0] && !ownTime(0);
            const at = lone ? 0 : state.frames.length;
            if (lone && made.length <= kMostFrames) {
                replaceAll(made, made.map(() => 0), times);
                say(tr("Добавлены кадры %1–%2.").replace("%1", "1").replace("%2", String(made.length)));
            } else if (insert(made, at, made.map(() => 0), times)) {
                say(tr("Добавлены кадры %1–%2.").replace("%1", String(at + 1)).replace("%2", String(at + made.length)));
            }
        };
        byId("fr-scroll").addEventListener("click", async () => {
            adopt(await page.segcodeFrames(page.scrollArgs(byId("fr-scroll-text").value)));
        });
        byId("fr-scroll-text").addEventListener("keydown", (event) => {
            if (event.key === "Enter" && !event.isComposing) {
                event.preventDefault(); // the form is not sent
                byId("fr-scroll").click();
            }
        });
        // A frames file's frames, added as the editor's.
        const takeFramesFile = async (text) => {
            const answer = await page.segcodeFrames(page.framesFileArgs(), text);
            // Without a board the display takes the file's number of digits.
            if (answer.status === 0 && !page.board()) {
                const positions = JSON.parse(answer.out).positions;
                if (positions !== digits)
                    page.setDigits(positions);
            }
            adopt(answer);
        };
        byId("fr-file").addEventListener("change", async (event) => {
            const file = event.target.files[0];
            event.target.value = "";
            if (!file)
                return;
            const text = await page.readText(file, "frames");
            if (text !== null)
                await takeFramesFile(text);
        });
        const framesFile = () => currentPatterns().join("\n") + "\n";
        byId("fr-download").addEventListener("click", () => page.download(framesFile(), page.framesFileName()));

        return {
            layout,
            pause,
            takeFramesFile,
            // One pattern a frame, the digits from the left separated by commas, as --patterns
            // takes them.
            patterns: () => currentPatterns(),
            // The frames for the page's address: each digit's mask in base 36 (empty when dark),
            // "." between digits, then "-" and the lit marks' bits where a board's are lit, then
            // "*" and a time of its own in base 36, "_" between frames. Nothing for a lone dark
            // frame. A time segcode would not take stays out, as it would play.
            encoded: () => {
                if (state.frames.length === 1 && state.frames[0].every((mask) => mask === 0) && !state.marks[0] &&
                    !ownTime(0))
                    return "";
                return state.frames.map((frame, k) => frame.slice(0, digits).map((m) => (m ? m.toString(36) : ""))
                    .join(".") + (state.marks[k] ? "-" + state.marks[k].toString(36) : "") +
                    (ownTime(k) && timeOf(k) === Number(ownTime(k)) ? "*" + timeOf(k).toString(36) : "")).join("_");
            },
            // The frames from an address: "all" when every one is read, the number of whole frames
            // read from a link cut short in its last frame, or 0, and nothing changed, when they
            // are not this display's.
            decode(text) {
                const limit = 2 ** shapes.segments.length;
                const timed = text.split("_").map((frame) => frame.split("*"));
                const parts = timed.map(([frame]) => frame.split("-"));
                let frames = parts.map(([masks]) => masks.split(".").map((m) => (m ? parseInt(m, 36) : 0)));
                let marks = parts.map(([, lit]) => (lit === undefined ? 0 : parseInt(lit, 36)));
                let times = timed.map(([, ms]) => (ms === undefined ? "" : String(parseInt(ms, 36))));
                const { least, most } = page.frameTimes;
                const whole = (k) => frames[k].length === digits && parts[k].length <= 2 && timed[k].length <= 2 &&
                    frames[k].every((mask) => Number.isInteger(mask) && mask >= 0 && mask < limit) &&
                    Number.isInteger(marks[k]) && marks[k] >= 0 && marks[k] < 2 ** markNames.length &&
                    (times[k] === "" || (Number(times[k]) >= least && Number(times[k]) <= most));
                if (frames.length > kMostFrames || !/^[0-9a-z._*-]*$/.test(text))
                    return 0;
                let read = "all";
                const bad = frames.findIndex((frame, k) => !whole(k));
                if (bad === frames.length - 1 && bad > 0) { // cut inside its last frame
                    frames = frames.slice(0, bad);
                    marks = marks.slice(0, bad);
                    times = times.slice(0, bad);
                    read = bad;
                } else if (bad >= 0) {
                    return 0;
                }
                state.frames = frames;
                state.marks = marks;
                state.times = times;
                state.done = [];
                state.undone = [];
                renderHistory();
                state.current = 0;
                patterns = null;
                renderList();
                renderFrame();
                return read;
            },
        };
    },
};
