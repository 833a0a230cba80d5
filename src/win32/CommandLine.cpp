// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "WinText.h"
#include "layout/MainWindowLayout.h"

#include <windows.h>

#include <string>

namespace tarvex::win32 {

const std::string_view HelpText =
    "Usage: tarvex.exe [/?]\n"
    "A race of knights on a 10 x 10 board: bring your twelve red knights into the green "
    "start block before the computer's green knights have filled yours.\n"
    "\n"
    "Options:\n"
    "  /?  Displays this help.";

namespace {
// A message box does not wrap a word: a long argument is shown cut to its
// first characters (not bytes of them) and an ellipsis.
constexpr std::size_t ShownCharacters = 60;
std::string Shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > ShownCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

int ShowBox(const std::string& text, UINT icon, int result) {
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(layout::ApplicationTitle).c_str(),
                MB_OK | icon);
    return result;
}
} // namespace

std::optional<int> AnswerCommandLine(std::string_view arguments) {
    const auto first = arguments.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = arguments.find_last_not_of(" \t");
    const std::string_view given = arguments.substr(first, last - first + 1);
    if (given == "/?")
        return ShowBox(std::string(HelpText), MB_ICONINFORMATION, 0);
    return ShowBox("Unknown option or argument: " + Shortened(given) + "\n\n" +
                       std::string(HelpText),
                   MB_ICONERROR, 2);
}

} // namespace tarvex::win32
