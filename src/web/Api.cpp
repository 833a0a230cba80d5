// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls: one game, the layout tables and the pictures,
// all from the same core as the desktop windows. Strings are returned as
// UTF-8 text that stays valid until the next call of the same function.
#include "BoardGeometry.h"
#include "JsonText.h"
#include "WebGame.h"
#include "board/BoardControl.h"
#include "layout/Counters.h"
#include "layout/Handlers.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "layout/MenuTree.h"
#include "layout/TabOrder.h"
#include "layout/WindowEvents.h"
#include "pictures/Pictures.h"

#include <emscripten/emscripten.h>

#include <array>
#include <span>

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
        if (row.Kind == layout::ControlKind::Timer || row.PlacedByGame)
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
            .Field("Caption", row.Caption)
            .Field("Board", row.Picture == layout::PictureKind::Board)
            .Field("Logo", row.Picture == layout::PictureKind::Logo)
            .Field("Background", row.Background)
            .Field("Tab", tab)
            .Field("Visible", row.Visible)
            .Field("ReadOnly", row.ReadOnly)
            .Field("Border", row.Border)
            .Field("Closes", row.Event == layout::Handler::CloseInfoDialog)
            .Key("Font");
        FontJson(json, row.OwnFont != nullptr ? *row.OwnFont : windowFont, row.Bold);
        json.Close('}');
    }
    json.Close(']');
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
// and the words that name it), the application title and the board's grid
// (the squares of its cells, in board pixels).
EMSCRIPTEN_KEEPALIVE const char* tvx_layout() {
    JsonText json;
    json.Open('{')
        .Field("Title", layout::ApplicationTitle)
        .Field("BoardName", board::BoardName)
        .Field("BoardKeys", board::BoardKeysHelp)
        .Key("Grid")
        .Open('{')
        .Field("Cells", BoardCells)
        .Field("CellPixels", CellPixels)
        .Field("SquareOrigin", CellSquareOrigin)
        .Field("SquareSize", CellSquareSize)
        .Close('}')
        .Key("Main")
        .Open('{');
    WindowJson(json, layout::MainWindow, layout::MainContentWidth, layout::MainContentHeight);
    // The outer size the window was laid out at, and the frame and caption
    // that take it from the menu bar and client area (Width x Height).
    json.Field("OuterWidth", layout::MainWindow.OuterWidth)
        .Field("OuterHeight", layout::MainWindow.OuterHeight)
        .Field("FrameBorder", layout::LayoutFrameBorder)
        .Field("CaptionHeight", layout::LayoutCaptionHeight);
    json.Key("Controls");
    ControlsJson(json, layout::MainControls, layout::MainWindow.WindowFont);
    json.Key("Menu").Open('[');
    for (const auto& item : layout::MainMenu)
        json.Open('{')
            .Field("Name", item.Name)
            .Field("Caption", item.Caption)
            .Field("Parent", item.Parent)
            .Field("Opens", layout::OpensSubmenu(layout::MainMenu, item))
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

// The main window is built and shown: its creation and first activation.
EMSCRIPTEN_KEEPALIVE void tvx_open() {
    layout::OpenMainWindow(TheWeb().TheGame);
    TheWeb().Tell(layout::MainWindow.OnActivate);
}

// The main window becomes active again.
EMSCRIPTEN_KEEPALIVE void tvx_activate() {
    TheWeb().Run({layout::MainWindow.OnActivate});
}

// A button or menu item of the main window, by its name.
EMSCRIPTEN_KEEPALIVE void tvx_control(const char* name) {
    TheWeb().Run(layout::EventOf(name));
}

// One tick of the page's timer.
EMSCRIPTEN_KEEPALIVE void tvx_tick() {
    TheWeb().Run({layout::Handler::TimerTicked});
}

// A press at board pixel (x, y), as the pictures stack.
EMSCRIPTEN_KEEPALIVE void tvx_press(int x, int y) {
    TheWeb().Press(x, y);
}

// A key on the board: 0 left, 1 right, 2 up, 3 down, 4 Space or Enter.
EMSCRIPTEN_KEEPALIVE void tvx_key(int key) {
    if (key < 0 || key > 4)
        return;
    TheWeb().Key(static_cast<board::BoardKey>(key));
}

EMSCRIPTEN_KEEPALIVE void tvx_focus(int focused) {
    TheWeb().BoardFocused = focused != 0;
}

EMSCRIPTEN_KEEPALIVE const char* tvx_requests() {
    return Keep(TheWeb().TakeRequests());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_view() {
    return Keep(TheWeb().View());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_dump() {
    return Keep(TheWeb().Dump());
}

// The board control's picture: 435 x 441 RGBA pixels.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_board() {
    return TheWeb().BoardPicture();
}

// The logo (1) or the program icon (2) as RGBA pixels; its size first.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_picture(int which) {
    static pictures::Picture picture;
    static std::vector<std::uint8_t> rgba;
    picture = which == 1 ? pictures::PictureOf(layout::PictureKind::Logo) : pictures::IconPicture();
    rgba.assign(8, 0);
    rgba[0] = static_cast<std::uint8_t>(picture.Width);
    rgba[4] = static_cast<std::uint8_t>(picture.Height);
    for (const auto& p : picture.Pixels)
        rgba.insert(rgba.end(), {p.R, p.G, p.B, p.A});
    return rgba.data();
}

// The information dialog's page for InfoPage, built as the dialog does
// each time it becomes active.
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
    layout::OnInfoDialogActivate(TheWeb().TheGame.InfoPage, page);
    JsonText json;
    json.Open('{')
        .Field("Points", page.Points)
        .Field("Text", page.Text)
        .Field("Labels", page.Labels)
        .Close('}');
    return Keep(json.Str());
}

} // extern "C"
