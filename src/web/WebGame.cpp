// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebGame.h"

#include "StateDump.h"
#include "board/BoardControl.h"

#include <utility>

namespace tarvex::web {

WebGame::WebGame() : TheGame(*this) {
    Requests.Open('[');
}

void WebGame::Run(const layout::WindowEvent& event) {
    Say(Narrator.Run(TheGame, event));
}

void WebGame::Press(std::int32_t x, std::int32_t y) {
    Cursor = board::CursorAfterPress(Cursor, x, y);
    Run(board::PressAt(TheGame, x, y));
}

void WebGame::Key(board::BoardKey key) {
    const Cell before = Cursor;
    if (const auto press = board::PressKey(TheGame, Cursor, key))
        Run(*press);
    else
        Say(board::EdgeWords(before, key));
}

void WebGame::Tell(layout::Handler ran) {
    Say(Narrator.Tell(TheGame, ran));
}

void WebGame::Say(const std::string& words) {
    if (words.empty())
        return;
    if (!Said.empty())
        Said += ' ';
    Said += words;
}

std::string WebGame::TakeRequests() {
    Requests.Close(']');
    std::string text = Requests.Str();
    Requests = JsonText();
    Requests.Open('[');
    return text;
}

// The computer's answer that led to a result is told before the result's box
// shows.
void WebGame::ShowMessage(std::string_view text) {
    Tell(layout::Handler::TimerTicked);
    Requests.Open('{').Field("Message", text).Field("Said", std::exchange(Said, {})).Close('}');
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

std::string WebGame::View() {
    JsonText json;
    json.Open('{')
        .Field("Timer1", TheGame.Timer1.Enabled)
        .Field("Interval", TheGame.Timer1.Interval)
        .Field("CursorCol", Cursor.Col - FirstPlayable + 1)
        .Field("CursorRow", Cursor.Row - FirstPlayable + 1)
        .Field("Said", std::exchange(Said, {}))
        .Key("Cells")
        .Open('[');
    for (std::int32_t row = FirstPlayable; row <= LastPlayable; ++row)
        for (std::int32_t col = FirstPlayable; col <= LastPlayable; ++col)
            json.Value(board::CursorWords(TheGame, {col, row}));
    json.Close(']').Close('}');
    return json.Str();
}

const std::uint8_t* WebGame::BoardPicture() {
    const Canvas canvas =
        board::ComposeBoard(TheGame, BoardFocused ? std::optional<Cell>(Cursor) : std::nullopt);
    // A colour is red, green, blue from the low byte up: with an opaque
    // alpha in the top byte, it is the pixel's RGBA bytes as one word.
    Rgba.resize(canvas.Pixels().size());
    std::size_t i = 0;
    for (const Color c : canvas.Pixels())
        Rgba[i++] = (static_cast<std::uint32_t>(c) & 0xFFFFFFU) | 0xFF000000U;
    return reinterpret_cast<const std::uint8_t*>(Rgba.data());
}

std::string WebGame::Dump() const {
    return StateDump(TheGame, Counters);
}

} // namespace tarvex::web
