// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tarvex {

// Every scalar of the game and of the main window, in one record of signed
// 32-bit integers. All are 0 at start-up; WindowCreated then sets UsualMode and
// ChosenColor. The operations of the game take no arguments: a caller sets the
// inputs and one mode flag, calls, and clears the flag afterwards. Which fields
// persist between calls and which are one call's scratch is said in
// StateFields (GameStateFields.h): a new field needs its row there, or the
// build fails.
struct GameState {
    // Hit-testing: the point to look up and the cell found.
    std::int32_t HitX = 0; // board pixels for a click; an image's Left for a selection or probe
    std::int32_t HitY = 0; // board pixels for a click; an image's Top for a selection or probe
    std::int32_t HitNumber = 0; // CellNumber of the cell found; 0 when none
    std::int32_t HitCol = 0;    // column of the last cell found
    std::int32_t HitRow = 0;    // row of the last cell found
    std::int32_t CursorCol = 0; // copy of HitCol; also the computer's scan cursor
    std::int32_t CursorRow = 0; // copy of HitRow; also the computer's scan cursor

    // The human's selection and move.
    std::array<std::int32_t, 8> KnightTargets{}; // cell numbers of knight steps 1..8 ([k - 1])
    std::int32_t KnightDir = 0;                  // step matched by the last move, 0 none
    std::int32_t SelectMode = 0;                 // HitTest: compute knight targets
    std::int32_t MoveMode = 0;                   // HitTest: try the human's move
    std::int32_t ProbeMode = 0;                  // HitTest: probe a green piece's advance
    std::int32_t ProbePiece = 0;                 // image number 2..13 being probed
    std::int32_t HumanDX = 0;                    // pixel offset for the selected red image
    std::int32_t HumanDY = 0;
    std::int32_t SelectedPiece = 0; // red piece 1..12; 0 before the first selection

    // The computer's turn.
    std::int32_t PieceCursor = 0;   // rotation 2..13; the piece probed is image 15 - PieceCursor
    std::int32_t ComputerMoved = 0; // a green piece has moved in this turn
    std::int32_t MovePiece = 0;     // green image to shift
    std::int32_t MoveDX = 0;        // and its pixel offset
    std::int32_t MoveDY = 0;
    // The corner move tried last; FromCol and FromRow are also the block cell
    // the pull-in tries.
    std::int32_t FromCol = 0;
    std::int32_t FromRow = 0;
    std::int32_t ToCol = 0;
    std::int32_t ToRow = 0;
    std::int32_t AdvanceStop = 0;              // ends the piece-advance loop
    std::int32_t AdvanceTries = 0;             // AdvancePiece calls in this turn
    std::int32_t PullSource = 0;               // cell number of the piece being pulled in
    std::array<std::int32_t, 8> PullTargets{}; // knight cell numbers of the block cell tried

    // The game, the window and the painting.
    std::int32_t MoveCount = 0;   // board clicks in this game
    std::int32_t UsualMode = 0;   // 1 usual mode, 0 obstacle mode
    std::int32_t BoardColor = 0;  // scheme painted: 1 green, 2 gray, 3 blue
    std::int32_t ChosenColor = 0; // scheme chosen in the menu
    std::int32_t BackColor = 0;   // colour value of the background squares
    std::int32_t FillX = 0;       // seed of the next square fill
    std::int32_t FillY = 0;
    std::int32_t GameOver = 0; // this game's result has been announced
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    std::int32_t Draws = 0;
    std::int32_t Activated = 0; // the main window's first activation has happened
    std::int32_t InfoPage = 0;  // information dialog page: 0 none, 1 About, 2 Rules

    // Pending follow-up moves of the computer's endgame manoeuvres 1 to 17: 0
    // idle, else the stage (1 or 2) that comes next. At most one is non-zero.
    std::array<std::int32_t, 18> Manoeuvre{}; // Manoeuvre[1]..Manoeuvre[17]; [0] unused

    // The crossed-out marks of obstacle mode: the path cell each enters next
    // (0..3) and whether it has stepped in the current call.
    std::int32_t ColumnMarkPhase = 0;
    std::int32_t ColumnMarkMoved = 0;
    std::int32_t RowMarkPhase = 0;
    std::int32_t RowMarkMoved = 0;
};

} // namespace tarvex
