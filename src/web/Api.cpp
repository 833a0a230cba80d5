// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls: one game, the layout tables and the pictures,
// all from the same core as the desktop windows. Strings are returned as
// UTF-8 text that stays valid until the next call of the same function.
#include "BoardGeometry.h"
#include "JsonText.h"
#include "WebGame.h"
#include "board/BoardControl.h"
#include "layout/CaptionFit.h"
#include "layout/Commands.h"
#include "layout/ControlCommands.h"
#include "layout/Counters.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "layout/MenuTree.h"
#include "layout/PageWords.h"
#include "layout/TabOrder.h"
#include "layout/WindowEvents.h"
#include "pictures/Pictures.h"
#include "words/Words.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tarvex;
using tarvex::web::WebGame;

namespace {
WebGame& TheWeb() {
    static WebGame web;
    return web;
}

const char* Keep(std::string text) {
    static std::array<std::string, 8> kept;
    static std::size_t next = 0;
    std::string& slot = kept[next++ % kept.size()];
    slot = std::move(text);
    return slot.c_str();
}

const char* KindName(layout::ControlKind kind) {
    switch (kind) {
    case layout::ControlKind::Image:
        return "Image";
    case layout::ControlKind::Button:
        return "Button";
    case layout::ControlKind::Label:
        return "Label";
    case layout::ControlKind::Edit:
        return "Edit";
    case layout::ControlKind::Memo:
        return "Memo";
    case layout::ControlKind::Timer:
        break;
    }
    return "Timer";
}

// The pictures tvx_picture gives, by number.
enum class PagePicture { Logo = 1, Icon = 2 };

// The board control's keys and the causes of its focus, by the numbers
// tvx_key and tvx_focus take.
constexpr std::array<std::pair<std::string_view, board::BoardKey>, 5> Keys{{
    {"Left", board::BoardKey::Left},
    {"Right", board::BoardKey::Right},
    {"Up", board::BoardKey::Up},
    {"Down", board::BoardKey::Down},
    {"Press", board::BoardKey::Press},
}};
constexpr std::array<std::pair<std::string_view, board::FocusCause>, 3> FocusCauses{{
    {"Key", board::FocusCause::Key},
    {"Press", board::FocusCause::Press},
    {"Return", board::FocusCause::Return},
}};

template <class Enum, std::size_t N>
void NumbersJson(JsonText& json, const std::array<std::pair<std::string_view, Enum>, N>& rows) {
    json.Open('{');
    for (const auto& [name, value] : rows)
        json.Field(name, static_cast<std::int32_t>(value));
    json.Close('}');
}

template <class Enum, std::size_t N>
bool Known(const std::array<std::pair<std::string_view, Enum>, N>& rows, int number) {
    for (const auto& row : rows)
        if (static_cast<int>(row.second) == number)
            return true;
    return false;
}

// The pictures the game places on the board, by control name: what each
// shows, and for a red knight its piece number.
void PicturesJson(JsonText& json) {
    json.Open('[');
    for (const auto& row : layout::MainControls) {
        if (!row.PlacedByGame)
            continue;
        json.Open('{')
            .Field("Name", row.Name)
            .Field("Red", row.Picture == layout::PictureKind::RedKnight)
            .Field("Green", row.Picture == layout::PictureKind::GreenKnight)
            .Field("Mark", row.Picture == layout::PictureKind::Mark)
            .Field("Piece",
                   row.Picture == layout::PictureKind::RedKnight ? RedPieceOf(row.ImageNumber) : 0)
            .Close('}');
    }
    json.Close(']');
}

// The board's cells by the index assistive technologies count them with:
// column and row as a player counts them, and the square's place in board
// pixels.
void SquaresJson(JsonText& json) {
    json.Open('[');
    for (std::int32_t i = 0; i < board::CellCount; ++i) {
        const Cell cell = board::CellOfIndex(i);
        json.Open('[')
            .Value(cell.Col - FirstPlayable + 1)
            .Value(cell.Row - FirstPlayable + 1)
            .Value(board::CellSquareLeft(cell))
            .Value(board::CellSquareTop(cell))
            .Close(']');
    }
    json.Close(']');
}

// How the headless driver's scripts spell a control's command: the page's
// tests find the control for a command of the driver by it.
std::string_view ScriptWordOf(layout::Command handler) {
    const layout::CommandRow* row = layout::RowOf(handler);
    return row != nullptr ? row->ScriptWord : std::string_view();
}

void FontJson(JsonText& json, const layout::Font& font, bool bold) {
    json.Open('{')
        .Field("Pixels", layout::PixelHeightOf(font))
        .Field("Bold", font.Bold || bold)
        .Field("Color", font.TextColor)
        .Close('}');
}

void ControlsJson(JsonText& json, std::span<const layout::Control> controls,
                  const layout::Font& windowFont) {
    json.Open('[');
    const auto stops = layout::TabStops(controls);
    for (const auto& row : controls) {
        if (!layout::PlacedByWindow(row))
            continue;
        std::int32_t tab = -1;
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i] == &row)
                tab = static_cast<std::int32_t>(i);
        json.Open('{')
            .Field("Name", row.Name)
            .Field("Kind", KindName(row.Kind))
            .Field("Left", row.Left)
            .Field("Top", row.Top)
            .Field("Width", row.Width)
            .Field("Height", row.Height)
            .Field("Caption", words::Tr(row.Caption))
            .Field("Board", row.Picture == layout::PictureKind::Board)
            .Field("Logo", row.Picture == layout::PictureKind::Logo)
            .Field("Background", row.Background)
            .Field("Tab", tab)
            .Field("Visible", row.Visible)
            .Field("ReadOnly", row.ReadOnly)
            .Field("Border", row.Border)
            .Field("Closes", row.Runs == layout::Command::CloseInfoDialog)
            .Field("ChoosesMode", layout::ChoosesMode(row.Runs))
            .Field("Script", ScriptWordOf(row.Runs))
            .Key("Font");
        FontJson(json, row.OwnFont != nullptr ? *row.OwnFont : windowFont, row.Bold);
        json.Close('}');
    }
    json.Close(']');
}

