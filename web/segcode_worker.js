// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// segcode for the page, in a worker: however long a command takes, the page stays usable.
// The first message brings the compiled module; every further one a command line
// (and the picture's, when there is one) with what segcode reads as its standard input, if
// anything, and the files it reads by name, answered with the outputs and the request's number.
"use strict";

const kLargestPictured = 256 * 1024; // characters of output
const kLargestPicture = 16 * 1024 * 1024; // characters of the picture, at most 10,000 frames of a few digits
let segcode = null;
onmessage = async (event) => {
    const request = event.data;
    // The module, which the page compiled once: a worker started anew to end a run is ready at once.
    if (request.module) {
        segcode = await dravikBridge.open(request.module);
        postMessage({ ready: true });
        return;
    }
    // A board file the page loaded is read by its name.
    const files = request.files || [];
    const run = (args) => (files.length
        ? segcode("segcodeWithFiles", request.input === undefined ? "" : "1", request.input || "", String(files.length),
                  ...files.flat(), ...args)
        : request.input === undefined ? segcode("segcode", ...args)
            : segcode("segcodeWithInput", request.input, ...args));
    // A run that fails outright (the module out of memory, say) is told to the page, which
    // would otherwise wait for its answer for ever.
    try {
        const start = performance.now();
        const result = run(request.args);
        const elapsed = performance.now() - start; // what segcode itself took, for the benchmark
        // A picture of a long output would be larger still (a font of all 65,536 codes: 20 MB),
        // too large to show: it is not drawn, and the page says so.
        let tooLarge = result.out.length > kLargestPictured;
        const wanted = request.pictureArgs && result.status === 0 && !tooLarge;
        let picture = wanted ? run(request.pictureArgs) : null;
        if (picture && picture.out.length > kLargestPicture) {
            picture = null;
            tooLarge = true;
        }
        postMessage({ id: request.id, result, elapsed, picture: picture && picture.status === 0 ? picture.out : null,
                      pictureTooLarge: Boolean(request.pictureArgs) && tooLarge });
    } catch (error) {
        postMessage({ id: request.id, failed: String((error && error.message) || error) });
    }
};
