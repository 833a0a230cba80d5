// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardControl.h"

#include "../layout/MainWindowLayout.h"
#include "Descriptions.h"
#include "ImageStack.h"

#include <utility>

namespace tarvex::board {

BoardChanges BoardControl::Run(const layout::WindowEvent& event) {
    // The window's timer fires once for each start: its tick has spent it.
    if (event.What == layout::Command::TimerTicked)
        TimerRunning = false;
    // The flag has to be cleared before this call: Changed weighs Timer1 against TimerRunning, and
    // a spent timer still marked as running would be taken for a live one.
    return Changed(TheNarrator.Run(TheGame, event));
}

// On a fresh control Drawn is still empty, so the first call of Changed asks for the whole board.
BoardChanges BoardControl::Open() {
    layout::OpenMainWindow(TheGame);
    return Changed(TheNarrator.Tell(TheGame, layout::MainWindow.OnActivate));
}

BoardChanges BoardControl::Press(std::int32_t x, std::int32_t y) {
    BoardChanges changes;
    const Cell before = CursorCell;
    // Frame() must be asked while FrameShown and CursorCell still hold their old values;
    // afterwards the square that has to lose its frame could no longer be told.
    if (Frame())
        RedrawCursor(changes);
    FrameShown = false;
    CursorCell = CursorAfterPress(CursorCell, x, y);
    // Without the focus only TakeFocus is set, because the FocusIn that the window then calls
    // reports the cell itself.
    if (!Focused)
        changes.TakeFocus = true;
    else if (CursorCell != before)
        changes.Focused = CellIndex(CursorCell);
    Append(changes, Run(PressAt(TheGame, x, y)));
    return changes;
}

BoardChanges BoardControl::Key(BoardKey key) {
    BoardChanges changes;
    Focused = true; // a key reaches the board only while it has the focus
    if (!FrameShown) {
        FrameShown = true;
        RedrawCursor(changes);
    }
    // PressKey moves CursorCell through its reference, so the old cell is kept first, for the edge
    // test and for wiping its frame.
    const Cell before = CursorCell;
    if (const auto press = PressKey(TheGame, CursorCell, key)) {
        Append(changes, Run(*press));
        return changes;
    }
    // An arrow that leaves the cursor in place was stopped at a side, such as Left on column
    // FirstPlayable.
    if (CursorCell == before) {
        changes.Words = EdgeWords(before, key);
        return changes;
    }
    changes.Redraw.push_back(
        {CellSquareLeft(before), CellSquareTop(before), CellSquareSize, CellSquareSize});
    RedrawCursor(changes);
    changes.Focused = CellIndex(CursorCell);
    return changes;
}

BoardChanges BoardControl::FocusIn(FocusCause cause) {
    BoardChanges changes;
    Focused = true;
    // FocusCause::Return matches neither branch and so leaves FrameShown as it was.
    if (cause == FocusCause::Key)
        FrameShown = true;
    else if (cause == FocusCause::Press)
        FrameShown = false;
    RedrawCursor(changes);
    changes.Focused = CellIndex(CursorCell);
    return changes;
}

BoardChanges BoardControl::FocusOut() {
    BoardChanges changes;
    // This comes before Focused is cleared, since Frame() is empty without the focus and the frame
    // would stay on the screen.
    if (Frame())
        RedrawCursor(changes);
    Focused = false;
    return changes;
}

// Changed also records what it reports, so moves and selections told here are not reported again
// by the next call.
BoardChanges BoardControl::BeforeResult() {
    return Changed(TheNarrator.Tell(TheGame, layout::Command::TimerTicked));
}

std::optional<Cell> BoardControl::Frame() const {
    return Focused && FrameShown ? std::optional<Cell>(CursorCell) : std::nullopt;
}

std::string BoardControl::CellWords(std::int32_t index) const {
    return CursorWords(TheGame, CellOfIndex(index));
}

std::optional<Cell> BoardControl::SelectedCell() const {
    return SelectedKnightCell(TheGame);
}

void BoardControl::RedrawCursor(BoardChanges& changes) const {
    changes.Redraw.push_back(
        {CellSquareLeft(CursorCell), CellSquareTop(CursorCell), CellSquareSize, CellSquareSize});
}

// Each part compares the game with a stored copy and then renews that copy. Every change must
// therefore reach the window: a result that is thrown away is not reported a second time.
BoardChanges BoardControl::Changed(std::string words) {
    BoardChanges changes;
    changes.Words = std::move(words);

    // Only what changed is drawn again: the places a picture left and took,
    // or the whole board when the game has painted it anew.
    if (!Drawn || TheGame.BoardPaintings() != Paintings) {
        changes.WholeBoard = true;
    } else {
        for (const auto& row : layout::MainControls) {
            if (!row.PlacedByGame)
                continue;
            const ImagePlace before = PlaceOf(row, *Drawn);
            const ImagePlace now = PlaceOf(row, TheGame.Image);
            if (before.Area == now.Area && before.Visible == now.Visible)
                continue;
            // A picture moved while shown gives two areas, one just hidden gives only its old
            // place, and one moved while hidden gives none. Areas are in window pixels: with the
            // board at (8, 32), a place at (50, 100) becomes (42, 68).
            for (const ImagePlace& place : {before, now})
                if (place.Visible)
                    changes.Redraw.push_back({place.Area.Left - BoardLeft,
                                              place.Area.Top - BoardTop, place.Area.Width,
                                              place.Area.Height});
        }
    }
    Drawn = TheGame.Image;
    Paintings = TheGame.BoardPaintings();

    // A selection changes the cells' words without moving a picture. The
    // first words worked out are what the cells say already.
    if (TracksWords)
        for (std::int32_t i = 0; i < CellCount; ++i) {
            std::string now = CellWords(i);
            std::string& told = Described[static_cast<std::size_t>(i)];
            if (now == told)
                continue;
            // Described outlives a spell without tracking, so once tracking is on again the next
            // call reports the cells that changed meanwhile.
            const bool first = told.empty();
            told = now;
            if (!first)
                changes.Renamed.push_back({i, std::move(now)});
        }
    // Going from one knight straight to another fills both Unselected and Selected; dropping the
    // selection fills only Unselected.
    if (const auto selected = SelectedCell(); selected != SelectionTold) {
        if (SelectionTold)
            changes.Unselected = CellIndex(*SelectionTold);
        if (selected)
            changes.Selected = CellIndex(*selected);
        SelectionTold = selected;
    }

    // ModeShown starts at -1, so the mode 1 set by WindowCreated counts as a change and the
    // buttons get their first state.
    if (TheGame.UsualMode != ModeShown) {
        ModeShown = TheGame.UsualMode;
        changes.ModeChanged = true;
    }
    changes.Timer = TimerChangeFor(TheGame.Timer1, TimerRunning);
    if (changes.Timer != TimerChange::None)
        TimerRunning = changes.Timer == TimerChange::Start;
    return changes;
}

// Joins a later result to an earlier one. The later one wins for the selection and the timer, but
// a Focused cell already set stays. The flags add up, and a blank parts the words only when both
// sides have some.
void BoardControl::Append(BoardChanges& to, BoardChanges more) {
    if (!more.Words.empty()) {
        if (!to.Words.empty())
            to.Words += ' ';
        to.Words += more.Words;
    }
    to.WholeBoard = to.WholeBoard || more.WholeBoard;
    to.Redraw.insert(to.Redraw.end(), more.Redraw.begin(), more.Redraw.end());
    for (CellRenamed& renamed : more.Renamed)
        to.Renamed.push_back(std::move(renamed));
    if (more.Unselected)
        to.Unselected = more.Unselected;
    if (more.Selected)
        to.Selected = more.Selected;
    if (!to.Focused)
        to.Focused = more.Focused;
    to.TakeFocus = to.TakeFocus || more.TakeFocus;
    to.ModeChanged = to.ModeChanged || more.ModeChanged;
    if (more.Timer != TimerChange::None)
        to.Timer = more.Timer;
}

} // namespace tarvex::board
