// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHost.h"

#include <string_view>

namespace tarvex::check {

// A window that shows nothing: for games played where nobody looks, as the
// lookahead's scratch games, the searches of find_game and the benchmarks.
class QuietHost : public GameHost {
  public:
    void ShowMessage(std::string_view) override {}
    void SetCounterText(CounterField, std::string_view) override {}
};

} // namespace tarvex::check
