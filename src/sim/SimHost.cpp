// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimHost.h"

#include "JsonText.h"

namespace tarvex::sim {

// Prints each message as a flushed JSON line and returns without waiting; counter texts are copied
// into the slot CounterIndex gives.
void SimHost::ShowMessage(std::string_view text) {
    JsonText line;
    line.Open('{').Field("Message", text).Close('}');
    Out << line.Str() << '\n' << std::flush;
}

void SimHost::SetCounterText(CounterField field, std::string_view text) {
    Counters[layout::CounterIndex(field)] = std::string(text);
}

} // namespace tarvex::sim
