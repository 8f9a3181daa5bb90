// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The segcode module, run by the page in a worker of its own so that a long output never
// stops the page: segcode with the arguments of its command line.
#include "segcode/cli/segcode.h"
#include "web/bridge_call.h"

namespace {

std::string Answer(const segcode::Outcome &outcome)
{
    return "{\"status\":" + bridge::Json(static_cast<int>(outcome.status)) + ",\"out\":" + bridge::Json(outcome.out) +
           ",\"err\":" + bridge::Json(outcome.err) + "}";
}

// {status, out, err}
std::string Segcode(const bridge::Arguments &args) { return Answer(segcode::Run(args)); }

// The same with a standard input, the first text: a frames file "-" reads it.
std::string SegcodeWithInput(const bridge::Arguments &args)
{
    if (args.empty())
        return Answer(segcode::Run(args));
    return Answer(segcode::Run({args.begin() + 1, args.end()}, &args.front()));
}

} // namespace

const std::vector<bridge::Entry> bridge::kFunctions{{"segcode", Segcode}, {"segcodeWithInput", SegcodeWithInput}};
