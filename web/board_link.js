// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT
// The real board lit from the page: over Web Serial, the serial display sketch on the board is
// sent each frame the editor shows, as the buffer segcode makes for that board (the message's
// bytes are segcode's too). Where the browser has no Web Serial, it says what works instead.
"use strict";

const dravikBoardLink = {
    // page: {byId, tr, segcode, boardArgs(): [the form's board name, or "" and its board file's
    // text], or null without a board; sketch(): the serial display sketch for that board, as
    // {name, text} or {error}; download(text, name); connected(): a board has answered;
    // boardDigits(), boardKind(): the form's board's}; returns
    // {shown(pattern): the editor's frame now shown, as --patterns takes it; board(); send(made)}.
    open(page) {
        const { byId, tr, segcode } = page;
        const serial = typeof navigator !== "undefined" ? navigator.serial : undefined;
        const kAskEveryMs = 500;   // a board that resets as its port opens answers once it has started
        const kAskTimes = 20;
        const kAnswerWaitMs = 1000; // a message unanswered this long does not hold the next back
        let port = null;
        let hello = null;
        let sending = false;
        let pending = null; // the newest message (made when it is sent) while one was on its way
        let lastShown = null;
        let answerTimer = 0;
        let heard = null; // resolves when the sketch's version line arrives
        let reading = null; // the port's reader, while it reads
        const say = (text) => (byId("fr-link-status").textContent = text);
        const setState = (connected) => {
            byId("fr-connect").hidden = connected;
            byId("fr-disconnect").hidden = !connected;
            byId("fr-link").dataset.state = connected ? "connected" : port ? "waiting" : "off";
        };
        if (!serial)
            say(tr("Этот браузер не даёт странице последовательный порт (Web Serial есть в Chromium, Chrome и Edge). Скачайте скетч для платы и перенесите в него кадры через «Скачать» — или откройте страницу в таком браузере."));

        const write = async (bytes) => {
            const writer = port.writable.getWriter();
            try {
                await writer.write(new Uint8Array(bytes));
            } finally {
                writer.releaseLock(); // held only while writing
            }
        };
        // `made()`: the message's bytes, or an answer with its error.
        const sendNow = async (made) => {
            const message = made();
            if (!message)
                return;
            if (message.error) {
                say(message.error);
                return;
            }
            sending = true;
            clearTimeout(answerTimer);
            answerTimer = setTimeout(answered, kAnswerWaitMs);
            try {
                await write(message.bytes);
            } catch {
                lost();
            }
        };
        const send = (made) => {
            if (!hello || !port)
                return;
            if (sending)
                pending = made;
            else
                sendNow(made);
        };
        const frameMessage = (pattern) => () => {
            const args = page.boardArgs();
            return args ? segcode("boardMessage", ...args, pattern) : null;
        };
        // The window's segments on the board's first digit, in place of the editor's frames.
        const mirror = byId("fr-mirror");
        const windowLetters = "abcdefgh";
        const windowPattern = () => {
            const lit = [...windowLetters].filter((l) => byId("s" + l).getAttribute("aria-checked") === "true").join("");
            return lit + ",".repeat(Math.max(0, page.boardDigits() - 1));
        };
        const mirrored = () => {
            if (page.boardKind() !== "7") {
                say(tr("Сегменты окна — это семь сегментов и точка: у этой платы другие разряды."));
                return;
            }
            send(frameMessage(windowPattern()));
        };
        new MutationObserver((records) => {
            if (mirror.checked && records.some((record) => /^s[a-h]$/.test(record.target.id)))
                mirrored();
        }).observe(document.body, { attributes: true, subtree: true, attributeFilter: ["aria-checked"] });
        mirror.addEventListener("change", () => {
            if (mirror.checked)
                mirrored();
            else if (lastShown !== null)
                send(frameMessage(lastShown));
        });
        const answered = () => {
            sending = false;
            clearTimeout(answerTimer);
            if (pending !== null && hello) {
                const next = pending;
                pending = null;
                sendNow(next);
            }
        };
        const lost = () => {
            const was = port !== null;
            port = null;
            hello = null;
            sending = false;
            pending = null;
            setState(false);
            if (was)
                say(tr("Плата отключена. Всё, что на странице, осталось; «Подключить плату» подключит её снова."));
        };
        const readLoop = async (reader) => {
            let line = "";
            try {
                for (;;) {
                    const { value, done } = await reader.read();
                    if (done)
                        break;
                    for (const byte of value) {
                        if (byte === 0x06 || byte === 0x15) {
                            if (byte === 0x15)
                                say(tr("Плата не приняла кадр: её скетч сделан для другой платы."));
                            answered();
                        } else if (byte === 0x0a) {
                            const found = segcode("hello", line);
                            line = "";
                            if (found && heard)
                                heard(found);
                        } else if (line.length < 200) {
                            line += String.fromCharCode(byte);
                        }
                    }
                }
            } catch {
                // the port went away: told below
            } finally {
                reader.releaseLock();
            }
            lost();
        };
        const connect = async () => {
            if (!serial) {
                say(tr("Этот браузер не даёт странице последовательный порт (Web Serial есть в Chromium, Chrome и Edge). Скачайте скетч для платы и перенесите в него кадры через «Скачать» — или откройте страницу в таком браузере."));
                return;
            }
            let chosen;
            try {
                chosen = await serial.requestPort();
                await chosen.open({ baudRate: 115200 });
            } catch (error) {
                say(tr("Порт не открыт: %1").replace("%1", () => error.message || ""));
                return;
            }
            port = chosen;
            setState(false);
            say(tr("Порт открыт; ждём ответа скетча…"));
            const answer = new Promise((resolve) => (heard = resolve));
            reading = port.readable.getReader();
            readLoop(reading);
            let found = null;
            for (let k = 0; k < kAskTimes && !found && port; ++k) {
                try {
                    await write([0xa5, 0x56]); // 0xA5 'V': which board, which protocol
                } catch {
                    break;
                }
                found = await Promise.race([answer, new Promise((resolve) => setTimeout(() => resolve(null), kAskEveryMs))]);
            }
            heard = null;
            if (!found || !port) {
                say(tr("Плата не ответила: на ней нет скетча segcode для последовательного порта. Скачайте «Скетч для платы», загрузите его и подключите снова."));
                await disconnect(false);
                return;
            }
            hello = found;
            setState(true);
            const formBoard = page.boardArgs();
            const expected = formBoard ? segcode("boardMessage", ...formBoard, "") : null;
            const fits = !expected || (!expected.error && segcode("hello", expected.hello).bytes === found.bytes);
            say(tr("Подключена плата %1: она показывает кадры редактора.").replace("%1", () => found.board) +
                (fits ? "" : " " + tr("Но её скетч сделан для другой платы, чем в форме: скачайте скетч для этой.")));
            if (mirror.checked)
                mirrored();
            else if (lastShown !== null)
                send(frameMessage(lastShown));
            page.connected();
        };
        const disconnect = async (tell = true) => {
            const closing = port;
            port = null;
            hello = null;
            setState(false);
            try {
                await reading.cancel(); // the port closes only once nothing reads it
                await closing.close();
            } catch {
                // already gone
            }
            if (tell)
                say(tr("Плата отключена; «Подключить плату» подключит её снова."));
        };
        byId("fr-connect").addEventListener("click", connect);
        byId("fr-disconnect").addEventListener("click", () => disconnect());
        byId("fr-sketch").addEventListener("click", () => {
            const sketch = page.sketch();
            if (sketch.error)
                say(sketch.error);
            else
                page.download(sketch.text, sketch.name);
        });
        if (serial)
            serial.addEventListener("disconnect", (event) => {
                if (event.target === port)
                    lost();
            });
        setState(false);
        return {
            shown(pattern) {
                lastShown = pattern;
                if (!mirror.checked)
                    send(frameMessage(pattern));
            },
            // The connected sketch's board ({board, bytes}), or null.
            board: () => (port && hello ? hello : null),
            // Any buffer of the sketch's size, its message made as it is sent.
            send,
        };
    },
};
