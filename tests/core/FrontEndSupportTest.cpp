// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailurePolicy.h"
#include "Game.h"
#include "ImageData.h"
#include "RecordingHost.h"
#include "StateSnapshot.h"
#include "layout/ControlCommands.h"
#include "layout/FieldLabels.h"
#include "layout/MainWindowLayout.h"
#include "tables/ColorSchemes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarvex::testing {
namespace {

// Tests the helpers between the game and its windows: finding a counter's caption, turning a
// picture's position back into a cell, keeping the window's timer in step with the game's,
// reporting failures, and running window events. The first four groups call plain functions or a
// FailurePolicy with no game behind them. The RunEvent tests open a main window on a
// RecordingHost, send events through the same entry point and compare the game's state afterwards.
const layout::Control& Row(std::string_view name) {
    for (const auto& row : layout::MainControls)
        if (row.Name == name)
            return row;
    // A misspelt control name stops the test here instead of handing back a reference to nothing.
    throw std::invalid_argument(std::string(name));
}

// Each counter is named by the caption over it, not by another counter's.
TEST(LabelOf, NamesEachCounterByTheCaptionOverIt) {
    const struct {
        const char* Field;
        const char* Caption;
    } cases[] = {{"Edit1", "You have won"}, {"Edit2", "You have lost"}, {"Edit3", "It was a draw"}};
    for (const auto& c : cases) {
        const layout::Control* label = layout::LabelOf(layout::MainControls, Row(c.Field));
        // A null label has to end the test at this point, because the next line dereferences it.
        ASSERT_NE(label, nullptr) << c.Field;
        EXPECT_EQ(label->Caption, c.Caption) << c.Field;
    }
    // A control without a caption over it yields null, not the nearest label.
    EXPECT_EQ(layout::LabelOf(layout::MainControls, Row("Button1")), nullptr);
}

// The playable cells are checked as a round trip: PieceImageOn places a picture and CellOfImage
// must return the same cell. The positions after that must give no cell, which shows that a near
// miss is not rounded: one pixel to the right and half a cell up both fail, as do column 1 and row
// 12, just outside the playable range.
TEST(CellOfImage, FindsEveryCellAndNothingBetweenOrBesideThem) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
            EXPECT_EQ(CellOfImage(PieceImageOn({c, r})), (Cell{c, r}));
    const ImageData onCell = PieceImageOn({5, 5});
    for (const ImageData off :
         {ImageData{onCell.Left + 1, onCell.Top}, ImageData{onCell.Left, onCell.Top - 20},
          ImageData{PieceLeft(1), onCell.Top}, ImageData{onCell.Left, PieceTop(12)},
          ImageData{352, 96}}) // the column mark's place beside the board
        EXPECT_FALSE(CellOfImage(off).has_value()) << off.Left << ", " << off.Top;
}

// The second argument says whether the window's timer is already running. Only a mismatch asks for
// a change, so a running timer is not started again.
TEST(TimerChangeFor, TheWindowsTimerMirrorsTimer1) {
    EXPECT_EQ(TimerChangeFor({.Enabled = true}, false), TimerChange::Start);
    EXPECT_EQ(TimerChangeFor({.Enabled = true}, true), TimerChange::None);
    EXPECT_EQ(TimerChangeFor({.Enabled = false}, true), TimerChange::Stop);
    EXPECT_EQ(TimerChangeFor({.Enabled = false}, false), TimerChange::None);
}

TEST(FailurePolicy, ShowsTheFirstFailureOnceAndExitsWithOneUnlessTheLoopSaidOtherwise) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the bodies cannot capture; each gets the policy it records
        // into as its argument.
        int (*Body)(FailurePolicy&);
        std::string Shown; // empty: no box
        int Result;
    };
    // Without a failure the loop's own result passes through, here 3. A failure turns a result of
    // 0 into 1 but keeps another one, such as 2. Of several recorded failures the first is shown,
    // and one without text is shown as "Unknown exception".
    const Case cases[] = {
        {"clean exit", [](FailurePolicy&) { return 3; }, "", 3},
        {"thrown", [](FailurePolicy&) -> int { throw std::runtime_error("no board"); }, "no board",
         1},
        {"thrown without text", [](FailurePolicy&) -> int { throw 7; }, "Unknown exception", 1},
        {"recorded in a handler",
         [](FailurePolicy& p) {
             p.Record("first");
             p.Record("second");
             return 0;
         },
         "first", 1},
        {"recorded, loop ended with 2",
         [](FailurePolicy& p) {
             p.Record("");
             return 2;
         },
         "Unknown exception", 2},
    };
    for (const Case& c : cases) {
        // A new policy for each case, since a failure recorded in one would otherwise still count
        // in the next.
        FailurePolicy policy;
        std::string shown;
        int boxes = 0;
        const int result = policy.Run([&] { return c.Body(policy); },
                                      [&](const std::string& text) {
                                          shown = text;
                                          ++boxes;
                                      });
        EXPECT_EQ(result, c.Result) << c.Name;
        EXPECT_EQ(shown, c.Shown) << c.Name;
        EXPECT_EQ(boxes, c.Shown.empty() ? 0 : 1) << c.Name;
    }
}

// A command given a number outside its range (a piece, a scheme or a board
// pixel that is none) changes nothing, however a window or a script sends it.
TEST(RunEvent, ANumberOutsideItsCommandsRangeChangesNothing) {
    check::RecordingHost host;
    Game game(host);
    layout::OpenMainWindow(game);
    const auto snapshot = [&game] {
        // The board's hash is part of the snapshot, so a repaint in other colours counts as a
        // change even if the remaining fields agree.
        return check::TakeSnapshot(game, {}, check::BoardHash(game.Image1Canvas));
    };
    const check::Snapshot before = snapshot();
    using layout::Command;
    // The values sit just outside each range: pieces and schemes count from 1, so 0 and one past
    // the last are wrong, while pixels count from 0, so BoardWidth is the first x beyond the right
    // edge. The 200 beside a bad coordinate is valid, which leaves one reason to refuse the click.
    const layout::WindowEvent outside[] = {
        {Command::RedPieceClicked, 0},
        {Command::RedPieceClicked, PiecesPerSide + 1},
        {Command::ChooseColorScheme, 0},
        {Command::ChooseColorScheme, tables::SchemeCount + 1},
        {Command::BoardClicked, BoardWidth, 200},
        {Command::BoardClicked, 200, -1},
    };
    for (const auto& event : outside) {
        layout::RunEvent(game, event);
        // The comparison is with the state before the first event, so a change that slips through
        // also fails the events after it.
        EXPECT_EQ(snapshot(), before) << layout::RowOf(event.What)->ScriptWord << " " << event.A;
    }
}

// Each colour scheme's menu item chooses that scheme and paints the board in it.
TEST(RunEvent, EachSchemesMenuItemChoosesItsScheme) {
    check::RecordingHost host;
    Game game(host);
    layout::OpenMainWindow(game);
    // One game runs through all the schemes, so each choice after the first has to replace the one
    // before it.
    for (const auto& scheme : tables::ColorSchemes) {
        layout::RunEvent(game, layout::EventOf(scheme.MenuName));
        EXPECT_EQ(game.ChosenColor, scheme.BoardColor) << scheme.Caption;
        EXPECT_EQ(game.BackColor, scheme.BackColor) << scheme.Caption;
    }
}

} // namespace
} // namespace tarvex::testing
