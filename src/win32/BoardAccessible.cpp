// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessible.h"
#include "words/Words.h"

#include "BoardWindow.h"
#include "WinText.h"
#include "board/BoardControl.h"
#include "board/BoardInput.h"

#include <string>

namespace tarvex::win32 {

namespace {
constexpr LONG CellCount = board::CellCount;
constexpr LONG BoardColumns = BoardCells;

// Hands the caller a new BSTR, which the caller must free with SysFreeString. The length is passed
// along, so the copy does not depend on a terminating null.
HRESULT Text(const std::string& text, BSTR* out) {
    const std::wstring wide = Widen(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Treats `out` as uninitialised memory: VariantInit frees nothing that was in it. Roles and state
// flags go out through here too, since they are VT_I4 values like child ids.
void SetChild(VARIANT* out, LONG child) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = child;
}
} // namespace

// The board window is borrowed, not owned, so Disconnect must be called before it goes away.
BoardAccessible::BoardAccessible(const BoardWindow& board)
    : AccessibleObject(board.Handle()), Board(&board) {}

// A client may keep its reference longer than the window lives. From here on the methods that need
// the board answer RPC_E_DISCONNECTED instead of following a dangling pointer.
void BoardAccessible::Disconnect() {
    Board = nullptr;
}

// Child ids follow the cell indexes, starting at ChildOf(0). Ids outside the board give an empty
// result, which accNavigate relies on to notice a step off the edge.
std::optional<Cell> BoardAccessible::CellOfChild(LONG child) {
    if (child < ChildOf(0) || child > ChildOf(CellCount - 1))
        return std::nullopt;
    return board::CellOfIndex(child - ChildOf(0));
}

// Shared check of the methods that take a child id. S_OK with an empty `cell` means the board
// itself; S_OK with a value means that cell. The connection is tested first, so after S_OK a
// caller may use Board without a check of its own.
HRESULT BoardAccessible::Read(const VARIANT& child, std::optional<Cell>& cell) const {
    if (Board == nullptr)
        return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4)
        return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
        cell.reset();
        return S_OK;
    }
    cell = CellOfChild(child.lVal);
    return cell ? S_OK : E_INVALIDARG;
}

// The parent is a matter of the window, so the standard object answers; Standard is null if it
// could not be created.
HRESULT BoardAccessible::get_accParent(IDispatch** parent) {
    if (Board == nullptr || Standard == nullptr)
        return RPC_E_DISCONNECTED;
    return Standard->get_accParent(parent);
}

HRESULT BoardAccessible::get_accChildCount(LONG* count) {
    if (Board == nullptr)
        return RPC_E_DISCONNECTED;
    *count = CellCount;
    return S_OK;
}

// The cells are simple elements: the board answers for them by child id.
HRESULT BoardAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    // S_FALSE with a null object tells the client that the cell exists but has no object of its
    // own, so it keeps asking this one with the child id. The board is not its own child, hence
    // the error.
    return cell ? S_FALSE : E_INVALIDARG;
}

HRESULT BoardAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    if (!cell)
        return Text(std::string(words::Tr(board::BoardName)), name);
    return Text(Board->Control().CellWords(board::CellIndex(*cell)), name);
}

HRESULT BoardAccessible::get_accValue(VARIANT child, BSTR* value) {
    *value = nullptr;
    std::optional<Cell> cell;
    const HRESULT read = Read(child, cell);
    // A valid child simply has no value, which is S_FALSE with a null string; a bad id or a lost
    // board still reports its own error.
    return read == S_OK ? S_FALSE : read;
}

// The board says how it is played by keys; a cell's name says it all.
HRESULT BoardAccessible::get_accDescription(VARIANT child, BSTR* description) {
    *description = nullptr;
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    return cell ? S_FALSE : Text(std::string(words::Tr(board::BoardKeysHelp)), description);
}

HRESULT BoardAccessible::get_accRole(VARIANT child, VARIANT* role) {
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    SetChild(role, cell ? ROLE_SYSTEM_CELL : ROLE_SYSTEM_TABLE);
    return S_OK;
}

// Every cell takes the cursor, and so the focus; any may be pressed, so any
// may be selected, and the cell of the knight selected for a move is.
HRESULT BoardAccessible::get_accState(VARIANT child, VARIANT* state) {
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    LONG flags = STATE_SYSTEM_FOCUSABLE;
    if (!cell) {
        flags |= Board->HasFocus() ? STATE_SYSTEM_FOCUSED : 0;
    } else {
        flags |= STATE_SYSTEM_SELECTABLE;
        // The cursor has a cell even while the focus is elsewhere, so both conditions are needed;
        // get_accFocus follows the same rule.
        if (Board->HasFocus() && Board->Control().Cursor() == *cell)
            flags |= STATE_SYSTEM_FOCUSED;
        // With no knight selected the optional is empty and equals no cell.
        if (Board->Control().SelectedCell() == *cell)
            flags |= STATE_SYSTEM_SELECTED;
    }
    SetChild(state, flags);
    return S_OK;
}

HRESULT BoardAccessible::get_accHelp(VARIANT child, BSTR* help) {
    *help = nullptr;
    std::optional<Cell> cell;
    const HRESULT read = Read(child, cell);
    return read == S_OK ? S_FALSE : read;
}

HRESULT BoardAccessible::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
    if (file != nullptr)
        *file = nullptr;
    if (topic != nullptr)
        *topic = -1;
    return S_FALSE;
}

