// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHost.h"
#include "layout/Counters.h"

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
        return Counters[layout::CounterIndex(field)];
    }
    const layout::CounterTexts& CounterTexts() const { return Counters; }

  private:
    std::ostream& Out;
    layout::CounterTexts Counters;
};

} // namespace tarvex::sim
