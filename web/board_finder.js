// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT
// Finding a board's wiring: the probe sketch on the board steps through its test patterns, and
// at each the user clicks here the segments lit there; segcode reads the clicks as the wiring
// (--saw) and, once the order is typed too, makes the board, loaded into the form.
"use strict";

const dravikBoardFinder = {
    // page: {byId, tr, segcode, kind(): the form's kind, identify(): the form's chip, digits and
    // kind as identify's arguments, probe(): [chip, kind, digits], link: the board link (a board
    // running the serial display sketch is stepped through the patterns itself), setSaw(text),
    // useBoard(name, text)}; returns {close(), connected()}.
    open(page) {
        const { byId, tr, segcode } = page;
        const panel = byId("bf-panel");
        const opener = byId("bf-start");
        let shapes = null;
        let display = null;
        let steps = 0;
        let step = 0;
        let masks = [];
        const say = (text, english = false) => {
            byId("bf-status").textContent = text;
            byId("bf-status").lang = english ? "en" : "";
        };
        // segcode's own answer to the form's identify with `extra`: its JSON, or its message said.
        const identified = (extra) => {
            const result = segcode("segcode", ...page.identify(), ...extra);
            if (result.status !== 0) {
                say(result.err.trim(), true);
                return null;
            }
            return result.out;
        };
        // On a connected board the wizard lights each pattern itself.
        const light = (step, saw = "") => {
            const board = page.link.board();
            if (board)
                page.link.send(() => segcode("probeMessage", ...page.probe(), step, saw, String(board.bytes)));
            return board;
        };
        const names = (mask) => shapes.segments.filter((s, i) => (mask >> i) & 1).map((s) => s.name).join("");
        const showStep = () => {
            display.show([masks[step] || 0]);
            byId("bf-back").disabled = step === 0;
            byId("bf-next").hidden = step >= steps;
            byId("bf-display").hidden = step >= steps;
            if (step >= steps)
                return;
            if (light(String(step)))
                say(tr("Шаг %1 из %2: подключённая плата показывает тестовый рисунок %1. Отметьте здесь сегменты, которые горят на ней.")
                    .replace(/%1/g, () => String(step + 1)).replace("%2", () => String(steps)));
            else
                say(tr("Шаг %1 из %2: на плате пробный скетч показывает тестовый рисунок %1 (любой знак по последовательному порту — следующий). Отметьте здесь сегменты, которые горят на плате.")
                    .replace(/%1/g, () => String(step + 1)).replace("%2", () => String(steps)));
        };
        const start = () => {
            const answer = identified(["--format", "json"]);
            byId("bf-steps").hidden = !answer;
            if (!answer)
                return;
            steps = JSON.parse(answer).steps.length;
            shapes = segcode("digitShapes", page.kind());
            masks = [];
            step = 0;
            display = dravikDisplay.create(byId("bf-display"), {
                shapes, digits: 1, point: true,
                words: { digit: () => tr("Разряд платы"), segment: (name) => name },
                onToggle: (k, s) => {
                    masks[step] = (masks[step] || 0) ^ (1 << s);
                    display.show([masks[step]]);
                },
            });
            showStep();
        };
        opener.addEventListener("click", () => {
            panel.hidden = !panel.hidden;
            opener.setAttribute("aria-expanded", String(!panel.hidden));
            if (!panel.hidden)
                start();
        });
        byId("bf-back").addEventListener("click", () => {
            step = Math.max(0, step - 1);
            showStep();
            byId("bf-display").querySelector("[tabindex='0']").focus();
        });
        byId("bf-next").addEventListener("click", () => {
            ++step;
            showStep();
            if (step < steps) {
                byId("bf-display").querySelector("[tabindex='0']").focus();
                return;
            }
            const saw = Array.from({ length: steps }, (_, j) => names(masks[j] || 0)).join(",");
            page.setSaw(saw);
            const answer = identified(["--saw", saw, "--format", "json"]);
            byId("bf-back").focus();
            if (!answer)
                return;
            const bits = JSON.parse(answer).bits;
            const found = bits ? " (--bits " + bits + ")" : "";
            if (light("order", saw))
                say(tr("Подключение найдено%1. Подключённая плата показывает цифры 1, 2, 3 … с ним: впишите в «Плата показывает», что на ней видно слева направо, и нажмите «Взять эту плату».")
                    .replace("%1", () => found));
            else
                say(tr("Подключение найдено%1. Скачайте пробный скетч снова: теперь он показывает цифры 1, 2, 3 … с этим подключением. Впишите в «Плата показывает», что видно на плате слева направо, и нажмите «Взять эту плату».")
                    .replace("%1", () => found));
        });
        byId("bf-use").addEventListener("click", () => {
            const typed = (name, id) => (byId(id).value ? [name, byId(id).value] : []);
            const board = identified([...typed("--shows", "sc-shows"), ...typed("--saw", "sc-saw"), "--format", "board"]);
            if (!board)
                return;
            const name = JSON.parse(board).name;
            page.useBoard(name + ".json", board);
            say(tr("Плата %1 загружена в форму: она показывает «8.8.8.8.», проверьте её на своей плате.").replace("%1", () => name));
        });
        return {
            close() {
                panel.hidden = true;
                opener.setAttribute("aria-expanded", "false");
            },
            // A board answered over the serial port: the step shown lights on it.
            connected() {
                if (!panel.hidden && display)
                    showStep();
            },
        };
    },
};
