// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimHost.h"

#include <nlohmann/json.hpp>

namespace tarvex::sim {

void SimHost::ShowMessage(std::string_view text) {
    nlohmann::json line;
    line["Message"] = std::string(text);
    Out << line.dump() << '\n' << std::flush;
}

void SimHost::SetCounterText(CounterField field, std::string_view text) {
    Edits[static_cast<std::size_t>(field)] = std::string(text);
}

} // namespace tarvex::sim