// The width the page measured for a control's caption: the number after its
// name on a line of `measured`, 0 where it gave none.
std::int32_t MeasuredWidth(std::string_view measured, std::string_view name) {
    for (std::size_t at = measured.find(name); at != std::string_view::npos;
         at = measured.find(name, at + 1)) {
        std::size_t digit = at + name.size();
        if (at == 0 || measured[at - 1] != '\n' || digit >= measured.size() ||
            measured[digit] != ' ')
            continue;
        std::int32_t width = 0;
        while (++digit < measured.size() && measured[digit] >= '0' && measured[digit] <= '9')
            width = width * 10 + (measured[digit] - '0');
        return width;
    }
    return 0;
}

void WindowJson(JsonText& json, const layout::Window& window, std::int32_t width,
                std::int32_t height) {
    json.Field("Name", window.Name)
        .Field("Caption", window.Caption)
        .Field("Width", width)
        .Field("Height", height)
        .Field("Background", window.Background)
        .Key("Font");
    FontJson(json, window.WindowFont, false);
}
} // namespace

extern "C" {

// Both windows' layouts, the main menu, the counters (each field's control
// and the words that name it), the page's own words by their names, the
// application title, the font families,
// the board's place, its grid (each cell's square, in board pixels, by its
// index) and its pictures, the board control's keys and focus causes, the
// board's description (its keys, then the page's key to the board, whose
// modifier and letter come too), and the page's pictures: every number the
// page builds and plays with.
EMSCRIPTEN_KEEPALIVE const char* tvx_layout() {
    JsonText json;
    json.Open('{')
        .Field("Title", layout::ApplicationTitle)
        .Field("BoardName", words::Tr(board::BoardName))
        .Field("BoardKeys", board::PageBoardKeysHelp())
        .Key("BoardFocusKey")
        .Open('{')
        .Field("Modifier", board::BoardFocusModifier)
        .Field("Letter", board::BoardFocusLetter)
        .Close('}')
        .Key("Words")
        .Open('{');
    for (const layout::PageWord& word : layout::PageWords)
        json.Field(word.Name, words::Format(word.English, {ProgramName}));
    json.Close('}').Key("Families").Open('[');
    for (const std::string_view family : layout::StandInFamilies)
        json.Value(family);
    json.Close(']')
        .Key("Board")
        .Open('{')
        .Field("Left", BoardLeft)
        .Field("Top", BoardTop)
        .Field("Width", BoardWidth)
        .Field("Height", BoardHeight)
        .Field("PieceSize", PieceSize)
        .Close('}')
        .Key("Grid")
        .Open('{')
        .Field("CellPixels", CellPixels)
        .Field("SquareSize", CellSquareSize)
        .Field("PieceLeft", PieceLeft(FirstPlayable))
        .Field("PieceTop", PieceTop(FirstPlayable))
        .Key("Squares");
    SquaresJson(json);
    json.Close('}').Key("Keys");
    NumbersJson(json, Keys);
    json.Key("FocusCauses");
    NumbersJson(json, FocusCauses);
    json.Key("Pictures")
        .Open('{')
        .Field("Logo", static_cast<std::int32_t>(PagePicture::Logo))
        .Field("Icon", static_cast<std::int32_t>(PagePicture::Icon))
        .Close('}')
        .Key("Main")
        .Open('{');
    WindowJson(json, layout::MainWindow, layout::MainContentWidth, layout::MainContentHeight);
    // The outer size the window was laid out at, and the frame, caption and
    // menu bar that take it from the client area (Width x Height less the
    // menu bar).
    json.Field("OuterWidth", layout::MainWindow.OuterWidth)
        .Field("OuterHeight", layout::MainWindow.OuterHeight)
        .Field("FrameBorder", layout::LayoutFrameBorder)
        .Field("CaptionHeight", layout::LayoutCaptionHeight)
        .Field("MenuBarHeight", layout::LayoutMenuBarHeight);
    json.Key("Controls");
    ControlsJson(json, layout::MainControls, layout::MainWindow.WindowFont);
    json.Key("Pictures");
    PicturesJson(json);
    json.Key("Menu").Open('[');
    for (const auto& item : layout::MainMenu)
        json.Open('{')
            .Field("Name", item.Name)
            .Field("Caption", words::Tr(item.Caption))
            .Field("Parent", item.Parent)
            .Field("Opens", layout::OpensSubmenu(layout::MainMenu, item))
            .Field("Script", ScriptWordOf(item.Runs))
            .Field("Argument", item.Argument)
            .Close('}');
    json.Close(']').Key("Counters").Open('[');
    for (const auto& counter : layout::Counters)
        json.Open('{')
            .Field("Control", counter.Control)
            .Field("Name", layout::CounterName(counter))
            .Close('}');
    json.Close(']').Close('}').Key("Info").Open('{');
    WindowJson(json, layout::InfoDialog, layout::InfoDialog.ClientWidth,
               layout::InfoDialog.ClientHeight);
    json.Key("Controls");
    ControlsJson(json, layout::InfoControls, layout::InfoDialog.WindowFont);
    json.Close('}').Close('}');
    return Keep(json.Str());
}

// A window of the layout made to fit its captions in the language in use
// (layout::FitCaptions): `measured` names the window ("Form1" or "Form2")
// on its first line, then gives each caption's width as the page shows it,
// in the window's pixels, one control a line ("Button1 57"); a control not
// given keeps its place. The window's client width, whether it stands as
// laid out, and each control's place by name, [left, top, width, height].
EMSCRIPTEN_KEEPALIVE const char* tvx_fit_captions(const char* measured) {
    const std::string_view lines(measured);
    const bool info = lines.starts_with(layout::InfoDialog.Name);
    const std::span<const layout::Control> controls =
        info ? std::span<const layout::Control>(layout::InfoControls) : layout::MainControls;
    const layout::FittedWindow fitted = layout::FitCaptions(
        controls, info ? layout::InfoDialog.ClientWidth : layout::MainContentWidth,
        [lines](const layout::Control& row) { return MeasuredWidth(lines, row.Name); });
    JsonText json;
    json.Open('{')
        .Field("ClientWidth", fitted.ClientWidth)
        .Field("AsLaidOut", fitted.AsLaidOut)
        .Key("Places")
        .Open('{');
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!layout::PlacedByWindow(controls[i]))
            continue;
        const layout::Rect& place = fitted.Places[i];
        json.Key(controls[i].Name)
            .Open('[')
            .Value(place.Left)
            .Value(place.Top)
            .Value(place.Width)
            .Value(place.Height)
            .Close(']');
    }
    json.Close('}').Close('}');
    return Keep(json.Str());
}

