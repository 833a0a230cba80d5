// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "WinText.h"
#include "layout/MainWindowLayout.h"
#include "words/Words.h"

#include <windows.h>

#include <string>
#include <vector>

namespace tarvex::win32 {

// Answers the program's arguments and chooses the language of its words. AnswerCommandLine either
// shows a message box and returns a number, or returns none when there is nothing to answer, which
// includes a well-formed language option. LanguageAsked reads that option, and UsePlayersLanguage
// tries its result before the Windows display languages.
const std::string_view HelpText =
    "Usage: tarvex.exe [/?] [--lang CODE]\n"
    "A race of knights on a 10 x 10 board: bring your twelve red knights into the green "
    "start block before the computer's green knights have filled yours.\n"
    "\n"
    "Options:\n"
    "  /?           Displays this help.\n"
    "  --lang CODE  Plays in the language CODE (de, fr, pt_BR, ...) rather than\n"
    "               Windows' display language; en for English.";

namespace {
// A message box does not wrap a word: a long argument is shown cut to its
// first characters (not bytes of them) and an ellipsis.
constexpr std::size_t ShownCharacters = 60;
std::string Shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // For 61 two-byte characters the cut falls at byte 120, where the 61st starts; 60 are kept
        // whole.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > ShownCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

// The arguments, without blanks around them.
std::string_view Trimmed(std::string_view arguments) {
    // The result is a view into the caller's text and must not outlive it. For " /? " first is 1
    // and last is 2, which leaves the two characters "/?".
    const auto first = arguments.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = arguments.find_last_not_of(" \t");
    return arguments.substr(first, last - first + 1);
}

// Waits until the box is closed, then hands `result` back so that callers can show and return in
// one step.
int ShowBox(const std::string& text, UINT icon, int result) {
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(layout::ApplicationTitle).c_str(),
                MB_OK | icon);
    return result;
}
} // namespace

// A language option without exactly one code, such as "--lang" or "--lang de fr", counts as
// unknown and gets the error box with 2.
std::optional<int> AnswerCommandLine(std::string_view arguments) {
    const std::string_view given = Trimmed(arguments);
    if (given.empty() || LanguageAsked(given))
        return std::nullopt;
    if (given == "/?")
        return ShowBox(std::string(HelpText), MB_ICONINFORMATION, 0);
    return ShowBox("Unknown option or argument: " + Shortened(given) + "\n\n" +
                       std::string(HelpText),
                   MB_ICONERROR, 2);
}

std::optional<std::string> LanguageAsked(std::string_view arguments) {
    const std::string_view given = Trimmed(arguments);
    for (const std::string_view option : {"--lang", "/lang"}) {
        // The size check also keeps the index given[option.size()] below within the text.
        if (!given.starts_with(option) || given.size() == option.size())
            continue;
        const std::string_view code = Trimmed(given.substr(option.size()));
        // The space keeps out "--language de" and "--lang=de"; a blank inside the code means more
        // than one argument followed.
        if (given[option.size()] == ' ' && !code.empty() &&
            code.find_first_of(" \t") == std::string_view::npos)
            return std::string(code);
    }
    return std::nullopt;
}

void UsePlayersLanguage(const std::optional<std::string>& asked) {
    if (asked && words::UseLanguage(*asked))
        return;
    // The user's display languages, most preferred first: "de-DE\0en-US\0\0".
    ULONG count = 0;
    ULONG size = 0;
    std::vector<std::string> languages;
    // The first call, with no buffer and a size of 0, only asks for the length in characters; the
    // second fills the names in.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
            for (const wchar_t* name = names.c_str(); *name != L'\0'; name += wcslen(name) + 1)
                languages.push_back(Narrow(name));
    }
    // If Windows gave no names, the list arrives here empty.
    words::UseFirstOf(languages);
}

} // namespace tarvex::win32
