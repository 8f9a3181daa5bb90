// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// A display whose segments are clicked: its digits drawn as segcode draws them (the shapes
// come from segcode), every segment a check box that a finger, a mouse and the keyboard
// reach. Tab enters the display once; the arrows go from segment to segment. A board stands in
// one row, scaled to the width, every segment a fingertip's target.
"use strict";

// A finger's target, in CSS pixels, and a digit's preferred width (a coarse pointer's larger).
const kTouchPixels = 24;
const kDigitPixels = { fine: 76, coarse: 92 };
// Each segment's invisible edge, in the digit's own units: a bar is 8 units thick; past 16 the
// edges of neighbouring segments would cover each other's. So a row is at least a pixel a unit,
// or the board takes two rows. Fourteen and sixteen segments stand closer: their edges stay
// the least.
const kLeastHit = 5;
const kMostHit = 16;
const kBarUnits = 8;

const dravikDisplay = {
    // A segment of segcode's digitShapes as an SVG element: its path, or the point's circle.
    segmentShape(segment) {
        const element = document.createElementNS("http://www.w3.org/2000/svg", segment.path ? "path" : "circle");
        if (segment.path) {
            element.setAttribute("d", segment.path);
        } else {
            element.setAttribute("cx", segment.cx);
            element.setAttribute("cy", segment.cy);
            element.setAttribute("r", segment.r);
        }
        return element;
    },
    // A board's colon as segcode's pictures draw it: two dots after the digit.
    colonDots(shapes) {
        const dots = document.createElementNS("http://www.w3.org/2000/svg", "path");
        dots.setAttribute("d", shapes.colon.path);
        return dots;
    },

    // In `container`: `digits` digits of the kind `shapes` describes (segcode's digitShapes),
    // without their points when `point` is false. words: {digit(k), segment(name, k)} names for
    // screen readers; onToggle(k, segment) is told of each click or key. Returns
    // {show(masks)}: a mask's bit s lights segment s of the kind. colonDigit: the digit whose
    // point is a board's colon, drawn as segcode's pictures draw it (two dots after the digit).
    create(container, { shapes, digits, point = true, colonDigit = -1, words, onToggle, onKey }) {
        const svg = "http://www.w3.org/2000/svg";
        const count = point ? shapes.segments.length : shapes.segments.length - 1;
        const margin = 4;
        container.replaceChildren();
        const toggles = [];
        const widths = [];
        // The colon: its two dots and, between them, an invisible box that a finger may touch too.
        const colonShape = () => {
            const group = document.createElementNS(svg, "g");
            const dots = dravikDisplay.colonDots(shapes);
            const box = document.createElementNS(svg, "rect");
            for (const [name, value] of Object.entries(shapes.colon.box))
                box.setAttribute(name, value);
            box.setAttribute("fill", "transparent");
            box.setAttribute("stroke", "none");
            group.append(box, dots);
            return group;
        };
        for (let k = 0; k < digits; ++k) {
            const digit = document.createElementNS(svg, "svg");
            const colon = k === colonDigit && point;
            widths.push(shapes.width + margin + (colon ? shapes.colon.room : 0));
            digit.setAttribute("viewBox", `${-margin} ${-margin} ${widths[k]} ${shapes.height + 2 * margin}`);
            digit.setAttribute("class", "digit");
            digit.setAttribute("role", "group");
            digit.setAttribute("aria-label", words.digit(k));
            const row = [];
            for (let s = 0; s < count; ++s) {
                const segment = shapes.segments[s];
                const toggle = colon && s === count - 1 ? colonShape() : dravikDisplay.segmentShape(segment);
                toggle.setAttribute("class", colon && s === count - 1 ? "seg colon" : "seg");
                toggle.setAttribute("role", "checkbox");
                toggle.setAttribute("aria-checked", "false");
                toggle.setAttribute("aria-label", words.segment(segment.name, k));
                toggle.setAttribute("tabindex", toggles.length === 0 && s === 0 ? "0" : "-1");
                toggle.dataset.digit = k;
                toggle.dataset.segment = s;
                digit.append(toggle);
                row.push(toggle);
            }
            toggles.push(row);
            container.append(digit);
        }
        const all = toggles.flat();
        // One row where each unit can take a pixel, else two; the edges grow to a finger's target.
        const fit = () => {
            const px = (style, ...names) => names.reduce((sum, name) => sum + (parseFloat(style[name]) || 0), 0);
            const own = getComputedStyle(container);
            const edges = px(own, "paddingLeft", "paddingRight", "borderLeftWidth", "borderRightWidth");
            const room = container.parentElement.clientWidth - edges -
                px(getComputedStyle(container.parentElement), "paddingLeft", "paddingRight");
            const preferred = kDigitPixels[matchMedia("(pointer: coarse)").matches ? "coarse" : "fine"] /
                (shapes.width + margin);
            const units = widths.reduce((sum, w) => sum + w, 0);
            const firstRow = widths.slice(0, Math.ceil(digits / 2)).reduce((sum, w) => sum + w, 0);
            const oneRow = room <= 0 || digits === 1 || room / units >= kTouchPixels / (kBarUnits + kMostHit);
            // Hidden (no room yet): the preferred size, until it is shown.
            const scale = room <= 0 ? preferred : Math.min(preferred, room / (oneRow ? units : firstRow));
            container.style.width = oneRow ? "" : `${Math.ceil(firstRow * scale + edges)}px`;
            [...container.children].forEach((digit, k) => (digit.style.width = `${widths[k] * scale}px`));
            const most = shapes.segments.length > 8 ? kLeastHit : kMostHit;
            const hit = Math.min(most, Math.max(kLeastHit, kTouchPixels / scale - kBarUnits));
            container.style.setProperty("--hit", `${hit}px`);
        };
        if (container.parentElement) {
            fit();
            // A new display's observer replaces the last one's.
            container.sizeObserver?.disconnect();
            // Fitted in the next frame, outside the observer's delivery: a fit that changes the
            // parent's height would otherwise leave an observation undelivered (an error event).
            let width = container.parentElement.clientWidth;
            container.sizeObserver = new ResizeObserver(() => requestAnimationFrame(() => {
                if (container.parentElement && container.parentElement.clientWidth !== width) {
                    width = container.parentElement.clientWidth;
                    fit();
                }
            }));
            container.sizeObserver.observe(container.parentElement);
        }
        const letterSegment = (event) => {
            const match = /^Key([A-Z])$/.exec(event.code);
            if (!match || event.altKey || event.shiftKey)
                return -1;
            const name = match[1].toLowerCase();
            return shapes.segments.slice(0, count).findIndex((segment) => segment.name === name);
        };
        const at = (element) => all.indexOf(toggles[element.dataset.digit][element.dataset.segment]);
        const moveTo = (index) => {
            const target = all[(index + all.length) % all.length];
            for (const toggle of all)
                toggle.setAttribute("tabindex", toggle === target ? "0" : "-1");
            target.focus();
        };
        container.onclick = (event) => {
            const element = event.target.closest(".seg");
            if (!element)
                return;
            all[at(element)].setAttribute("tabindex", "0");
            for (const toggle of all)
                if (toggle !== all[at(element)])
                    toggle.setAttribute("tabindex", "-1");
            onToggle(Number(element.dataset.digit), Number(element.dataset.segment));
        };
        container.onkeydown = (event) => {
            const element = event.target.closest(".seg");
            if (!element || event.ctrlKey || event.metaKey)
                return;
            const index = at(element);
            const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
            if ((event.key === " " || event.key === "Enter") && !event.altKey) {
                onToggle(Number(element.dataset.digit), Number(element.dataset.segment));
            } else if (step && !event.altKey) {
                moveTo(index + step);
            } else if (event.key === "Home" || event.key === "End") {
                moveTo(event.key === "Home" ? 0 : all.length - 1);
            } else if (letterSegment(event) >= 0) {
                // A segment's letter toggles it in this digit (by the key's place, as the
                // window's segment keys), and not the window's segment of that letter.
                const k = Number(element.dataset.digit);
                const s = letterSegment(event);
                moveTo(all.indexOf(toggles[k][s]));
                onToggle(k, s);
                event.stopPropagation();
            } else if (!(onKey && onKey(event))) {
                return;
            }
            event.preventDefault();
        };
        return {
            show(masks) {
                for (let k = 0; k < digits; ++k)
                    for (let s = 0; s < count; ++s)
                        toggles[k][s].setAttribute("aria-checked", (masks[k] >> s) & 1 ? "true" : "false");
            },
        };
    },
};
