// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvex {

// How long a field of GameState holds what it means.
enum class Lifetime : std::uint8_t {
    // One call's working value: a call sets it before it reads it, and no
    // later call reads what it left. The three mode flags are set and cleared
    // again around the step they steer, so they are 0 between calls.
    Scratch,
    // Carried from one call to the next: where the game stands, the human's
    // selection, the computer's rotation and plans, the marks' walk, the mode,
    // the colour scheme, the results and the windows' own state.
    Persistent,
};

// One field of GameState: its name, how long it holds, and the member. A
// field is a number, a list of eight (shown as one list after all the
// numbers) or the manoeuvre flags (shown as the numbers Manoeuvre1 to
// Manoeuvre17; element 0 is not used).
class StateField {
  public:
    using List = std::array<std::int32_t, 8>;
    using Flags = std::array<std::int32_t, 18>;

    constexpr StateField(std::string_view name, Lifetime life, std::int32_t GameState::*number)
        : Name(name), Life(life), Number(number) {}
    constexpr StateField(std::string_view name, Lifetime life, List GameState::*list)
        : Name(name), Life(life), Eight(list) {}
    constexpr StateField(std::string_view name, Lifetime life, Flags GameState::*flags)
        : Name(name), Life(life), Numbered(flags) {}

    std::string_view Name;
    Lifetime Life;

    constexpr bool IsList() const { return Eight != nullptr; }

    // The field's values: its number, its eight, or Manoeuvre[1] to [17].
    constexpr std::span<const std::int32_t> Values(const GameState& state) const {
        if (Number != nullptr)
            return {&(state.*Number), 1};
        if (Eight != nullptr)
            return state.*Eight;
        return std::span<const std::int32_t>(state.*Numbered).subspan(1);
    }
    constexpr std::span<std::int32_t> Values(GameState& state) const {
        if (Number != nullptr)
            return {&(state.*Number), 1};
        if (Eight != nullptr)
            return state.*Eight;
        return std::span<std::int32_t>(state.*Numbered).subspan(1);
    }

    // The name of value `i` where it is shown as a number: "HitX", "Manoeuvre5".
    std::string NumberName(std::size_t i) const {
        return Numbered != nullptr ? std::string(Name) + std::to_string(i + 1) : std::string(Name);
    }

    // The bytes of GameState the member takes.
    constexpr std::size_t Bytes() const {
        return Number != nullptr  ? sizeof(std::int32_t)
               : Eight != nullptr ? sizeof(List)
                                  : sizeof(Flags);
    }

  private:
    std::int32_t GameState::*Number = nullptr;
    List GameState::*Eight = nullptr;
    Flags GameState::*Numbered = nullptr;
};

