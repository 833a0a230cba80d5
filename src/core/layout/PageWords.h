// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../words/Words.h"

#include <array>
#include <string_view>

namespace tarvex::layout {

// The web page's own words, beside its windows' captions: what its script
// shows or gives a screen reader that no window table holds. The page finds
// each by its name; its static text (index.html) is the English, shown until
// the script puts the player's language in its place.
struct PageWord {
    std::string_view Name = {};
    std::string_view English = {};
};

// clang-format off
inline constexpr auto PageWords = std::to_array<PageWord>({
    // TRANSLATORS: the button that closes the box telling a game's result.
    {.Name = "Ok", .English = N_("OK")},
    // TRANSLATORS: what a screen reader calls the information window's close box.
    {.Name = "Close", .English = N_("Close")},
    // TRANSLATORS: what a screen reader calls the main window's menu bar.
    {.Name = "MenuBar", .English = N_("Menu")},
    // TRANSLATORS: shown on the web page where the window was, once the
    // player has closed it; %1$s is the program's name.
    {.Name = "Ended", .English = N_("%1$s has ended. Reload the page to play again.")},
});
// clang-format on

} // namespace tarvex::layout
