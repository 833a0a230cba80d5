// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Cell.h"
#include "GameHost.h"
#include "GameState.h"
#include "Grids.h"
#include "ImageData.h"
#include "Timer1.h"
#include "TurnRecord.h"

#include <cstdint>

namespace tarvex {

namespace check {
struct GameSteps;
}

// Timer1: in effect a one-shot. A board click enables it; its first tick,
// Timer1Interval later, runs the computer's turn, which disables it before any
// rule runs.
struct TimerData {
    bool Enabled = false;
    std::int32_t Interval = Timer1Interval;
};

// What a window does with its own timer so that it mirrors Timer1: start it
// when the game has enabled Timer1 and it is not running, stop it when the
// game has disabled Timer1. A tick that still arrives after that is dropped
// by RunCommand.
enum class TimerChange { None, Start, Stop };
constexpr TimerChange TimerChangeFor(const TimerData& timer, bool running) {
    if (timer.Enabled && !running)
        return TimerChange::Start;
    if (!timer.Enabled && running)
        return TimerChange::Stop;
    return TimerChange::None;
}

// The whole game of the main window: the five board grids, the GameState
// record (inherited, so that the rules read like the rulebook: ComputerMoved,
// not state.ComputerMoved), the pictures as plain data, the painted board and
// Timer1. Its public face is what the player and the window do, and what the
// windows read; the steps those commands run are private. A step takes no
// arguments and talks through the fields: its caller sets the inputs and one
// mode flag, calls, and clears the flag. Nothing is allocated per game or per
// move.
class Game : public GameState {
  public:
    explicit Game(GameHost& host);

    // --- The five parallel planes of the board, indexed [column][row] ---------
    Grid CellState;  // csEmpty, csBorder, csComputer, csHuman or csHumanOnly
    Grid CellLeft;   // x of the cell's corner in the board image; 0 on the border
    Grid CellTop;    // y of the cell's corner in the board image; 0 on the border
    Grid CellNumber; // 1..100 row by row; 0 on the border
    Grid CellPiece;  // green image number, number of a moved red piece, 34 under a
                     // crossed-out mark, 1 on the border, else 0

    Images Image;                                 // Image[n] is Image<n> of the main window
    Canvas Image1Canvas{BoardWidth, BoardHeight}; // the painted board
    TimerData Timer1;

    // --- What the player and the window do ------------------------------------
    // The windows map their controls to these in the layout tables.
    void WindowCreated();   // the main window is built: counters and mode
    void WindowActivated(); // hides the information dialog; the first time starts a game
    void StartNewGame();    // New button, Game > New
    void ExitProgram() { Host.CloseMainWindow(); } // Exit button, Game > Exit
    void SetObstacleMode() { UsualMode = 0; }      // Obstacle button, Game > Modes > Obstacle
    void SetUsualMode() { UsualMode = 1; }         // Usual button, Game > Modes > Usual
    // Game > Color: paints the board in scheme 1 Green, 2 Gray or 3 Blue.
    void ChooseColorScheme(std::int32_t scheme);
    void ShowRules(); // Info > Help: the Rules page of the information dialog
    void ShowAbout(); // Info > About
    // A press on the board at (x, y) in board pixels: the human's move.
    void BoardClicked(std::int32_t x, std::int32_t y);
    // A press on red piece 1..12 (Image 13 + piece): selects it.
    void RedPieceClicked(std::int32_t piece);
    void TimerTicked() { ComputerTurn(); } // Timer1: the computer's turn

    // --- What the game tells the windows and tools -----------------------------
    // Which rule set and row moved in the computer's last turn, and which
    // pending steps it dropped.
    const TurnRecord& LastTurn() const { return Turn; }
    // How many times the board has been painted (Image1Canvas): a window
    // draws all of the board again when this changes.
    std::uint64_t BoardPaintings() const { return Paintings; }
    // True when a visible crossed-out mark stands on the cell.
    bool MarkStandsOn(Cell cell) const;

  private:
    // The steps below are the game's own: the commands run them. The tests
    // and benchmarks reach the few they drive one by one through this seam
    // alone (tests/support/GameSteps.h).
    friend struct check::GameSteps;

    // --- Board model and new game ---------------------------------------------
    void NewGame();
    void ResetBoard();
    void InitGrids();
    void PlaceImage(std::int32_t image, Cell cell);

    // --- Board painting -------------------------------------------------------
    void PaintBoard();
    void FillSquare();

    // --- Hit-testing, knight geometry and the human's move --------------------
    void HitTest();
    void ComputeKnightTargets();
    void TryHumanMove();
    void MarkHumanPiece();
    void ShiftHumanImage();

    // --- The computer's turn --------------------------------------------------
    void ComputerTurn();
    void BeginTurn();
    void PieceAdvanceLoop();
    void NextPieceCursor();
    // A green piece stands on `from` and `to` is free.
    bool ComputerCanMove(Cell from, Cell to) const;
    // Moves the green piece on `from` to `to` in both grids and on screen,
    // sets MoveDX, MoveDY and ComputerMoved, records the rule set and row that
    // made the move, and returns the piece's image number. The caller has
    // checked the cells.
    std::int32_t MoveComputerPiece(Cell from, Cell to, RuleSet set, std::int32_t row);
    void AdvancePiece();
    void ProbeAdvance();
    void FillCorner();
    void PullIn();
    void PullIntoBlock();
    void PullToCell();
    void TryPullMove();
    void ContinueManoeuvre();
    void StartManoeuvre();

    // --- End of a game and obstacle mode --------------------------------------
    void CheckGameEnd();
    void AdvanceObstacles();

    GameHost& Host;
    TurnRecord Turn;
    std::uint64_t Paintings = 0;
};

} // namespace tarvex
