// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPpm.h"

#include <fstream>
#include <vector>

namespace tarvex::sim {

// Saves a board as a binary PPM: a text header with the size and the highest channel value, then
// three bytes a pixel, red first.
bool WriteBoardPpm(const Canvas& board, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << "P6\n" << board.Width() << ' ' << board.Height() << "\n255\n";
    std::vector<char> bytes;
    bytes.reserve(board.Pixels().size() * 3);
    for (const Color c : board.Pixels()) {
        bytes.push_back(static_cast<char>(RedOf(c)));
        bytes.push_back(static_cast<char>(GreenOf(c)));
        bytes.push_back(static_cast<char>(BlueOf(c)));
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a failure there also shows in the result.
    file.close();
    return static_cast<bool>(file);
}

} // namespace tarvex::sim
