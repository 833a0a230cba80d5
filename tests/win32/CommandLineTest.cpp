// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace win32 = tarvex::win32;

// /? shows the help in a box titled with the version; anything else given is
// named in an error box above the help; no argument starts the game.
TEST(CommandLineTest, AnswersWhatAsksForNoGame) {
    const std::string help(win32::HelpText);
    const struct {
        const char* Arguments;
        std::optional<int> Result;
        std::vector<std::string> Boxes;
    } cases[] = {
        {"", std::nullopt, {}},
        {"  \t", std::nullopt, {}},
        {"/?", 0, {help}},
        {" /? ", 0, {help}},
        {"/x", 2, {"Unknown option or argument: /x\n\n" + help}},
        {"/? game.txt", 2, {"Unknown option or argument: /? game.txt\n\n" + help}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        MessageBoxCloser closer;
        EXPECT_EQ(win32::AnswerCommandLine(c.Arguments), c.Result);
        EXPECT_EQ(closer.Texts, c.Boxes);
        for (const auto& title : closer.Titles)
            EXPECT_EQ(title, "Tarvex 1.7");
    }
    EXPECT_NE(help.find("Usage: tarvex.exe [/?]\nA race of knights on a 10 x 10 board"),
              std::string::npos);
}
