// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT
// The frames drawn small, in a strip beside the frames' list: the frames around the one shown,
// each a picture of the display with its frame's number, a click or a touch away. The list
// says the same in words and keeps the keyboard and screen readers; the strip is for the eye.
"use strict";

const dravikFrameStrip = {
    // In `container`: the frames of `digits` digits of the kind `shapes` describes (segcode's
    // digitShapes), the board's colon on `colonDigit`'s point. onPick(k) is told of a click.
    // Returns {show(frames, current)}: frames are masks, a digit each.
    create(container, { shapes, digits, colonDigit = -1, onPick }) {
        const svg = "http://www.w3.org/2000/svg";
        const margin = 4;
        // Each picture as tall as a line of text; as many as the strip's width takes, at least one.
        const kHeight = 28;
        const units = digits * (shapes.width + margin) + (colonDigit >= 0 ? shapes.colon.room : 0) + margin;
        const pictureWidth = Math.ceil(kHeight * units / (shapes.height + 2 * margin));
        container.replaceChildren();
        container.onclick = (event) => {
            const picture = event.target.closest("[data-frame]");
            if (picture)
                onPick(Number(picture.dataset.frame));
        };
        const draw = (frame, k, current) => {
            const button = document.createElement("button");
            button.type = "button";
            button.tabIndex = -1; // the list is the keyboard's way to a frame
            button.dataset.frame = String(k);
            button.className = k === current ? "current" : "";
            const picture = document.createElementNS(svg, "svg");
            picture.setAttribute("viewBox", `${-margin} ${-margin} ${units} ${shapes.height + 2 * margin}`);
            picture.setAttribute("width", String(pictureWidth));
            picture.setAttribute("height", String(kHeight));
            let x = 0;
            for (let d = 0; d < digits; ++d) {
                const group = document.createElementNS(svg, "g");
                group.setAttribute("transform", `translate(${x} 0)`);
                shapes.segments.forEach((segment, s) => {
                    const colon = d === colonDigit && s === shapes.segments.length - 1;
                    const element = colon ? dravikDisplay.colonDots(shapes) : dravikDisplay.segmentShape(segment);
                    element.setAttribute("class", (frame[d] >> s) & 1 ? "lit" : "");
                    group.append(element);
                });
                picture.append(group);
                x += shapes.width + margin + (d === colonDigit ? shapes.colon.room : 0);
            }
            const number = document.createElement("span");
            number.textContent = String(k + 1);
            button.append(picture, number);
            return button;
        };
        return {
            show(frames, current) {
                const room = Math.max(1, Math.floor((container.clientWidth || pictureWidth) / (pictureWidth + 8)));
                const count = Math.min(frames.length, room);
                // The frame shown stands in the middle, where the frames around it allow.
                const first = Math.max(0, Math.min(frames.length - count, current - Math.floor((count - 1) / 2)));
                container.replaceChildren(...frames.slice(first, first + count)
                    .map((frame, i) => draw(frame, first + i, current)));
            },
        };
    },
};
