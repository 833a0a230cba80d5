// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvex {

// The scalar fields of GameState by name, in the record's order: what the
// headless driver prints and what tests walk.
struct ScalarField {
    std::string_view Name;
    std::int32_t GameState::*Member = nullptr; // a field of its own, or
    std::size_t Manoeuvre = 0;                 // Manoeuvre[n]

    constexpr std::int32_t Of(const GameState& state) const {
        return Member != nullptr ? state.*Member : state.Manoeuvre[Manoeuvre];
    }
};

inline constexpr auto ScalarFields = std::to_array<ScalarField>({
    {"HitX", &GameState::HitX},
    {"HitY", &GameState::HitY},
    {"HitNumber", &GameState::HitNumber},
    {"HitCol", &GameState::HitCol},
    {"HitRow", &GameState::HitRow},
    {"CursorCol", &GameState::CursorCol},
    {"CursorRow", &GameState::CursorRow},
    {"KnightDir", &GameState::KnightDir},
    {"SelectMode", &GameState::SelectMode},
    {"MoveMode", &GameState::MoveMode},
    {"ProbeMode", &GameState::ProbeMode},
    {"ProbePiece", &GameState::ProbePiece},
    {"HumanDX", &GameState::HumanDX},
    {"HumanDY", &GameState::HumanDY},
    {"SelectedPiece", &GameState::SelectedPiece},
    {"PieceCursor", &GameState::PieceCursor},
    {"ComputerMoved", &GameState::ComputerMoved},
    {"MovePiece", &GameState::MovePiece},
    {"MoveDX", &GameState::MoveDX},
    {"MoveDY", &GameState::MoveDY},
    {"FromCol", &GameState::FromCol},
    {"FromRow", &GameState::FromRow},
    {"ToCol", &GameState::ToCol},
    {"ToRow", &GameState::ToRow},
    {"AdvanceStop", &GameState::AdvanceStop},
    {"AdvanceTries", &GameState::AdvanceTries},
    {"PullSource", &GameState::PullSource},
    {"MoveCount", &GameState::MoveCount},
    {"UsualMode", &GameState::UsualMode},
    {"BoardColor", &GameState::BoardColor},
    {"ChosenColor", &GameState::ChosenColor},
    {"BackColor", &GameState::BackColor},
    {"FillX", &GameState::FillX},
    {"FillY", &GameState::FillY},
    {"GameOver", &GameState::GameOver},
    {"Wins", &GameState::Wins},
    {"Losses", &GameState::Losses},
    {"Draws", &GameState::Draws},
    {"Activated", &GameState::Activated},
    {"InfoPage", &GameState::InfoPage},
    {"Manoeuvre1", nullptr, 1},
    {"Manoeuvre2", nullptr, 2},
    {"Manoeuvre3", nullptr, 3},
    {"Manoeuvre4", nullptr, 4},
    {"Manoeuvre5", nullptr, 5},
    {"Manoeuvre6", nullptr, 6},
    {"Manoeuvre7", nullptr, 7},
    {"Manoeuvre8", nullptr, 8},
    {"Manoeuvre9", nullptr, 9},
    {"Manoeuvre10", nullptr, 10},
    {"Manoeuvre11", nullptr, 11},
    {"Manoeuvre12", nullptr, 12},
    {"Manoeuvre13", nullptr, 13},
    {"Manoeuvre14", nullptr, 14},
    {"Manoeuvre15", nullptr, 15},
    {"Manoeuvre16", nullptr, 16},
    {"Manoeuvre17", nullptr, 17},
    {"ColumnMarkPhase", &GameState::ColumnMarkPhase},
    {"ColumnMarkMoved", &GameState::ColumnMarkMoved},
    {"RowMarkPhase", &GameState::RowMarkPhase},
    {"RowMarkMoved", &GameState::RowMarkMoved},
});

constexpr bool AllScalarFieldsNamed() {
    for (const auto& f : ScalarFields)
        if (f.Name.empty() || (f.Member == nullptr) == (f.Manoeuvre == 0))
            return false;
    return true;
}
static_assert(AllScalarFieldsNamed(), "every scalar field of GameState has its row");

// The manoeuvres, numbered 1 to 17 in GameState::Manoeuvre.
inline constexpr std::size_t FirstManoeuvre = 1;
inline constexpr std::size_t LastManoeuvre = 17;
static_assert(LastManoeuvre + 1 == std::tuple_size_v<decltype(GameState::Manoeuvre)>);

} // namespace tarvex
