// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The segcode module, run by the page in a worker of its own so that a long output never
// stops the page: segcode with the arguments of its command line.
#include "segcode/cli/segcode.h"
#include "web/bridge_call.h"

namespace {

// {status, out, err}
std::string Segcode(const bridge::Arguments &args)
{
    const segcode::Outcome outcome = segcode::Run(args);
    return "{\"status\":" + bridge::Json(static_cast<int>(outcome.status)) + ",\"out\":" + bridge::Json(outcome.out) +
           ",\"err\":" + bridge::Json(outcome.err) + "}";
}

} // namespace

const std::vector<bridge::Entry> bridge::kFunctions{{"segcode", Segcode}};
