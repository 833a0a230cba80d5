// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebGame.h"

#include "StateDump.h"
#include "layout/ControlCommands.h"
#include "layout/MainWindowLayout.h"

#include <algorithm>
#include <utility>

namespace tarvex::web {

namespace {
std::string_view TimerName(TimerChange change) {
    switch (change) {
    case TimerChange::Start:
        return "Start";
    case TimerChange::Stop:
        return "Stop";
    case TimerChange::None:
        break;
    }
    return "None";
}

void Index(JsonText& json, std::string_view key, const std::optional<std::int32_t>& index) {
    if (index)
        json.Field(key, *index);
}

// One board change set as the page carries it out: Words; WholeBoard;
// Redraw, [left, top, width, height] in the shown board's pixels; Renamed, [cell index,
// words]; Selected, Unselected and Focused, cell indexes, when there are;
// TakeFocus; Modes, each mode button's name and whether its mode is on, when
// the mode changed; Timer, Start (with its Interval), Stop or None.
void ChangesJson(JsonText& json, const board::BoardChanges& changes, const Game& game,
                 const board::ShownBoard& shown) {
    json.Open('{').Key("Changes").Open('{');
    json.Field("Words", changes.Words).Field("WholeBoard", changes.WholeBoard);
    json.Key("Redraw").Open('[');
    for (const board::BoardArea& redrawn : changes.Redraw) {
        const board::BoardArea area = shown.ShownArea(redrawn);
        json.Open('[')
            .Value(area.Left)
            .Value(area.Top)
            .Value(area.Width)
            .Value(area.Height)
            .Close(']');
    }
    json.Close(']').Key("Renamed").Open('[');
    for (const board::CellRenamed& renamed : changes.Renamed)
        json.Open('[').Value(renamed.Index).Value(renamed.Words).Close(']');
    json.Close(']');
    Index(json, "Selected", changes.Selected);
    Index(json, "Unselected", changes.Unselected);
    Index(json, "Focused", changes.Focused);
    json.Field("TakeFocus", changes.TakeFocus);
    if (changes.ModeChanged) {
        json.Key("Modes").Open('{');
        for (const auto& row : layout::MainControls)
            if (layout::ChoosesMode(row.Runs))
                json.Field(row.Name, layout::ModeOn(game, row.Runs));
        json.Close('}');
    }
    json.Field("Timer", TimerName(changes.Timer));
    if (changes.Timer == TimerChange::Start)
        json.Field("Interval", game.Timer1.Interval);
    json.Close('}').Close('}');
}
} // namespace

WebGame::WebGame() : TheGame(*this), Control(TheGame) {
    Requests.Open('[');
    // The page names every cell: it is told each cell whose words change.
    Control.TrackCellWords(true);
}

// The window's creation and first activation; every cell's words are told,
// the first time all of them.
void WebGame::Open() {
    board::BoardChanges changes = Control.Open();
    for (std::int32_t i = 0; i < board::CellCount; ++i)
        changes.Renamed.push_back({i, Control.CellWords(i)});
    Queue(std::move(changes));
}

void WebGame::Run(const layout::WindowEvent& event) {
    Queue(Control.Run(event));
}

// A press off the board as shown presses nothing.
void WebGame::Press(std::int32_t x, std::int32_t y) {
    const std::int32_t boardX = Shown.Across().BoardPixelAt(x);
    const std::int32_t boardY = Shown.Down().BoardPixelAt(y);
    if (boardX >= 0 && boardY >= 0)
        Queue(Control.Press(boardX, boardY));
}

void WebGame::ShowBoardIn(std::int32_t width, std::int32_t height, std::int32_t step) {
    Shown = board::ShownBoard::Fitting(width, height, step);
}

void WebGame::Key(board::BoardKey key) {
    Queue(Control.Key(key));
}

void WebGame::FocusIn(board::FocusCause cause) {
    Queue(Control.FocusIn(cause));
}

void WebGame::FocusOut() {
    Queue(Control.FocusOut());
}

// A result's box says the result: what the call that showed it says after
// it (the result's sentence) is not said again.
void WebGame::Queue(board::BoardChanges changes) {
    if (std::exchange(ResultShown, false))
        changes.Words.clear();
    ChangesJson(Requests, changes, TheGame, Shown);
}

std::string WebGame::TakeRequests() {
    Requests.Close(']');
    std::string text = Requests.Str();
    Requests = JsonText();
    Requests.Open('[');
    return text;
}

// The computer's answer that led to a result is said and drawn before the
// result's box shows.
void WebGame::ShowMessage(std::string_view text) {
    ChangesJson(Requests, Control.BeforeResult(), TheGame, Shown);
    Requests.Open('{').Field("Message", text).Close('}');
    ResultShown = true;
}

void WebGame::SetCounterText(CounterField field, std::string_view text) {
    Counters[layout::CounterIndex(field)] = std::string(text);
    Requests.Open('{')
        .Field("Counter", layout::CounterOf(field).Control)
        .Field("Text", text)
        .Close('}');
}

void WebGame::ShowInfoDialog() {
    Requests.Open('{').Field("ShowInfo", true).Close('}');
}

void WebGame::HideInfoDialog() {
    Requests.Open('{').Field("HideInfo", true).Close('}');
}

void WebGame::CloseMainWindow() {
    Requests.Open('{').Field("Close", true).Close('}');
}

const std::uint8_t* WebGame::BoardPicture() {
    // A colour is red, green, blue from the low byte up: with an opaque
    // alpha in the top byte, it is the pixel's RGBA bytes as one word. The
    // board's own pixels are made so, then drawn at the size shown.
    const Canvas board = board::ComposeBoard(TheGame, Control.Frame());
    OwnRgba.resize(board.Pixels().size());
    std::transform(board.Pixels().begin(), board.Pixels().end(), OwnRgba.begin(), [](Color c) {
        return static_cast<Color>((static_cast<std::uint32_t>(c) & 0xFFFFFFU) | 0xFF000000U);
    });
    Shown.Draw(OwnRgba, Rgba);
    return reinterpret_cast<const std::uint8_t*>(Rgba.data());
}

std::string WebGame::Dump() const {
    return StateDump(TheGame, Counters);
}

} // namespace tarvex::web