// Each call of the board control returns what the page must do, in order
// (WebGame::TakeRequests).

// The player's languages, most preferred first, one a line ("pt-BR\nen"):
// the game speaks the first it has words for, else English. Its language
// tag ("pt-BR"), for the page's lang attribute.
EMSCRIPTEN_KEEPALIVE const char* tvx_use_languages(const char* list) {
    std::vector<std::string> languages;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        languages.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    words::UseFirstOf(languages);
    return Keep(words::LanguageTag());
}

// The main window is built and shown: its creation and first activation.
EMSCRIPTEN_KEEPALIVE const char* tvx_open() {
    TheWeb().Open();
    return Keep(TheWeb().TakeRequests());
}

// The main window becomes active again.
EMSCRIPTEN_KEEPALIVE const char* tvx_activate() {
    TheWeb().Run({layout::MainWindow.OnActivate});
    return Keep(TheWeb().TakeRequests());
}

// A button or menu item of the main window, by its name.
EMSCRIPTEN_KEEPALIVE const char* tvx_control(const char* name) {
    TheWeb().Run(layout::EventOf(name));
    return Keep(TheWeb().TakeRequests());
}

// The page's timer, started once for each Start of the changes, has fired.
EMSCRIPTEN_KEEPALIVE const char* tvx_tick() {
    TheWeb().Run({layout::Command::TimerTicked});
    return Keep(TheWeb().TakeRequests());
}

