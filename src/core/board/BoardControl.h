// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../Game.h"
#include "../ImageData.h"
#include "../layout/WindowEvents.h"
#include "BoardInput.h"
#include "BoardPicture.h"
#include "Narrator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvex::board {

// How the board came to have the keyboard focus. Tab or Shift+Tab from
// another control brings the focus frame with it; a press of the mouse or a
// finger gives the focus without it; the window's activation gives back the
// focus the board had, the frame as it was.
enum class FocusCause { Key, Press, Return };

// A rectangle of the board to draw anew, in board pixels.
struct BoardArea {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend constexpr bool operator==(const BoardArea&, const BoardArea&) = default;
};

// A cell whose words changed, by its index among the board's cells.
struct CellRenamed {
    std::int32_t Index = 0;
    std::string Words;
};

// Everything a window does after one call of its board control, in this
// order: draws anew, tells assistive technologies of the cells, says the
// words, sets the mode buttons and its timer.
struct BoardChanges {
    // What a player hears, in the order a player should hear it: the move,
    // the computer's answer, then the result. Empty when nothing is said.
    std::string Words;
    // The game painted its board anew: all of it is drawn again.
    bool WholeBoard = false;
    // The places a picture left or took, and the cursor's squares when the
    // focus frame moved, showed or went.
    std::vector<BoardArea> Redraw;
    // The cells whose words changed (only while the control tracks them).
    std::vector<CellRenamed> Renamed;
    // The selected knight's cell: the one no longer selected, the one newly
    // selected, when the selection changed.
    std::optional<std::int32_t> Unselected;
    std::optional<std::int32_t> Selected;
    // The cursor's cell, to report as the focused object: the board took the
    // focus or the cursor stepped while it had it.
    std::optional<std::int32_t> Focused;
    // A press on the board while another control had the focus: the window
    // gives the board the focus (which calls FocusIn) before it carries out
    // the rest.
    bool TakeFocus = false;
    // The game's mode changed: the mode buttons show and tell the new one.
    bool ModeChanged = false;
    // The window's timer, one shot for each Start: start it with Timer1's
    // interval, stop it, or leave it.
    TimerChange Timer = TimerChange::None;
};

// The main window's board control and the window's one way to run a
// player's command, the same in every front end. It owns the keyboard cursor
// and whether its focus frame shows, runs each command in the game, and
// returns what changed. A front end maps its platform's events to these
// calls and carries out the changes: the board's behaviour is written here
// once.
class BoardControl {
  public:
    explicit BoardControl(Game& game) : TheGame(game) {}

    const Game& GameShown() const { return TheGame; }

    // A button, a menu item, the timer, the window's activation: runs the
    // command as the window's control would.
    BoardChanges Run(const layout::WindowEvent& event);
    // What the window opening runs: its creation, then its first activation.
    BoardChanges Open();
    // A press of the mouse or a finger at (x, y) of the board: the cursor
    // goes to the pressed cell, the frame goes until a key is used and the
    // board takes the focus, then the press runs as the pictures stack.
    BoardChanges Press(std::int32_t x, std::int32_t y);
    // A key on the board: an arrow moves the cursor or says the board's edge;
    // Space or Enter presses the cursor's cell.
    BoardChanges Key(BoardKey key);
    BoardChanges FocusIn(FocusCause cause);
    BoardChanges FocusOut();
    // The game shows a result: the computer's answer and the result are said
    // and drawn before the box shows.
    BoardChanges BeforeResult();

    Cell Cursor() const { return CursorCell; }
    bool HasFocus() const { return Focused; }
    // The cell the focus frame shows on: the cursor's, while the board has
    // the focus and a key has been used since the last press.
    std::optional<Cell> Frame() const;
    // What the cell of this index says: what stands there, then where.
    std::string CellWords(std::int32_t index) const;
    // The selected knight's cell, while a selection is in force.
    std::optional<Cell> SelectedCell() const;

    // Whether each call reports the cells whose words changed; worked out
    // only while a screen reader listens.
    void TrackCellWords(bool track) { TracksWords = track; }

  private:
    // Compares the game with what the window last showed and told.
    BoardChanges Changed(std::string words);
    void RedrawCursor(BoardChanges& changes) const;
    static void Append(BoardChanges& to, BoardChanges more);

    Game& TheGame;
    Narrator TheNarrator;
    Cell CursorCell = CursorStart;
    bool Focused = false;
    bool FrameShown = true; // false from a press to the next key
    bool TimerRunning = false;
    // What the window last showed and told.
    std::optional<Images> Drawn;
    std::uint64_t Paintings = 0;
    bool TracksWords = false;
    std::array<std::string, CellCount> Described{};
    std::optional<Cell> SelectionTold;
    std::int32_t ModeShown = -1;
};

} // namespace tarvex::board
