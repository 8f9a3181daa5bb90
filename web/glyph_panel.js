// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// Drawing a glyph: one digit of the form's kind, clicked into shape, written into the glyph
// field as segcode reads it (X=segments), so a user makes the letters segcode lacks.
"use strict";

const dravikGlyphPanel = {
    // page: {byId, tr, segcode, addGlyph(character, line): the X=SEGMENTS line drawn}; returns
    // {layout(kind)}: the kind the glyph is drawn for.
    open(page) {
        const { byId, tr, segcode } = page;
        const panel = byId("gl-panel");
        const opener = byId("gl-draw");
        let kind = "";
        let shapes = null;
        let display = null;
        let mask = 0;
        const say = (text) => (byId("gl-status").textContent = text);
        const draw = () => {
            // A glyph never lights the point: the point is the text's "."
            display = dravikDisplay.create(byId("gl-display"), {
                shapes, digits: 1, point: false,
                words: { digit: () => tr("Символ"), segment: (name) => name },
                onToggle: (k, s) => {
                    mask ^= 1 << s;
                    display.show([mask]);
                },
            });
            display.show([mask]);
        };
        opener.addEventListener("click", () => {
            panel.hidden = !panel.hidden;
            opener.setAttribute("aria-expanded", String(!panel.hidden));
            if (!panel.hidden)
                byId("gl-char").focus();
        });
        byId("gl-add").addEventListener("click", () => {
            const character = byId("gl-char").value;
            if ([...character].length !== 1) {
                say(tr("Введите один символ."));
                byId("gl-char").focus();
                return;
            }
            const segments = shapes.segments.filter((s, i) => (mask >> i) & 1).map((s) => s.name).join("");
            const line = character + "=" + segments;
            page.addGlyph(character, line);
            say(tr("В свои символы записано %1.").replace("%1", () => line));
        });
        return {
            layout(newKind) {
                if (newKind === kind)
                    return;
                kind = newKind;
                shapes = segcode("digitShapes", kind);
                mask = 0;
                draw();
            },
        };
    },
};