// A press at pixel (x, y) of the board as shown (tvx_show_board), as the
// pictures stack.
EMSCRIPTEN_KEEPALIVE const char* tvx_press(int x, int y) {
    TheWeb().Press(x, y);
    return Keep(TheWeb().TakeRequests());
}

// A key on the board, by its number in the layout's Keys.
EMSCRIPTEN_KEEPALIVE const char* tvx_key(int key) {
    if (Known(Keys, key))
        TheWeb().Key(static_cast<board::BoardKey>(key));
    return Keep(TheWeb().TakeRequests());
}

// The board takes the keyboard focus, for a cause of the layout's
// FocusCauses.
EMSCRIPTEN_KEEPALIVE const char* tvx_focus(int cause) {
    if (Known(FocusCauses, cause))
        TheWeb().FocusIn(static_cast<board::FocusCause>(cause));
    return Keep(TheWeb().TakeRequests());
}

// The board loses the keyboard focus.
EMSCRIPTEN_KEEPALIVE const char* tvx_blur() {
    TheWeb().FocusOut();
    return Keep(TheWeb().TakeRequests());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_dump() {
    return Keep(TheWeb().Dump());
}

// The board is shown as large as fits a room of width x height device
// pixels, its size a whole multiple of step device pixels, or at its own
// size for 0 x 0: its size as shown, {Width, Height}.
EMSCRIPTEN_KEEPALIVE const char* tvx_show_board(int width, int height, int step) {
    TheWeb().ShowBoardIn(width, height, step);
    const board::ShownBoard& shown = TheWeb().BoardShown();
    JsonText json;
    json.Open('{').Field("Width", shown.Width()).Field("Height", shown.Height()).Close('}');
    return Keep(json.Str());
}

// For tests: the first pixel of the board as shown that shows board pixel
// (x, y), as [x, y].
EMSCRIPTEN_KEEPALIVE const char* tvx_shown_pixel(int x, int y) {
    const board::ShownBoard& shown = TheWeb().BoardShown();
    JsonText json;
    json.Open('[').Value(shown.Across().ShownStart(x)).Value(shown.Down().ShownStart(y)).Close(']');
    return Keep(json.Str());
}

// The board control's picture at the size shown, in RGBA pixels.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_board() {
    return TheWeb().BoardPicture();
}

// A picture of the layout's Pictures as RGBA pixels; its size first.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_picture(int which) {
    static pictures::Picture picture;
    static std::vector<std::uint8_t> rgba;
    picture = which == static_cast<int>(PagePicture::Logo)
                  ? pictures::PictureOf(layout::PictureKind::Logo)
                  : pictures::IconPicture();
    rgba.assign(8, 0);
    rgba[0] = static_cast<std::uint8_t>(picture.Width);
    rgba[4] = static_cast<std::uint8_t>(picture.Height);
    for (const auto& p : picture.Pixels)
        rgba.insert(rgba.end(), {p.R, p.G, p.B, p.A});
    return rgba.data();
}

// The information dialog's page for InfoPage, built as the dialog does
// each time it becomes active; the text's font at the pixel height the
// desktop windows give its point size.
EMSCRIPTEN_KEEPALIVE const char* tvx_info_page() {
    struct PageJson : layout::InfoPageView {
        std::int32_t Points = 0;
        std::string Text;
        bool Labels = true;
        void ClearText() override { Text.clear(); }
        void SetTextFontPoints(std::int32_t points) override { Points = points; }
        void SetFirstLine(std::string_view line) override { Text = line; }
        void AppendLine(std::string_view line) override {
            Text += '\n';
            Text += line;
        }
        void SetLabelsVisible(bool visible) override { Labels = visible; }
    } page;
    layout::OnInfoDialogActivate(TheWeb().GameShown().InfoPage, page);
    JsonText json;
    json.Open('{')
        .Field("Pixels", page.Points > 0
                             ? layout::PixelHeightOf(
                                   {.Family = layout::WindowFont.Family, .Points = page.Points})
                             : 0)
        .Field("Text", page.Text)
        .Field("Labels", page.Labels)
        .Close('}');
    return Keep(json.Str());
}

} // extern "C"
