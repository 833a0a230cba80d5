// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerEvents.h"

#include "layout/Commands.h"
#include "layout/MainWindowLayout.h"

#include <string_view>

namespace tarvex::events {

// Passes events on to the window layer and turns them into script lines, using the command's table
// row for its word and number of arguments, or the menu captions where it has no word.
void PlayEvent(Game& game, const Event& event) {
    layout::RunEvent(game, event);
}

namespace {
// The captions of the menus down to the item that runs `kind`: "Info > Help".
std::string MenuPath(layout::Command kind) {
    std::string path;
    std::string_view name;
    for (const auto& item : layout::MainMenu)
        if (item.Runs == kind)
            name = item.Name;
    // Climbs from the item to its top menu, putting each caption in front. An empty Parent ends
    // the climb; a command in no menu gives an empty path.
    while (!name.empty()) {
        const layout::MenuItem* found = nullptr;
        for (const auto& item : layout::MainMenu)
            if (item.Name == name)
                found = &item;
        if (found == nullptr)
            break;
        path =
            path.empty() ? std::string(found->Caption) : std::string(found->Caption) + " > " + path;
        name = found->Parent;
    }
    return path;
}
} // namespace

std::string DescribeEvent(const Event& event) {
    const layout::CommandRow* row = layout::RowOf(event.What);
    // A bare comment mark keeps the line harmless in a replayed script.
    if (row == nullptr)
        return "#";
    if (row->ScriptWord.empty())
        return "# " + MenuPath(event.What) + " (no tarvex-sim command; changes no game state)";
    std::string line(row->ScriptWord);
    if (row->Arguments >= 1)
        line += " " + std::to_string(event.A);
    if (row->Arguments >= 2)
        line += " " + std::to_string(event.B);
    return line;
}

} // namespace tarvex::events
