// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownResults.h"

#include <sstream>
#include <string_view>

namespace tarvex::check {

// Adds the messages recorded since the last call to running tallies, then holds these and the
// counter fields against the game's counters. Texts, tallies, counters and fields share one order:
// won, lost, drawn. The caller keeps `shown` between calls and starts it at zero with a fresh
// game.
std::string WindowDisagreement(RecordingHost& host, const Game& game, ShownResults& shown) {
    static constexpr std::array<std::string_view, 3> Results{"You have won ", "You have lost",
                                                             "It was a draw"};
    // The texts are streamed: GCC 12 at -O3 takes "literal" + std::string for
    // overlapping copies (a false -Wrestrict).
    for (const auto& message : host.Messages) {
        std::size_t i = 0;
        // The whole text must match, including the space that ends the winning message.
        while (i < Results.size() && message != Results[i])
            ++i;
        if (i == Results.size()) {
            std::ostringstream error;
            error << "a message that is no result: \"" << message << '"';
            return error.str();
        }
        ++shown[i];
    }
    // Without this the next call would count the same messages again.
    host.Messages.clear();
    const std::array<std::int32_t, 3> counters{game.Wins, game.Losses, game.Draws};
    for (std::size_t i = 0; i < Results.size(); ++i) {
        if (shown[i] != counters[i]) {
            std::ostringstream error;
            error << '"' << Results[i] << "\" shown " << shown[i] << " times for a counter of "
                  << counters[i];
            return error.str();
        }
        if (host.Edits[i] != std::to_string(counters[i])) {
            std::ostringstream error;
            error << "Edit" << i + 1 << " shows \"" << host.Edits[i] << "\" for a counter of "
                  << counters[i];
            return error.str();
        }
    }
    return {};
}

} // namespace tarvex::check
