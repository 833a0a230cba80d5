// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex::win32 {

// The help tarvex.exe shows for /?: the same as `tarvex --help` on Linux,
// with the options a Windows program takes.
extern const std::string_view HelpText;

// Answers a command line (the arguments after the program's name) that asks
// for no game, in a message box titled with the program's name and version:
// the help for /? and the result 0, or an unknown argument (UTF-8; a long one
// cut to its first 60 characters and an ellipsis) with the help and the
// result 2. Returns nothing when the game is to start.
// "--lang CODE" (or "/lang CODE") asks for a language and starts the game.
std::optional<int> AnswerCommandLine(std::string_view arguments);

// The language the command line asks for, if it does.
std::optional<std::string> LanguageAsked(std::string_view arguments);
// Speaks the player's language: the one asked for where the game speaks it,
// else the first of the user's Windows display languages it speaks, else
// English.
void UsePlayersLanguage(const std::optional<std::string>& asked);

} // namespace tarvex::win32
