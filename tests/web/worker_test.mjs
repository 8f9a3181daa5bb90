// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT
// The page's segcode worker, run under node with a stand-in for the module: a run that fails
// outright is told to the page as failed, with its reason, and the worker goes on answering.
// Argument: the worker's script.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import vm from "node:vm";

const posted = [];
const sandbox = {
    performance,
    postMessage: (message) => posted.push(message),
    dravikBridge: {
        // The module: "boom" runs out of memory, as a huge picture may; anything else answers.
        open: async () => (call, ...args) => {
            if (args.includes("boom"))
                throw new RangeError("Out of memory");
            return { status: 0, out: `ran ${args.join(" ")}`, err: "" };
        },
    },
};
vm.createContext(sandbox);
vm.runInContext(readFileSync(process.argv[2], "utf-8"), sandbox);
const send = (data) => sandbox.onmessage({ data });

await send({ module: "bytes" });
await send({ id: 1, args: ["text", "boom"] });
await send({ id: 2, args: ["text", "12"] });
const cases = [ // [what, the message, what it must hold]
    ["ready", posted[0], { ready: true }],
    ["the failed run", posted[1], { id: 1, failed: "Out of memory" }],
];
for (const [what, message, expected] of cases)
    assert.deepEqual(JSON.parse(JSON.stringify(message)), expected, what); // made in the worker's own realm
assert.equal(posted[2].id, 2, "the next run answered");
assert.equal(posted[2].result.out, "ran text 12");
console.log("worker_test: ok");
