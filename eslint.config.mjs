// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// The JavaScript lint, run by the suite (style_eslint) with the eslint that tests/web/npm locks,
// installed in the build folder: DRAVIK_NPM_DEPS names its node_modules.
import { createRequire } from "node:module";
import path from "node:path";

const deps = process.env.DRAVIK_NPM_DEPS;
const require = createRequire(deps ? path.resolve(deps) + "/" : import.meta.url);
const js = require("@eslint/js");
const globals = require("globals");

// The page's scripts are classic scripts in one document: each names what it gives the next.
const pageGlobals = {
    dravikBridge: "readonly",
    dravikWindow: "readonly",
    dravikDisplay: "readonly",
    dravikFrameStrip: "readonly",
    dravikFrames: "readonly",
    dravikGlyphPanel: "readonly",
    dravikBoardFinder: "readonly",
    dravikBoardLink: "readonly",
};

export default [
    // Build folders hold the page's minified scripts and the tests' npm packages.
    { ignores: ["build*/**", "**/node_modules/**"] },
    js.configs.recommended,
    {
        files: ["web/**/*.js"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "script",
            globals: { ...globals.browser, ...pageGlobals },
        },
        rules: {
            // A script's own global is what it declares for the others.
            "no-unused-vars": ["error", { varsIgnorePattern: "^dravik" }],
            "no-redeclare": ["error", { builtinGlobals: false }],
        },
    },
    {
        files: ["web/segcode_worker.js"],
        languageOptions: { globals: { ...globals.worker, dravikBridge: "readonly" } },
    },
    {
        files: ["**/*.mjs"],
        languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.node },
    },
];
