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
    std::int32_t GameState::*Member;
};

inline constexpr std::array<ScalarField, 61> ScalarFields{{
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
    {"Manoeuvre1", &GameState::Manoeuvre1},
    {"Manoeuvre2", &GameState::Manoeuvre2},
    {"Manoeuvre3", &GameState::Manoeuvre3},
    {"Manoeuvre4", &GameState::Manoeuvre4},
    {"Manoeuvre5", &GameState::Manoeuvre5},
    {"Manoeuvre6", &GameState::Manoeuvre6},
    {"Manoeuvre7", &GameState::Manoeuvre7},
    {"Manoeuvre8", &GameState::Manoeuvre8},
    {"Manoeuvre9", &GameState::Manoeuvre9},
    {"Manoeuvre10", &GameState::Manoeuvre10},
    {"Manoeuvre11", &GameState::Manoeuvre11},
    {"Manoeuvre12", &GameState::Manoeuvre12},
    {"Manoeuvre13", &GameState::Manoeuvre13},
    {"Manoeuvre14", &GameState::Manoeuvre14},
    {"Manoeuvre15", &GameState::Manoeuvre15},
    {"Manoeuvre16", &GameState::Manoeuvre16},
    {"Manoeuvre17", &GameState::Manoeuvre17},
    {"ColumnMarkPhase", &GameState::ColumnMarkPhase},
    {"ColumnMarkMoved", &GameState::ColumnMarkMoved},
    {"RowMarkPhase", &GameState::RowMarkPhase},
    {"RowMarkMoved", &GameState::RowMarkMoved},
}};

constexpr bool AllScalarFieldsNamed() {
    for (const auto& f : ScalarFields)
        if (f.Name.empty() || f.Member == nullptr)
            return false;
    return true;
}
static_assert(AllScalarFieldsNamed(), "every scalar field of GameState has its row");

// The seventeen manoeuvre flags, Manoeuvre1 first.
inline constexpr std::array<std::int32_t GameState::*, 17> ManoeuvreFlags{
    &GameState::Manoeuvre1,  &GameState::Manoeuvre2,  &GameState::Manoeuvre3,
    &GameState::Manoeuvre4,  &GameState::Manoeuvre5,  &GameState::Manoeuvre6,
    &GameState::Manoeuvre7,  &GameState::Manoeuvre8,  &GameState::Manoeuvre9,
    &GameState::Manoeuvre10, &GameState::Manoeuvre11, &GameState::Manoeuvre12,
    &GameState::Manoeuvre13, &GameState::Manoeuvre14, &GameState::Manoeuvre15,
    &GameState::Manoeuvre16, &GameState::Manoeuvre17,
};

} // namespace tarvex
