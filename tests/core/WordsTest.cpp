// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words in the player's language: English as written, a
// language chosen the way the platforms name them, and every text a player
// sees or hears taken from the catalogue, as the pseudo-language shows.
#include "words/Words.h"

#include "GameFixture.h"
#include "board/BoardControl.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::testing {
namespace {

// The pseudo-language the tests read: each text accented, longer and in
// brackets, so that a text without brackets came from no catalogue.
constexpr std::string_view Pseudo = "qps";

class Words : public GameFixture {
  protected:
    ~Words() override { words::UseLanguage(words::English); }
};

// What a screen reader hears of a short game, one entry a change: a
// selection, the cursor's cells, a move, the answer, a spent turn, the edge,
// the commands.
std::vector<std::string> ShortGameHeard(Game& game) {
    board::BoardControl control(game);
    std::vector<std::string> said;
    const auto hear = [&](const board::BoardChanges& changes) {
        if (!changes.Words.empty())
            said.push_back(changes.Words);
    };
    hear(control.FocusIn(board::FocusCause::Key));
    for (const board::BoardKey key :
         {board::BoardKey::Press, board::BoardKey::Up, board::BoardKey::Up, board::BoardKey::Left,
          board::BoardKey::Press, board::BoardKey::Right, board::BoardKey::Right,
          board::BoardKey::Right, board::BoardKey::Press})
        hear(control.Key(key));
    hear(control.Run({layout::Command::TimerTicked}));
    for (const layout::Command command :
         {layout::Command::SetObstacleMode, layout::Command::SetUsualMode,
          layout::Command::StartNewGame})
        hear(control.Run({command}));
    hear(control.Run({layout::Command::ChooseColorScheme, 3}));
    return said;
}

TEST_F(Words, EnglishIsTheTextAsWritten) {
    EXPECT_EQ(words::LanguageInUse(), "en");
    EXPECT_EQ(words::Tr("You have won "), "You have won ");
    EXPECT_EQ(words::Format("Green knight from %1$s to %2$s.", {"here", "there"}),
              "Green knight from here to there.");
    // A language can put the places in its own order.
    EXPECT_EQ(words::Format("%2$s, then %1$s; 100%%", {"one", "two"}), "two, then one; 100%");
}

// How the platforms name a language: with a region, an encoding, a hyphen;
// the region is dropped where the game has only the language; "C" and
// English need no catalogue; a language the game lacks changes nothing.
TEST_F(Words, ALanguageIsFoundAsThePlatformsNameIt) {
    struct Case {
        std::string_view Code;
        bool Known;
        std::string_view InUse;
    };
    constexpr Case Cases[] = {
        {"qps", true, "qps"},    {"en_US.UTF-8", true, "en"}, {"qps_ZZ.UTF-8", true, "qps"},
        {"qps-ZZ", true, "qps"}, {"C", true, "en"},           {"xx_YY", false, "qps"},
        {"", false, "qps"},      {"POSIX", true, "en"},
    };
    for (const Case& c : Cases) {
        if (c.InUse == "qps")
            words::UseLanguage(Pseudo);
        EXPECT_EQ(words::UseLanguage(c.Code), c.Known) << c.Code;
        EXPECT_EQ(words::LanguageInUse(), c.InUse) << c.Code;
    }
    words::UseFirstOf(std::vector<std::string>{"xx", "qps_ZZ", "en"});
    EXPECT_EQ(words::LanguageTag(), "qps");
    words::UseFirstOf(std::vector<std::string>{"xx", "yy"});
    EXPECT_EQ(words::LanguageInUse(), "en") << "English where no language is spoken";
}

// "Exit" ends the program in the main window but only closes the
// information window: the same English, two senses, each worded by a
// language on its own.
TEST_F(Words, ATextInTwoSensesIsWordedForEach) {
    const auto captionOf = [](std::span<const layout::Control> rows, layout::Command runs) {
        return std::find_if(rows.begin(), rows.end(),
                            [runs](const layout::Control& row) { return row.Runs == runs; })
            ->Caption;
    };
    const std::string_view quits = captionOf(layout::MainControls, layout::Command::ExitProgram);
    const std::string_view closes =
        captionOf(layout::InfoControls, layout::Command::CloseInfoDialog);
    ASSERT_NE(quits, closes);
    EXPECT_EQ(words::Tr(quits), "Exit");
    EXPECT_EQ(words::Tr(closes), "Exit");
    ASSERT_TRUE(words::UseLanguage("de"));
    EXPECT_EQ(words::Tr(quits), "Beenden");
    EXPECT_EQ(words::Tr(closes), "Schließen");
    ASSERT_TRUE(words::UseLanguage(Pseudo));
    EXPECT_EQ(words::Tr(closes).find(words::ContextEnd), std::string_view::npos);
}

// Every caption of the windows and menus, the Rules and every sentence a
// screen reader hears in a game, in the pseudo-language: none bypasses the
// catalogue.
TEST_F(Words, EveryTextShownOrSaidComesFromTheCatalogue) {
    ASSERT_TRUE(words::UseLanguage(Pseudo));
    std::vector<std::string_view> captions;
    for (const auto& row : layout::MainControls)
        if (!row.Caption.empty())
            captions.push_back(row.Caption);
    for (const auto& item : layout::MainMenu)
        captions.push_back(item.Caption);
    for (const auto& row : layout::InfoControls)
        if (!row.Caption.empty())
            captions.push_back(row.Caption);
    for (const std::string_view caption : captions)
        EXPECT_TRUE(words::Tr(caption).starts_with("[")) << caption;
    for (const std::string& line : layout::InfoPageLines(layout::RulesPage))
        EXPECT_TRUE(line.find_first_not_of(' ') == std::string::npos || line.find('[') != line.npos)
            << line;

    const std::vector<std::string> said = ShortGameHeard(game);
    ASSERT_GE(said.size(), 8U);
    for (const std::string& words : said)
        EXPECT_EQ(words.front(), '[') << words;
}

// Each language the game ships says that short game in its own words: no
// sentence is the English one, none keeps an English word of the board's or
// an unfilled place, and the Rules have their own heading.
TEST_F(Words, EachLanguageSaysAGameInItsOwnWords) {
    const std::vector<std::string> english = ShortGameHeard(game);
    const std::string englishHeading = layout::InfoPageLines(layout::RulesPage).front();
    constexpr std::string_view Languages[] = {"ru", "de", "fr", "es", "pt_BR"};
    constexpr std::string_view EnglishWords[] = {"knight", "column ", "row ", "board", "%"};
    for (const std::string_view language : Languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(words::UseLanguage(language));
        ASSERT_EQ(words::LanguageInUse(), language);
        EXPECT_NE(layout::InfoPageLines(layout::RulesPage).front(), englishHeading);
        Game fresh{host};
        layout::OpenMainWindow(fresh);
        const std::vector<std::string> said = ShortGameHeard(fresh);
        ASSERT_EQ(said.size(), english.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i], english[i]);
            for (const std::string_view word : EnglishWords)
                EXPECT_EQ(said[i].find(word), std::string::npos) << word << " in " << said[i];
        }
    }
}

} // namespace
} // namespace tarvex::testing
