// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tarvex {

// The counter fields under "You have won", "You have lost" and "It was a draw".
enum class CounterField { Edit1 = 1, Edit2 = 2, Edit3 = 3 };

// What the game asks of the window around it. The desktop window and the
// headless driver implement it; the game never reads anything back.
class GameHost {
  public:
    virtual ~GameHost() = default;
    // A modal message box with an OK button; returns once it is closed.
    virtual void ShowMessage(std::string_view text) = 0;
    // Replaces the text of one counter field.
    virtual void SetCounterText(CounterField field, std::string_view text) = 0;
    // The information dialog: show it (without making it modal) or hide it.
    virtual void ShowInfoDialog() {}
    virtual void HideInfoDialog() {}
    // Close the main window, which ends the program.
    virtual void CloseMainWindow() {}
};

} // namespace tarvex