// Every field of GameState, in the record's order: what the dump and the
// snapshot show, what a copy of a game carries over (the persistent fields),
// and what the tests scramble between calls (the scratch fields).
// clang-format off
inline constexpr auto StateFields = std::to_array<StateField>({
    {"HitX",            Lifetime::Scratch,    &GameState::HitX},
    {"HitY",            Lifetime::Scratch,    &GameState::HitY},
    {"HitNumber",       Lifetime::Scratch,    &GameState::HitNumber},
    {"HitCol",          Lifetime::Scratch,    &GameState::HitCol},
    {"HitRow",          Lifetime::Scratch,    &GameState::HitRow},
    {"CursorCol",       Lifetime::Scratch,    &GameState::CursorCol},
    {"CursorRow",       Lifetime::Scratch,    &GameState::CursorRow},
    {"KnightTargets",   Lifetime::Persistent, &GameState::KnightTargets},
    {"KnightDir",       Lifetime::Scratch,    &GameState::KnightDir},
    {"SelectMode",      Lifetime::Scratch,    &GameState::SelectMode},
    {"MoveMode",        Lifetime::Scratch,    &GameState::MoveMode},
    {"ProbeMode",       Lifetime::Scratch,    &GameState::ProbeMode},
    {"ProbePiece",      Lifetime::Scratch,    &GameState::ProbePiece},
    {"HumanDX",         Lifetime::Scratch,    &GameState::HumanDX},
    {"HumanDY",         Lifetime::Scratch,    &GameState::HumanDY},
    {"SelectedPiece",   Lifetime::Persistent, &GameState::SelectedPiece},
    {"PieceCursor",     Lifetime::Persistent, &GameState::PieceCursor},
    {"ComputerMoved",   Lifetime::Scratch,    &GameState::ComputerMoved},
    {"MovePiece",       Lifetime::Scratch,    &GameState::MovePiece},
    {"MoveDX",          Lifetime::Scratch,    &GameState::MoveDX},
    {"MoveDY",          Lifetime::Scratch,    &GameState::MoveDY},
    {"FromCol",         Lifetime::Scratch,    &GameState::FromCol},
    {"FromRow",         Lifetime::Scratch,    &GameState::FromRow},
    {"ToCol",           Lifetime::Scratch,    &GameState::ToCol},
    {"ToRow",           Lifetime::Scratch,    &GameState::ToRow},
    {"AdvanceStop",     Lifetime::Scratch,    &GameState::AdvanceStop},
    {"AdvanceTries",    Lifetime::Scratch,    &GameState::AdvanceTries},
    {"PullSource",      Lifetime::Scratch,    &GameState::PullSource},
    {"PullTargets",     Lifetime::Scratch,    &GameState::PullTargets},
    {"MoveCount",       Lifetime::Persistent, &GameState::MoveCount},
    {"UsualMode",       Lifetime::Persistent, &GameState::UsualMode},
    {"BoardColor",      Lifetime::Persistent, &GameState::BoardColor},
    {"ChosenColor",     Lifetime::Persistent, &GameState::ChosenColor},
    {"BackColor",       Lifetime::Persistent, &GameState::BackColor},
    {"FillX",           Lifetime::Scratch,    &GameState::FillX},
    {"FillY",           Lifetime::Scratch,    &GameState::FillY},
    {"GameOver",        Lifetime::Persistent, &GameState::GameOver},
    {"Wins",            Lifetime::Persistent, &GameState::Wins},
    {"Losses",          Lifetime::Persistent, &GameState::Losses},
    {"Draws",           Lifetime::Persistent, &GameState::Draws},
    {"Activated",       Lifetime::Persistent, &GameState::Activated},
    {"InfoPage",        Lifetime::Persistent, &GameState::InfoPage},
    {"Manoeuvre",       Lifetime::Persistent, &GameState::Manoeuvre},
    {"ColumnMarkPhase", Lifetime::Persistent, &GameState::ColumnMarkPhase},
    {"ColumnMarkMoved", Lifetime::Scratch,    &GameState::ColumnMarkMoved},
    {"RowMarkPhase",    Lifetime::Persistent, &GameState::RowMarkPhase},
    {"RowMarkMoved",    Lifetime::Scratch,    &GameState::RowMarkMoved},
});
// clang-format on

// Each row names another field, later in the record than the row before it.
constexpr bool StateFieldsInRecordOrder() {
    const GameState state{};
    const std::int32_t* last = nullptr;
    for (const auto& field : StateFields) {
        const std::int32_t* at = field.Values(state).data();
        if (field.Name.empty() || (last != nullptr && !(last < at)))
            return false;
        last = at;
    }
    return true;
}
static_assert(StateFieldsInRecordOrder(), "StateFields: one row per field, in the record's order");

// The rows' fields, each named once, fill the record to its last byte: a
// field added to GameState without a row here leaves bytes no row covers.
constexpr std::size_t StateFieldBytes() {
    std::size_t bytes = 0;
    for (const auto& field : StateFields)
        bytes += field.Bytes();
    return bytes;
}
static_assert(StateFieldBytes() == sizeof(GameState),
              "a field of GameState has no row in StateFields");

// The manoeuvres, numbered 1 to 17 in GameState::Manoeuvre.
inline constexpr std::size_t FirstManoeuvre = 1;
inline constexpr std::size_t LastManoeuvre = 17;
static_assert(LastManoeuvre + 1 == std::tuple_size_v<decltype(GameState::Manoeuvre)>);

} // namespace tarvex
