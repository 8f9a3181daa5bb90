// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// segcode for the page, in a worker: however long a command takes, the page stays usable.
// The first message brings the module as the page holds it; every further one a command line
// (and the picture's, when there is one), answered with the outputs and the request's number.
"use strict";

let segcode = null;
onmessage = async (event) => {
    const request = event.data;
    if (request.packed) {
        segcode = await dravikBridge.open(await dravikBridge.unpack(request.packed));
        postMessage({ ready: true });
        return;
    }
    const result = segcode("segcode", ...request.args);
    const picture = request.pictureArgs && result.status === 0 ? segcode("segcode", ...request.pictureArgs) : null;
    postMessage({ id: request.id, result, picture: picture && picture.status === 0 ? picture.out : null });
};
