// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QCoreApplication;

namespace tarvex::app {

// The game's own options are Qt's standard ones: -h, --help, --help-all and
// -v, --version; Qt's window options (-platform, -style, ...) are taken by the
// application object.
//
// Answers a command line that asks for no game, without a display: prints
// the help or the version and returns 0, or tells an unknown option or an
// argument in one line on standard error and returns 2. Returns nothing when
// the game is to start.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// Speaks the player's language: the one --lang names, else the first of the
// desktop's (LANGUAGE, LC_MESSAGES, ...) the game speaks, else English.
void UsePlayersLanguage(int argc, char** argv);

// Qt's own words (a message box's button, a field's context menu) in the
// language the game speaks, from Qt's translations where the system has
// them (Debian's qt6-translations-l10n); the locale Qt reports to assistive
// technologies is that language too.
void UseQtWordsOfPlayersLanguage(QCoreApplication& app);

} // namespace tarvex::app
