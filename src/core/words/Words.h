// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// The game's words, in the player's language. Every text a player sees or
// hears is written in English where it belongs (a caption in its layout
// row, a sentence where it is said), marked N_ so that the translators'
// tools find it, and translated by Tr where it is shown. Each language's
// catalogue is a PO file under po/, compiled into the game at build time.
// English is the game's own text and needs none.

// Marks an English text for the catalogue; it stays the English text.
constexpr std::string_view N_(std::string_view english) {
    return english;
}

// Marks an English text that the game uses in more than one sense with the
// sense it has here (gettext's context), so that a language can word each
// its own way: NC_("closes the window", "Exit") is the Exit that closes the
// information window, not the one that ends the program. The text carries
// its sense before a ContextEnd; Tr shows the English without it.
#define NC_(sense, english) std::string_view(sense "\004" english)

namespace words {

// Between a text's sense and its English words (see NC_), as in gettext's
// catalogues.
inline constexpr char ContextEnd = '\004';

// The language in use's words for an English text marked N_ or NC_, or the
// English text itself where its catalogue has none.
std::string_view Tr(std::string_view english);

// A sentence of the language in use with numbered places (%1$s, %2$s, ...),
// translated, then each place filled with its text: a language can put the
// places in its own order.
std::string Format(std::string_view english, std::initializer_list<std::string_view> texts);

// The language code of English, which every build speaks.
inline constexpr std::string_view English = "en";

// Speaks `code` ("de", "pt_BR", "pt-BR", "de_DE.UTF-8"): its catalogue, or
// that of its language without the region; English for "C", "POSIX",
// "en...". False, and the language in use unchanged, where there is none.
bool UseLanguage(std::string_view code);
// The first of the player's languages, in the order preferred, that the
// game speaks (as UseLanguage takes them); English where it speaks none.
void UseFirstOf(std::span<const std::string> preferred);
// The player's languages as a desktop on Linux gives them, the way gettext
// reads them: LANGUAGE's list (a colon between codes), then the first of
// LC_ALL, LC_MESSAGES and LANG that is set; only English where that locale
// is "C" or "POSIX", which LANGUAGE does not override.
std::vector<std::string> LanguagesFromEnvironment();
// The code of the language in use, as its catalogue is named ("en", "de",
// "pt_BR").
std::string_view LanguageInUse();
// As a web page or a screen reader names it ("en", "de", "pt-BR").
std::string LanguageTag();

} // namespace words
} // namespace tarvex
