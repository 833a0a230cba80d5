// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../ImageData.h"
#include "../Timer1.h"
#include "../tables/ColorSchemes.h"
#include "LayoutTypes.h"
#include "ProgramVersion.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tarvex::layout {

// Describes the main window as compile-time tables: its title and fonts, its size and frame, its
// controls and its menu. Front ends build the window from these rows, and CommandNamed and
// ArgumentOf search the same rows by name to find what a click runs, which RunCommand then carries
// into the game. Rows marked PlacedByGame have no position here, because the game supplies it
// while playing. Order carries meaning in both tables: it sets which control lies on top and where
// a menu item appears. The menu is joined from two fixed parts with the colour schemes between
// them, and a static_assert stops the build when the picture rows disagree with the game's own
// measurements.
inline constexpr std::string_view ApplicationTitle = ProgramTitle;

// PixelHeight stays 0 here, so PixelHeightOf works the height out from the points and it grows
// with the screen: at 120 dpi, (8 * 120 + 36) / 72 gives 13 pixels. CounterFont sets a pixel
// height instead, which is returned as it is at any dpi. The text colour is left at its default,
// black, which TextColorOf uses for every control without a font of its own. The information
// dialog shares this font, so a change here reaches both windows.
inline constexpr Font WindowFont{.Family = "MS Sans Serif", .Points = 8};

// The three counter fields: white bold text 16 pixels high on teal.
inline constexpr Font CounterFont{
    .Family = "MS Sans Serif", .PixelHeight = 16, .Bold = true, .TextColor = clWhite};

// Only the outer size is given, so ClientWidth and ClientHeight stay 0 in this row, and code that
// needs the inner size has to take it from MainContentWidth and MainContentHeight below. OnCreate
// has to run before OnActivate: the first sets up the counters and the mode, and the first
// activation starts a game with them.
inline constexpr Window MainWindow{
    .Name = "Form1",
    .ClassName = "TForm1",
    .Caption = ProgramTitle,
    .OuterWidth = 562,
    .OuterHeight = 537,
    .Frame = FrameKind::Sizeable,
    .SystemMenu = true,
    .MinimizeBox = true,
    .MaximizeBox = false,
    .Background = clSilver,
    .WindowFont = WindowFont,
    .Centred = true,
    .VisibleAtCreation = false,
    .OnCreate = Command::WindowCreated,
    .OnActivate = Command::WindowActivated,
};

// The frame the main window's outer size was laid out with: sizing borders of
// 4 pixels and a caption of 19. The menu bar and the client area together
// fill the rest, 554 x 510; the menu bar was one line of 20 pixels.
inline constexpr std::int32_t LayoutFrameBorder = 4;
// Counts once, at the top only, while the border counts on both sides of each dimension.
inline constexpr std::int32_t LayoutCaptionHeight = 19;
// This is not taken off MainContentHeight. The client area under a one-line menu bar is 510 - 20 =
// 490 pixels high, and the controls' Top values count from there: the board ends at 32 + 441 =
// 473, which leaves 17 pixels below it.
inline constexpr std::int32_t LayoutMenuBarHeight = 20;
// 562 - 2 * 4 = 554. The control reaching furthest right is Label2, which ends at 456 + 82 = 538,
// so 16 pixels stay free at the right edge.
inline constexpr std::int32_t MainContentWidth = MainWindow.OuterWidth - 2 * LayoutFrameBorder;
// 537 - 2 * 4 - 19 = 510, with the menu bar still included. Using it as the client height would
// make the window one menu bar too tall.
inline constexpr std::int32_t MainContentHeight =
    MainWindow.OuterHeight - 2 * LayoutFrameBorder - LayoutCaptionHeight;

