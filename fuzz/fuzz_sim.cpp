// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the bytes are a tarvex-sim script of any text. Every
// input must end either after its last line or at its first bad line with the
// one error line of the protocol, "tarvex-sim: line N: WHAT: THE LINE"; every
// line printed before is one JSON object, a result message or a state (one
// per dump, its counter fields showing its counters); and the game behind it
// passes the invariant after every line. `board PATH` is checked but writes
// no file.

#include "GameInvariant.h"
#include "ScriptLine.h"
#include "Simulator.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace tarvex;

void Require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz_sim: %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

constexpr std::array<std::string_view, 6> Errors{"unknown command",     "missing word",
                                                 "extra word",          "not a number",
                                                 "number out of range", "cannot write file"};

// The error line for bad line `number`.
void CheckErrorLine(const std::string& err, long number, const std::string& line) {
    const std::string prefix = "tarvex-sim: line " + std::to_string(number) + ": ";
    Require(err.starts_with(prefix), "the error line names another line", err);
    Require(err.ends_with(": " + line + "\n"), "the error line does not end in the bad line", err);
    const std::size_t whatLength = err.size() - prefix.size() - line.size() - 3;
    const std::string_view what = std::string_view(err).substr(prefix.size(), whatLength);
    bool known = false;
    for (const auto error : Errors)
        known = known || what == error;
    Require(known, "the error line says no known error", err);
}

// Standard output: one JSON object per line, a result message or a state
// whose counter fields show its counters. Returns the number of states.
long CheckOutput(const std::string& out) {
    long states = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        Require(json.is_object(), "an output line is no JSON object", line);
        if (json.contains("Message")) {
            const auto& text = json["Message"];
            Require(text == "You have won " || text == "You have lost" || text == "It was a draw",
                    "a message that is no result", line);
            continue;
        }
        Require(json.contains("GameState"), "an output line is neither a message nor a state",
                line);
        ++states;
        const auto& state = json["GameState"];
        Require(json["Edit1"] == std::to_string(state["Wins"].get<long>()) &&
                    json["Edit2"] == std::to_string(state["Losses"].get<long>()) &&
                    json["Edit3"] == std::to_string(state["Draws"].get<long>()),
                "the counter fields do not show the counters", line);
        Require(json["Timer1"] == 0 || json["Timer1"] == 1, "Timer1 is neither 0 nor 1", line);
    }
    return states;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    std::ostringstream err;
    sim::Simulator simulator(out, err);
    simulator.SetBoardFiles(false);
    check::GameInvariant invariant;

    // Line by line as Simulator::Run reads them.
    std::istringstream in(script);
    long number = 0;
    long dumps = 0;
    bool failed = false;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto parsed = sim::ParseScriptLine(line);
        const bool ran = simulator.RunLine(line);
        Require(ran == parsed.Ok.has_value(), "the runner and the parser disagree", line);
        if (!ran) {
            CheckErrorLine(err.str(), number, line);
            failed = true;
            break;
        }
        dumps += parsed.Ok->What == sim::ScriptLine::Kind::Dump;
        Require(err.str().empty(), "an error line for a good line", line);
        // One line is one event: the counters rise by at most one between checks.
        if (auto error = invariant.Check(simulator.State()); !error.empty())
            Require(false, "the invariant fails", error + " after: " + line);
    }
    Require(failed || err.str().empty(), "an error line without a bad line", err.str());
    Require(CheckOutput(out.str()) == dumps, "the states printed are not one per dump");
    return 0;
}
