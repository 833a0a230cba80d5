// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHost.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::check {

// The window around a game as a test sees it: every message box (closed at
// once), the counter fields' texts, whether the information dialog is up and
// whether the window was asked to close.
class RecordingHost : public GameHost {
  public:
    void ShowMessage(std::string_view text) override {
        Messages.emplace_back(text);
        if (OnMessage)
            OnMessage();
    }
    void SetCounterText(CounterField field, std::string_view text) override {
        Edits[static_cast<std::size_t>(field) - 1] = text;
    }
    void ShowInfoDialog() override { InfoShown = true; }
    void HideInfoDialog() override { InfoShown = false; }
    void CloseMainWindow() override { CloseRequested = true; }

    std::vector<std::string> Messages; // in the order shown; the caller clears them
    std::function<void()> OnMessage;   // what the window does as a box shows
    std::array<std::string, 3> Edits;  // Edit1..Edit3
    bool InfoShown = false;
    bool CloseRequested = false;
};

} // namespace tarvex::check
