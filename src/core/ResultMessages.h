// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/Words.h"

#include <string_view>

namespace tarvex {

// The three results of a game, as the message box shows them (translated
// where shown).
inline constexpr std::string_view WinMessage = N_("You have won "); // ends in a blank
inline constexpr std::string_view LossMessage = N_("You have lost");
inline constexpr std::string_view DrawMessage = N_("It was a draw");

} // namespace tarvex
