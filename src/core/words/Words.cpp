// SPDX-License-Identifier: GPL-3.0-or-later
#include "Words.h"

#include "Catalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace tarvex::words {

namespace {
// The catalogue in use; none for English.
const Catalogue* InUse = nullptr;

// Compares codes byte for byte, so `code` must already have the catalogues' form, with an
// underscore before the region. The pointer returned is kept in InUse, so what Catalogues() spans
// has to stay in place.
const Catalogue* CatalogueNamed(std::string_view code) {
    for (const Catalogue& catalogue : Catalogues())
        if (catalogue.Code == code)
            return &catalogue;
    return nullptr;
}
} // namespace

std::string_view Tr(std::string_view english) {
    if (InUse != nullptr) {
        const auto& list = InUse->Translations;
        // The binary search relies on the catalogue being sorted by the bytes of English; out of
        // order, it would miss texts that are there. A text marked NC_ is looked up with its sense
        // still in front.
        const auto found = std::lower_bound(
            list.begin(), list.end(), english,
            [](const Translation& t, std::string_view text) { return t.English < text; });
        // lower_bound gives the first entry not less than `english`, which may be a different text
        // or the end.
        if (found != list.end() && found->English == english)
            return found->Text;
    }
    // The English words, without the sense a text marked NC_ carries.
    const std::size_t sense = english.find(ContextEnd);
    // "closes the window\004Exit" gives "Exit". The view points into the caller's text, which must
    // outlive it.
    return sense == std::string_view::npos ? english : english.substr(sense + 1);
}

std::string Format(std::string_view english, std::initializer_list<std::string_view> texts) {
    const std::string_view pattern = Tr(english);
    std::string sentence;
    // One pass over the pattern only: a "%1$s" inside a filled-in text is not expanded again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // %N$s: the Nth text (one digit: no sentence has ten places).
        if (pattern[i] == '%' && i + 3 < pattern.size() && pattern[i + 2] == '$' &&
            pattern[i + 3] == 's' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // "%2$s" gives n = 1, the second text. A place beyond the texts given adds nothing to
            // the sentence.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < texts.size())
                sentence += texts.begin()[n];
            // With the loop's own step this passes all four characters of the place.
            i += 3;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            sentence += '%';
            ++i;
        } else {
            sentence += pattern[i];
        }
    }
    return sentence;
}

bool UseLanguage(std::string_view code) {
    // Without its encoding or variant: de_DE.UTF-8, sr_RS@latin.
    code = code.substr(0, code.find_first_of(".@"));
    std::string name(code);
    std::replace(name.begin(), name.end(), '-', '_');
    if (name.empty())
        return false;
    if (name == "C" || name == "POSIX" || name == English || name.starts_with("en_")) {
        InUse = nullptr;
        return true;
    }
    // "pt_BR" is tried first, then "pt". Without an underscore, both tries are the same name.
    for (const std::string& tried : {name, name.substr(0, name.find('_'))})
        if (const Catalogue* catalogue = CatalogueNamed(tried)) {
            InUse = catalogue;
            return true;
        }
    return false;
}

void UseFirstOf(std::span<const std::string> preferred) {
    for (const std::string& code : preferred)
        if (UseLanguage(code))
            return;
    // A failed UseLanguage leaves the earlier language in use, so English has to be set here.
    InUse = nullptr;
}

std::vector<std::string> LanguagesFromEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty())
            break;
    // Cuts the encoding, so "C.UTF-8" counts as "C".
    const std::string_view bare = std::string_view(locale).substr(0, locale.find('.'));
    if (locale.empty() || bare == "C" || bare == "POSIX")
        return {std::string(English)};
    std::vector<std::string> languages;
    const std::string list = variable("LANGUAGE");
    for (std::size_t start = 0; start < list.size();) {
        // The last code has no colon after it: min turns npos into the list's length, and `start`
        // then passes the end. In "de::fr" the empty entry is skipped.
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            languages.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    // Last, so that it is tried only after LANGUAGE's codes; UseLanguage cuts its encoding.
    languages.push_back(locale);
    return languages;
}

std::string_view LanguageInUse() {
    return InUse == nullptr ? English : InUse->Code;
}

std::string LanguageTag() {
    std::string tag(LanguageInUse());
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

} // namespace tarvex::words