HRESULT BoardAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    *shortcut = nullptr;
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    // Only the board as a whole can have a shortcut, and the standard object knows it; cells have
    // none.
    if (!cell && Standard != nullptr)
        return Standard->get_accKeyboardShortcut(child, shortcut);
    return S_FALSE;
}

HRESULT BoardAccessible::get_accFocus(VARIANT* child) {
    // No child id comes in, so Read is not called and the connection has to be tested here.
    if (Board == nullptr)
        return RPC_E_DISCONNECTED;
    VariantInit(child);
    // The result stays VT_EMPTY, meaning that nothing in the board has the focus.
    if (!Board->HasFocus())
        return S_FALSE;
    SetChild(child, ChildOf(board::CellIndex(Board->Control().Cursor())));
    return S_OK;
}

// At most one cell is selected at a time, so a plain child id is enough and no enumerator is
// needed.
HRESULT BoardAccessible::get_accSelection(VARIANT* children) {
    if (Board == nullptr)
        return RPC_E_DISCONNECTED;
    VariantInit(children);
    if (const auto selected = Board->Control().SelectedCell()) {
        SetChild(children, ChildOf(board::CellIndex(*selected)));
        return S_OK;
    }
    return S_FALSE;
}

HRESULT BoardAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    *action = nullptr;
    std::optional<Cell> cell;
    const HRESULT read = Read(child, cell);
    return read == S_OK ? DISP_E_MEMBERNOTFOUND : read;
}

// The selection flags are ignored: for a valid child the request is refused, and neither focus nor
// selection changes.
HRESULT BoardAccessible::accSelect(LONG, VARIANT child) {
    std::optional<Cell> cell;
    const HRESULT read = Read(child, cell);
    return read == S_OK ? DISP_E_MEMBERNOTFOUND : read;
}

HRESULT BoardAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
    std::optional<Cell> cell;
    if (const HRESULT read = Read(child, cell); read != S_OK)
        return read;
    if (!cell)
        return Standard != nullptr ? Standard->accLocation(left, top, width, height, child)
                                   : E_FAIL;
    // A RECT's right and bottom lie just past the cell, so the differences are the exact size:
    // left 40 and right 72 give a width of 32.
    const RECT r = Board->CellOnScreen(*cell);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

// From the board to its first or last cell; from a cell to its neighbour in
// the reading order or on the board.
HRESULT BoardAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    VariantInit(end);
    std::optional<Cell> cell;
    if (const HRESULT read = Read(start, cell); read != S_OK)
        return read;
    // 0 is the board's own id and no cell's, so it serves as "no neighbour" until the check at the
    // end.
    LONG to = 0;
    if (!cell) {
        if (direction == NAVDIR_FIRSTCHILD)
            to = ChildOf(0);
        else if (direction == NAVDIR_LASTCHILD)
            to = ChildOf(CellCount - 1);
        else
            return Standard != nullptr ? Standard->accNavigate(direction, start, end) : S_FALSE;
    } else {
        const LONG at = ChildOf(board::CellIndex(*cell));
        switch (direction) {
        // Next and previous follow the ids across row ends: after the last cell of a row comes the
        // first of the row below.
        case NAVDIR_NEXT:
            to = at + 1;
            break;
        case NAVDIR_PREVIOUS:
            to = at - 1;
            break;
        case NAVDIR_LEFT:
            // The column must be tested, because in the first column the id one lower is a real
            // cell, the last of the row above, and the range check would let it pass. NAVDIR_RIGHT
            // has the same problem at the other end.
            to = cell->Col > FirstPlayable ? at - 1 : 0;
            break;
        case NAVDIR_RIGHT:
            to = cell->Col < LastPlayable ? at + 1 : 0;
            break;
        case NAVDIR_UP:
            // No row test is needed: from the top row this falls below ChildOf(0), just as a step
            // down from the bottom row passes the last id.
            to = at - BoardColumns;
            break;
        case NAVDIR_DOWN:
            to = at + BoardColumns;
            break;
        // Cells have no children, so the first and last child directions end here too.
        default:
            return E_INVALIDARG;
        }
    }
    // Turns every step off the board into S_FALSE, with `end` left VT_EMPTY.
    if (!CellOfChild(to))
        return S_FALSE;
    SetChild(end, to);
    return S_OK;
}

// Takes screen coordinates. A point outside the window is S_FALSE; one inside it but on no cell
// belongs to the board itself, CHILDID_SELF.
HRESULT BoardAccessible::accHitTest(LONG left, LONG top, VARIANT* child) {
    if (Board == nullptr)
        return RPC_E_DISCONNECTED;
    VariantInit(child);
    RECT area{};
    GetWindowRect(Board->Handle(), &area);
    const POINT point{left, top};
    if (PtInRect(&area, point) == 0)
        return S_FALSE;
    const auto cell = Board->CellAtScreen(point);
    SetChild(child, cell ? ChildOf(board::CellIndex(*cell)) : CHILDID_SELF);
    return S_OK;
}

// Agrees with get_accDefaultAction: no element has a default action, so a client cannot make a
// move through this call.
HRESULT BoardAccessible::accDoDefaultAction(VARIANT child) {
    std::optional<Cell> cell;
    const HRESULT read = Read(child, cell);
    return read == S_OK ? DISP_E_MEMBERNOTFOUND : read;
}

// Names come from the game's state and cannot be set by a client.
HRESULT BoardAccessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT BoardAccessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

} // namespace tarvex::win32
