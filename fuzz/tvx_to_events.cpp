// SPDX-License-Identifier: GPL-3.0-or-later
// tvx_to_events OUTDIR SCRIPT.tvx...: writes each tarvex-sim script as the
// byte sequence of fuzz_game's events (see GameEvents.h), OUTDIR/NAME for
// SCRIPT NAME.tvx, to seed fuzz_game with whole games. Lines that are no
// event of the window (dump, board) are left out.

#include "GameEvents.h"
#include "ScriptLine.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

bool Convert(const std::filesystem::path& script, const std::filesystem::path& outDir) {
    std::ifstream in(script);
    if (!in) {
        std::cerr << "tvx_to_events: cannot read " << script << '\n';
        return false;
    }
    std::vector<std::uint8_t> bytes;
    long number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto parsed = tarvex::sim::ParseScriptLine(line);
        if (!parsed.Ok) {
            std::cerr << "tvx_to_events: " << script.string() << ":" << number << ": "
                      << parsed.Error.What << ": " << line << '\n';
            return false;
        }
        if (parsed.Ok->What == tarvex::sim::ScriptLine::Kind::Event)
            tarvex::fuzz::AppendEvent(bytes, parsed.Ok->Event);
    }
    std::ofstream out(outDir / script.stem(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "tvx_to_events: cannot write " << (outDir / script.stem()) << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tvx_to_events OUTDIR SCRIPT.tvx...\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    for (int i = 2; i < argc; ++i)
        if (!Convert(argv[i], outDir))
            return 1;
    return 0;
}
