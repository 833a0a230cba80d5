// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHost.h"

#include <array>
#include <ostream>
#include <string>

namespace tarvex::sim {

// The window as the headless driver has it: a message box prints one JSON
// line and counts as closed at once; the counter fields are plain texts.
class SimHost : public GameHost {
  public:
    explicit SimHost(std::ostream& out) : Out(out) {}

    void ShowMessage(std::string_view text) override;
    void SetCounterText(CounterField field, std::string_view text) override;

    const std::string& EditText(CounterField field) const {
        return Edits[static_cast<std::size_t>(field)];
    }

  private:
    std::ostream& Out;
    std::array<std::string, 4> Edits; // [1..3] are Edit1..Edit3
};

} // namespace tarvex::sim
