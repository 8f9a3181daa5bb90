// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT
// Calls into a WebAssembly module of the page (the core or segcode) through its bridge: the
// call's texts go in as UTF-8, each after its length, and the answer comes back as JSON. A
// lone surrogate, which no UTF-8 can hold, reaches the module as U+FFFD (TextEncoder's rule),
// never as another character.
"use strict";

const dravikBridge = {
    // The core from the page (base64 of its bytes), compiled at once where the browser allows
    // that on its main thread, so the window is usable as soon as its script has run; else
    // compiled in the background. The answer, or a promise of it, is as open's.
    openNow(base64) {
        const bytes = this.bytes(base64);
        let module;
        try {
            module = new WebAssembly.Module(bytes);
        } catch (error) {
            if (!(error instanceof RangeError))
                throw error;
            return WebAssembly.compile(bytes).then((compiled) => this.open(compiled));
        }
        return this.link(module, new WebAssembly.Instance(module, this.imports(module)).exports);
    },

    // A module from the page (base64 of its gzip form, or the module compiled from it before)
    // instantiated, as a function: call(name, ...texts) -> the answer, with the compiled module
    // as call.module. It is compiled as it is unpacked.
    async open(source) {
        const module = source instanceof WebAssembly.Module ? source : await (() => {
            const stream = new Blob([this.bytes(source)]).stream().pipeThrough(new DecompressionStream("gzip"));
            return WebAssembly.compileStreaming(new Response(stream, { headers: { "Content-Type": "application/wasm" } }));
        })();
        return this.link(module, (await WebAssembly.instantiate(module, this.imports(module))).exports);
    },

    // Bytes the page holds in base64.
    bytes(base64) {
        const text = base64.trim();
        return Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    },

    // The system calls the module was linked with: none is used by what the page calls (no
    // file is opened); each fails as "not supported" rather than leaving the module unlinked.
    imports(module) {
        const imports = {};
        for (const { module: from, name } of WebAssembly.Module.imports(module)) {
            imports[from] = imports[from] || {};
            imports[from][name] = name === "proc_exit" ? (status) => { throw new Error("exit " + status); }
                                                        : name === "emscripten_notify_memory_growth" ? () => {} : () => 52;
        }
        return imports;
    },

    link(module, exports) {
        exports._initialize();
        const encoder = new TextEncoder();
        const decoder = new TextDecoder();
        const call = (name, ...texts) => {
            const parts = [name, ...texts].map((text) => encoder.encode(String(text)));
            const size = parts.reduce((sum, part) => sum + 4 + part.length, 0);
            let at = exports.bridge_buffer(size);
            for (const part of parts) {
                new DataView(exports.memory.buffer).setUint32(at, part.length, true);
                new Uint8Array(exports.memory.buffer).set(part, at + 4);
                at += 4 + part.length;
            }
            const length = exports.bridge_call(size);
            return JSON.parse(decoder.decode(new Uint8Array(exports.memory.buffer, exports.bridge_result(), length)));
        };
        call.module = module;
        return call;
    },
};
