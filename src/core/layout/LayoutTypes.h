// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Colors.h"
#include "../words/Words.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvex::layout {

// What a control runs: the commands of the main window, which call into the game
// (RunCommand in ControlCommands.h); CloseInfoDialog hides the information dialog.
enum class Command {
    None,
    WindowCreated,
    WindowActivated,
    StartNewGame,
    ExitProgram,
    SetObstacleMode,
    SetUsualMode,
    ChooseColorScheme, // with the scheme's number (tables::ColorSchemes)
    ShowRules,
    ShowAbout,
    BoardClicked,    // the board, with the point in board pixels
    RedPieceClicked, // Image14..Image25, one per red piece
    TimerTicked,
    CloseInfoDialog, // the information dialog's Exit button
};

enum class ControlKind { Image, Button, Label, Edit, Memo, Timer };

// What an image shows.
enum class PictureKind { None, Board, GreenKnight, RedKnight, Mark, Logo };

// Which edges of its parent a control keeps its distance to when the parent
// is resized. With neither edge of a pair, the control keeps its centre at the
// same proportion of the parent.
enum Anchor : std::uint8_t {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};
inline constexpr std::uint8_t AnchorTopLeft = AnchorLeft | AnchorTop;

// A colour value, or "the parent's colour".
inline constexpr Color ParentColor = -1;

// A font by family and either a size in points or a height in pixels.
struct Font {
    std::string_view Family = {};
    std::int32_t Points = 0;
    std::int32_t PixelHeight = 0;
    bool Bold = false;
    Color TextColor = clBlack;
};

// The families that stand in for the layout's "MS Sans Serif", which only
// Windows has, in the order they are tried: Liberation Sans (Debian's
// fonts-liberation) first, whose bold captions at 11 pixels fit the laid-out
// label boxes.
inline constexpr auto StandInFamilies =
    std::to_array<std::string_view>({"Liberation Sans", "Arial", "Helvetica", "sans-serif"});

// The pixel height of a font at `dpi` dots per inch, rounded to the nearest
// pixel (8 points at 96 dpi are 11 pixels).
constexpr std::int32_t PixelHeightOf(const Font& font, std::int32_t dpi = 96) {
    return font.PixelHeight > 0 ? font.PixelHeight : (font.Points * dpi + 36) / 72;
}

// One control of a window. Positions are the window's client pixels, below
// the menu bar.
struct Control {
    std::string_view Name = {};
    ControlKind Kind = ControlKind::Image;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string_view Caption = {};
    Command Runs = Command::None; // on a click, a mouse press or the timer's tick
    // Images of the main window: Image<ImageNumber>. When PlacedByGame, Left
    // and Top come from the game's Image[ImageNumber] and Visible with them.
    std::int32_t ImageNumber = 0;
    bool PlacedByGame = false;
    PictureKind Picture = PictureKind::None;
    bool Transparent = false;
    // Captions and texts: the window font, made bold, or a font of the control's own.
    bool Bold = false;
    const Font* OwnFont = nullptr;
    Color Background = ParentColor;
    std::uint8_t Anchors = AnchorTopLeft;
    std::int32_t TabOrder = -1; // place in the keyboard order; -1 not a tab stop
    bool Visible = true;
    // Edit fields and the memo.
    bool ReadOnly = false;
    bool Border = true;
    bool VerticalScrollBar = false;
    // The timer.
    std::int32_t Interval = 0;
    bool Enabled = true;
};

// Whether the window itself places the control: the timer is never shown
// and the pictures the game places move over the board.
constexpr bool PlacedByWindow(const Control& row) {
    return row.Kind != ControlKind::Timer && !row.PlacedByGame;
}

enum class FrameKind {
    Sizeable,    // resizable frame
    FixedDialog, // dialog frame of fixed size
};

struct Window {
    std::string_view Name = {};      // the instance, Form1
    std::string_view ClassName = {}; // TForm1
    std::string_view Caption = {};
    // The size as laid out: the main window's outer size, the dialog's client size.
    std::int32_t OuterWidth = 0;
    std::int32_t OuterHeight = 0;
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    FrameKind Frame = FrameKind::Sizeable;
    bool SystemMenu = true;
    bool MinimizeBox = false;
    bool MaximizeBox = false;
    Color Background = clSilver;
    Font WindowFont = {};
    bool Centred = true;
    bool VisibleAtCreation = false;
    Command OnCreate = Command::None;   // once, when the window is built
    Command OnActivate = Command::None; // each time it becomes the active window
};

// One item of a menu bar. Items come in menu order; Parent is the item that
// holds it, empty for a menu of the bar itself.
struct MenuItem {
    std::string_view Name = {};
    std::string_view Caption = {};
    std::string_view Parent = {};
    Command Runs = Command::None; // on a click
    std::int32_t Argument = 0;    // what it is given: the colour scheme's number
};

} // namespace tarvex::layout
