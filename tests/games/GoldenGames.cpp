// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoldenGames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvex::games {

// Finds the golden games of one folder, without its subfolders, and reads their files. A game is
// listed for its script alone and its transcript's path is derived from it, so the transcript need
// not exist. A file that cannot be opened reads as empty, with no error.
std::vector<GoldenGame> GoldenGames(const std::string& dir) {
    std::vector<GoldenGame> games;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto& path = entry.path();
        if (path.extension() != ".tvx")
            continue;
        auto transcript = path;
        transcript.replace_extension(".golden");
        games.push_back({path.filename().string(), path.string(), transcript.string()});
    }
    // Directory order is unspecified; sorting keeps the games in one order on every machine.
    std::sort(games.begin(), games.end(),
              [](const GoldenGame& a, const GoldenGame& b) { return a.Name < b.Name; });
    return games;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace tarvex::games
