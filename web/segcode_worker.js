// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// segcode for the page, in a worker: however long a command takes, the page stays usable.
// The first message brings the module as the page holds it; every further one a command line
// (and the picture's, when there is one), answered with the outputs and the request's number.
"use strict";

const kLargestPictured = 256 * 1024; // characters of output
let segcode = null;
onmessage = async (event) => {
    const request = event.data;
    if (request.packed) {
        segcode = await dravikBridge.open(request.packed);
        postMessage({ ready: true });
        return;
    }
    const start = performance.now();
    const result = segcode("segcode", ...request.args);
    const elapsed = performance.now() - start; // what segcode itself took, for the benchmark
    // A picture of a long output would be larger still (a font of all 65,536 codes: 20 MB), too
    // large to show: it is not drawn, and the page says so.
    const tooLarge = result.out.length > kLargestPictured;
    const wanted = request.pictureArgs && result.status === 0 && !tooLarge;
    const picture = wanted ? segcode("segcode", ...request.pictureArgs) : null;
    postMessage({ id: request.id, result, elapsed, picture: picture && picture.status === 0 ? picture.out : null,
                  pictureTooLarge: Boolean(request.pictureArgs) && tooLarge });
};
