// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace tarvex::words {

// One language's words, compiled from its PO file: each English text and
// its translation, sorted by the English text's bytes.
struct Translation {
    std::string_view English;
    std::string_view Text;
};
struct Catalogue {
    std::string_view Code;
    std::span<const Translation> Translations;
};

// Every language the game speaks besides English (Catalogues.cpp, made at
// build time from po/).
std::span<const Catalogue> Catalogues();

} // namespace tarvex::words
