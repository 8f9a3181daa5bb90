// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// Runs a probe in real MicroPython (its WebAssembly port) with the .py files of a folder
// importable, prints what it prints; an exception exits with 1 and its traceback.
// Usage: node micropython_run.mjs MICROPYTHON_MJS FOLDER PROBE
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [micropythonPath, folder, probe] = process.argv.slice(2);
const { loadMicroPython } = await import(pathToFileURL(micropythonPath).href);
const out = [];
const err = [];
const mp = await loadMicroPython({ stdout: (line) => out.push(line), stderr: (line) => err.push(line) });
mp.FS.mkdir("/lib");
for (const name of readdirSync(folder).filter((n) => n.endsWith(".py")))
    mp.FS.writeFile("/lib/" + name, readFileSync(join(folder, name)));
let status = 0;
try {
    mp.runPython("import sys\nsys.path.append('/lib')\n" + probe);
} catch (error) {
    err.push(String(error.message ?? error));
    status = 1;
}
process.stdout.write(out.map((line) => line + "\n").join(""));
process.stderr.write(err.map((line) => line + "\n").join(""));
process.exit(status);
