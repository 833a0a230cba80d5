// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tarvex {

// The three results of a game, as the message box shows them.
inline constexpr std::string_view WinMessage = "You have won "; // ends in a blank
inline constexpr std::string_view LossMessage = "You have lost";
inline constexpr std::string_view DrawMessage = "It was a draw";

} // namespace tarvex
