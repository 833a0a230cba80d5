// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GoldenTranscript.h"

#include <string>
#include <vector>

namespace tarvex::games {

// A golden game: its script NAME.tvx and its transcript NAME.golden.
struct GoldenGame {
    std::string Name; // NAME.tvx
    std::string Script;
    std::string Transcript;
};

// Every script in the folder, by name.
std::vector<GoldenGame> GoldenGames(const std::string& dir);

std::string ReadText(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);

} // namespace tarvex::games