// The controls in layout order: a later control lies above an earlier one, so
// the pieces lie above the board and the crossed-out marks above the pieces.
// clang-format off
inline constexpr auto MainControls = std::to_array<Control>({
    {.Name = "Image1", .Kind = ControlKind::Image, .Left = 8, .Top = 32, .Width = 435, .Height = 441, .Runs = Command::BoardClicked, .ImageNumber = 1, .Picture = PictureKind::Board},
    {.Name = "Image2", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 2, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image3", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 3, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image4", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 4, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image5", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 5, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image6", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 6, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image7", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 7, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image8", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 8, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image9", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 9, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image10", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 10, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image11", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 11, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image12", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 12, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image13", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 13, .PlacedByGame = true, .Picture = PictureKind::GreenKnight, .Transparent = true},
    {.Name = "Image14", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 14, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image15", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 15, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image16", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 16, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image17", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 17, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image18", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 18, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image19", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 19, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image20", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 20, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image21", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 21, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image22", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 22, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image23", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 23, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image24", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 24, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image25", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .Runs = Command::RedPieceClicked, .ImageNumber = 25, .PlacedByGame = true, .Picture = PictureKind::RedKnight, .Transparent = true},
    {.Name = "Image26", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 26, .PlacedByGame = true, .Picture = PictureKind::Mark, .Transparent = true},
    {.Name = "Image27", .Kind = ControlKind::Image, .Width = 35, .Height = 35, .ImageNumber = 27, .PlacedByGame = true, .Picture = PictureKind::Mark, .Transparent = true},
    {.Name = "Button1", .Kind = ControlKind::Button, .Left = 456, .Top = 40, .Width = 75, .Height = 25, .Caption = N_("New"), .Runs = Command::StartNewGame, .TabOrder = 0},
    {.Name = "Label2", .Kind = ControlKind::Label, .Left = 456, .Top = 96, .Width = 82, .Height = 13, .Caption = N_("You have won"), .Bold = true},
    {.Name = "Edit1", .Kind = ControlKind::Edit, .Left = 456, .Top = 114, .Width = 81, .Height = 28, .OwnFont = &CounterFont, .Background = clTeal, .Anchors = AnchorRight, .TabOrder = 2},
    {.Name = "Label3", .Kind = ControlKind::Label, .Left = 456, .Top = 144, .Width = 79, .Height = 13, .Caption = N_("You have lost"), .Bold = true},
    {.Name = "Edit2", .Kind = ControlKind::Edit, .Left = 456, .Top = 160, .Width = 81, .Height = 28, .OwnFont = &CounterFont, .Background = clTeal, .TabOrder = 3},
    {.Name = "Label1", .Kind = ControlKind::Label, .Left = 456, .Top = 192, .Width = 77, .Height = 13, .Caption = N_("It was a draw"), .Bold = true},
    {.Name = "Edit3", .Kind = ControlKind::Edit, .Left = 456, .Top = 208, .Width = 81, .Height = 28, .OwnFont = &CounterFont, .Background = clTeal, .TabOrder = 6},
    {.Name = "Button3", .Kind = ControlKind::Button, .Left = 456, .Top = 288, .Width = 75, .Height = 25, .Caption = N_("Obstacle"), .Runs = Command::SetObstacleMode, .TabOrder = 4},
    {.Name = "Button4", .Kind = ControlKind::Button, .Left = 456, .Top = 320, .Width = 75, .Height = 25, .Caption = N_("Usual"), .Runs = Command::SetUsualMode, .TabOrder = 5},
    {.Name = "Button2", .Kind = ControlKind::Button, .Left = 456, .Top = 400, .Width = 75, .Height = 25, .Caption = N_("Exit"), .Runs = Command::ExitProgram, .TabOrder = 1},
    {.Name = "Timer1", .Kind = ControlKind::Timer, .Runs = Command::TimerTicked, .Interval = Timer1Interval, .Enabled = false},
});

// The board image's row stands where the game has the board, and every
// picture the game places has a piece's size.
constexpr bool ImagesWhereTheGameHasThem() {
    // The board is taken by position, not searched for, so its row has to stay first in the table.
    // That place also keeps it beneath every piece and mark.
    const Control& board = MainControls[0];
    // The name is checked first, so putting another row in front of the board fails here even if
    // its rectangle happened to match. The size matters for clicks too: the BoardClicked row
    // accepts 0 to BoardWidth - 1 and 0 to BoardHeight - 1, here 0..434 and 0..440, and a press
    // outside that runs nothing.
    if (board.Name != "Image1" || board.Left != BoardLeft || board.Top != BoardTop ||
        board.Width != BoardWidth || board.Height != BoardHeight)
        return false;
    // Only the size is compared. Left and Top of these rows are the default 0 and stand for
    // nothing, since the game's Image array gives the real position.
    for (const Control& row : MainControls)
        if (row.PlacedByGame && (row.Width != PieceSize || row.Height != PieceSize))
            return false;
    return true;
}
// Evaluated wherever this header is included, so changing the board's measurements or the piece
// size on one side only breaks the build instead of drawing pictures out of line with the game.
static_assert(ImagesWhereTheGameHasThem());

// Game1: New1, Exit1 (Yes1, No1), Color1 (one item per colour scheme), Exit2.
// Info1: Help1, About1. No item has a check mark or a shortcut key.
inline constexpr auto MenuBeforeSchemes = std::to_array<MenuItem>({
    {.Name = "Game1", .Caption = N_("Game")},
    {.Name = "New1", .Caption = N_("New"), .Parent = "Game1", .Runs = Command::StartNewGame},
    {.Name = "Exit1", .Caption = N_("Modes"), .Parent = "Game1"},
    {.Name = "Yes1", .Caption = N_("Obstacle"), .Parent = "Exit1", .Runs = Command::SetObstacleMode},
    {.Name = "No1", .Caption = N_("Usual"), .Parent = "Exit1", .Runs = Command::SetUsualMode},
    {.Name = "Color1", .Caption = N_("Color"), .Parent = "Game1"},
});
// Kept apart from the first part so that the scheme items can follow Color1 directly. Exit2 still
// belongs to the Game menu, because Parent decides that and not its neighbours; standing after the
// schemes makes it that menu's last entry.
inline constexpr auto MenuAfterSchemes = std::to_array<MenuItem>({
    {.Name = "Exit2", .Caption = N_("Exit"), .Parent = "Game1", .Runs = Command::ExitProgram},
    {.Name = "Info1", .Caption = N_("Info")},
    {.Name = "Help1", .Caption = N_("Help"), .Parent = "Info1", .Runs = Command::ShowRules},
    {.Name = "About1", .Caption = N_("About"), .Parent = "Info1", .Runs = Command::ShowAbout},
});
// clang-format on

// The Color menu's item of a colour scheme.
constexpr MenuItem SchemeItem(const tables::ColorScheme& scheme) {
    // BoardColor travels through ArgumentOf and EventOf to RunCommand as the number A, so it must
    // lie in 1..SchemeCount or the click does nothing. MenuName must differ from every other name
    // in MainControls and MainMenu: CommandNamed searches the controls first and returns the first
    // match, so a repeated name would run the other row's command.
    return {.Name = scheme.MenuName,
            .Caption = scheme.Caption,
            .Parent = "Color1",
            .Runs = Command::ChooseColorScheme,
            .Argument = scheme.BoardColor};
}

// The return type is left to the compiler because the array's length depends on the scheme table;
// adding a scheme there lengthens MainMenu with no edit here.
constexpr auto BuildMainMenu() {
    // The length is the sum of the three sources, 6 + the number of schemes + 4, so the copies
    // below fill it exactly: no empty item is left at the end and nothing is written past it.
    std::array<MenuItem,
               MenuBeforeSchemes.size() + tables::ColorSchemes.size() + MenuAfterSchemes.size()>
        menu{};
    // std::copy returns the position after the last item written, here index 6, where the first
    // scheme goes.
    auto at = std::copy(MenuBeforeSchemes.begin(), MenuBeforeSchemes.end(), menu.begin());
    // Each step writes one item and moves on, so after the loop the position is just past the last
    // scheme, where the closing part has to begin.
    for (const auto& scheme : tables::ColorSchemes)
        *at++ = SchemeItem(scheme);
    std::copy(MenuAfterSchemes.begin(), MenuAfterSchemes.end(), at);
    return menu;
}

// The main menu in menu order, the colour schemes' items in their table's order.
inline constexpr auto MainMenu = BuildMainMenu();

} // namespace tarvex::layout
