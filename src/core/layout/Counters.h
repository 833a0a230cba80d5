// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../GameHost.h"
#include "FieldLabels.h"
#include "MainWindowLayout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvex::layout {

// The three counters of results: the field the game writes each count to,
// the edit field of the main window that shows it, and the label over that
// field, whose caption names the counter to a screen reader. Every front end,
// the driver's state dump and the page take the mapping from here, in this
// order.
struct Counter {
    CounterField Field = CounterField::Edit1;
    std::string_view Control = {};
    std::string_view Label = {};
};

// clang-format off
inline constexpr auto Counters = std::to_array<Counter>({
    {.Field = CounterField::Edit1, .Control = "Edit1", .Label = "Label2"},
    {.Field = CounterField::Edit2, .Control = "Edit2", .Label = "Label3"},
    {.Field = CounterField::Edit3, .Control = "Edit3", .Label = "Label1"},
});
// clang-format on

// The counter fields' texts as the game last set them, in the order of Counters.
using CounterTexts = std::array<std::string, Counters.size()>;

// The index of the main window's row with this name; MainControls.size()
// when it has none.
constexpr std::size_t MainRowOf(std::string_view name) {
    for (std::size_t i = 0; i < MainControls.size(); ++i)
        if (MainControls[i].Name == name)
            return i;
    return MainControls.size();
}

// The row of the main window's table with this name, or null.
constexpr const Control* MainControlNamed(std::string_view name) {
    const std::size_t row = MainRowOf(name);
    return row < MainControls.size() ? &MainControls[row] : nullptr;
}

// A field's place in Counters, and its row there.
constexpr std::size_t CounterIndex(CounterField field) {
    for (std::size_t i = 0; i < Counters.size(); ++i)
        if (Counters[i].Field == field)
            return i;
    return 0;
}
constexpr const Counter& CounterOf(CounterField field) {
    return Counters[CounterIndex(field)];
}

// The counter an edit field of the main window shows, or null.
constexpr const Counter* CounterShownIn(std::string_view control) {
    for (const Counter& counter : Counters)
        if (counter.Control == control)
            return &counter;
    return nullptr;
}

// The words that name a counter: the caption of its label, in the
// language in use.
inline std::string_view CounterName(const Counter& counter) {
    return words::Tr(MainControlNamed(counter.Label)->Caption);
}

// Each counter's field and label are rows of the main window, its label is
// the one that stands over it there (what a reader sees names it too), and
// every edit field of the window shows a counter.
constexpr bool CountersMatchTheWindow() {
    for (std::size_t i = 0; i < Counters.size(); ++i) {
        const Counter& counter = Counters[i];
        const std::size_t field = MainRowOf(counter.Control);
        const std::size_t label = MainRowOf(counter.Label);
        if (field == MainControls.size() || label == MainControls.size() ||
            MainControls[field].Kind != ControlKind::Edit ||
            LabelIndexOf(MainControls, MainControls[field]) != label ||
            CounterIndex(counter.Field) != i)
            return false;
    }
    for (const Control& row : MainControls) {
        bool shown = false;
        for (const Counter& counter : Counters)
            shown = shown || counter.Control == row.Name;
        if (row.Kind == ControlKind::Edit && !shown)
            return false;
    }
    return true;
}
static_assert(CountersMatchTheWindow());

} // namespace tarvex::layout
