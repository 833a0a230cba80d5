// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardView.h"

#include "Application.h"
#include "BoardAccessible.h"
#include "LiveRegion.h"
#include "WinText.h"
#include "board/Descriptions.h"
#include "board/Narrator.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"

#include <oleacc.h>
#include <windowsx.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvex::win32 {

namespace {
// Shows the board as a child window and turns presses and keys on it into game events. Windows
// calls WindowProc, which finds the view in the window's user data and passes the message to
// HandleMessage. From there Press and Key move CursorCell, hand an event to Run and ask for a
// repaint, and the later WM_PAINT composes the picture from the game as it then stands.
// CursorCell, FrameShown and Dpi are shared by input, painting and the reports to a screen reader,
// so the order in which they change matters.
constexpr wchar_t ClassName[] = L"TarvexBoard";
// The board's place comes from the first row of the layout table; the assertion stops the build if
// another control ever takes that row.
constexpr const layout::Control& BoardRow = layout::MainControls[0];
static_assert(BoardRow.Picture == layout::PictureKind::Board);

// A class name can be registered only once in a module, so a second board finds the first one's
// class and leaves. The procedure passed in therefore counts only on the first call.
void RegisterBoardClass(WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, ClassName, &existing) != 0)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = ClassName;
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("cannot register the board's window class");
}

layout::Rect PlaceAt(std::int32_t dpi) {
    return layout::ToDevice(
        layout::Rect{BoardRow.Left, BoardRow.Top, BoardRow.Width, BoardRow.Height}, dpi);
}

// A device pixel of the control as a board pixel: the one drawn there.
std::int32_t BoardPixel(std::int32_t device, std::int32_t origin, std::int32_t dpi) {
    // Scaling is done from the main window's origin, not the control's, so that rounding falls as
    // it does in the layout. At a scale of exactly 2 and an origin of 10, device pixel 6 gives (6
    // + 20) / 2 - 10 = board pixel 3.
    return layout::ToLayout(device + layout::ToDevice(origin, dpi), dpi) - origin;
}

// A board pixel as a device pixel of the control.
std::int32_t DevicePixel(std::int32_t board, std::int32_t origin, std::int32_t dpi) {
    // The way back from BoardPixel: at scale 2 and origin 10, board pixel 3 gives 26 - 20 = device
    // pixel 6.
    return layout::ToDevice(origin + board, dpi) - layout::ToDevice(origin, dpi);
}

// The cell whose square, with the grid line after it, holds a board pixel.
std::optional<Cell> CellAtBoardPixel(POINT point) {
    // A default Cell stands for "no cell": if the press leaves it unchanged, the point hit none.
    // This needs a default Cell to differ from every cell of the board.
    const Cell none{};
    const Cell cell = board::CursorAfterPress(none, point.x, point.y);
    return cell != none ? std::optional<Cell>(cell) : std::nullopt;
}
} // namespace

// The game and the speaker are kept by reference and must outlive the view.
BoardView::BoardView(HWND parent, const Game& game, std::int32_t dpi,
                     std::function<void(const layout::WindowEvent&)> run, LiveRegion& speaker)
    : TheGame(game), Dpi(dpi), Run(std::move(run)), Speaker(speaker) {
    RegisterBoardClass(&BoardView::WindowProc);
    const auto r = PlaceAt(Dpi);
    // The returned handle is not needed here: `this` travels as the creation parameter, and
    // WindowProc stores the handle in Window while this call still runs.
    CreateWindowExW(0, ClassName, Widen(board::BoardName).c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP, r.Left, r.Top, r.Width, r.Height, parent,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the board");
}

// Window is already null if the parent took its child down first. Otherwise DestroyWindow sends
// WM_DESTROY and WM_NCDESTROY before it returns, while the members they use still exist.
BoardView::~BoardView() {
    if (Window != nullptr)
        DestroyWindow(Window);
}

void BoardView::SetDpi(std::int32_t dpi) {
    Dpi = dpi;
    const auto r = PlaceAt(Dpi);
    // Keeping the z-order also keeps the control's place in the Tab order. Windows may carry the
    // old pixels over to the new place, hence the full repaint after it.
    SetWindowPos(Window, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    Refresh();
}

// Only marks the window for painting, so several calls in a row can end in one WM_PAINT.
void BoardView::Refresh() {
    if (Window != nullptr)
        InvalidateRect(Window, nullptr, FALSE);
}

void BoardView::Paint(HDC dc, std::int32_t left, std::int32_t top) const {
    const std::optional<Cell> focus =
        HasFocus() && FrameShown ? std::optional<Cell>(CursorCell) : std::optional<Cell>();
    DrawDib(dc, left, top,
            ScaledDib(board::ComposeBoard(TheGame, focus), BoardRow.Left, BoardRow.Top, Dpi));
}

LRESULT CALLBACK BoardView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* view =
            static_cast<BoardView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set at WM_NCCREATE because the messages that follow during creation already use Window.
        view->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    // Messages that come before WM_NCCREATE find no view and get the default handling.
    auto* view = reinterpret_cast<BoardView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets: both links are cut, so the destructor does not destroy the
    // window again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        view->Window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded([&] { return view->HandleMessage(message, wParam, lParam); });
}

LRESULT BoardView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        // BeginPaint also marks the area as painted; without it Windows would keep sending
        // WM_PAINT.
        HDC dc = BeginPaint(Window, &paint);
        Paint(dc, 0, 0);
        EndPaint(Window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the painting covers the whole control
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    // The arrows and, from the dialog keys, Enter are the board's own.
    case WM_GETDLGCODE: {
        // The pointer is null when the dialog code asks in general rather than about one message.
        // Tab and Escape are not claimed, so they keep their dialog meaning.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    // Bit 30 of lParam is set when the key was already down. Only Space and Enter heed it; a held
    // arrow keeps stepping.
    case WM_KEYDOWN: {
        // A held Space or Enter presses once, as a held mouse button does.
        const bool repeated = (lParam & (1 << 30)) != 0;
        switch (wParam) {
        case VK_LEFT:
            Key(board::BoardKey::Left);
            return 0;
        case VK_RIGHT:
            Key(board::BoardKey::Right);
            return 0;
        case VK_UP:
            Key(board::BoardKey::Up);
            return 0;
        case VK_DOWN:
            Key(board::BoardKey::Down);
            return 0;
        case VK_SPACE:
        case VK_RETURN:
            if (!repeated)
                Key(board::BoardKey::Press);
            return 0;
        default:
            break;
        }
        break;
    }
    // The focus frame shows again once the focus comes by a key from another
    // control; coming back with the window's activation, it stays as it was.
    case WM_SETFOCUS: {
        const auto previous = reinterpret_cast<HWND>(wParam);
        if (previous != nullptr && GetParent(previous) == GetParent(Window))
            FrameShown = true;
        ReportFocus();
        Refresh();
        return 0;
    }
    case WM_KILLFOCUS:
        // Paint asks for the focus itself, so a repaint is enough to remove the frame; FrameShown
        // keeps its value for the return.
        Refresh();
        return 0;
    // A screen reader asks for the board's cells.
    case WM_GETOBJECT:
        // OBJID_CLIENT is negative, and lParam may or may not arrive sign-extended in 64 bits, so
        // only the low 32 bits are compared.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            if (Accessible == nullptr)
                Accessible = new BoardAccessible(*this);
            return LresultFromObject(IID_IAccessible, wParam, Accessible);
        }
        break;
    case WM_DESTROY:
        // A screen reader may hold the object beyond this Release, so it is cut off from the board
        // first.
        if (Accessible != nullptr) {
            Accessible->Disconnect();
            Accessible->Release();
            Accessible = nullptr;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

POINT BoardView::BoardPoint(std::int32_t x, std::int32_t y) const {
    return {BoardPixel(x, BoardRow.Left, Dpi), BoardPixel(y, BoardRow.Top, Dpi)};
}

// The cursor goes to the pressed cell and the board takes the focus before
// the press runs, so that a screen reader says the cell and then what the
// press did.
void BoardView::Press(std::int32_t x, std::int32_t y) {
    const POINT point = BoardPoint(x, y);
    const Cell before = CursorCell;
    CursorCell = board::CursorAfterPress(CursorCell, point.x, point.y);
    // Read before SetFocus: if the board gains the focus now, WM_SETFOCUS reports the cell, and a
    // second report below would repeat it.
    const bool hadFocus = HasFocus();
    SetFocus(Window);
    // Must follow SetFocus, whose WM_SETFOCUS turns the frame on when the focus comes from a
    // sibling control.
    FrameShown = false;
    if (hadFocus && CursorCell != before)
        ReportFocus();
    Run(board::PressAt(TheGame, point.x, point.y));
    Refresh();
}

// There are three outcomes: the key yields an event to run, the cursor could not step and the edge
// is spoken, or it stepped and the new cell is reported. PressKey changes CursorCell itself, hence
// the copy taken before.
void BoardView::Key(board::BoardKey key) {
    FrameShown = true;
    const Cell before = CursorCell;
    if (const auto press = board::PressKey(TheGame, CursorCell, key))
        Run(*press);
    else if (CursorCell == before)
        Speaker.Announce(board::EdgeWords(before, key));
    else
        ReportFocus();
    Refresh();
}

void BoardView::ReportFocus() const {
    if (HasFocus())
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Window, OBJID_CLIENT,
                       BoardAccessible::ChildOf(CursorCell));
}

// With no knight selected the comparison is with an empty optional, which equals no cell.
bool BoardView::IsSelectedKnight(Cell cell) const {
    return board::SelectedKnightCell(TheGame) == cell;
}

void BoardView::ReportSelection() {
    const auto selected = board::SelectedKnightCell(TheGame);
    if (selected && selected != SelectionReported && Window != nullptr)
        NotifyWinEvent(EVENT_OBJECT_SELECTION, Window, OBJID_CLIENT,
                       BoardAccessible::ChildOf(*selected));
    // An empty selection is stored too. If calls see A, A, none, A, the first and the last report
    // A.
    SelectionReported = selected;
}

// Both corners are scaled, not one corner and the size, so that the edges round as the drawn
// pixels do.
RECT BoardView::CellOnScreen(Cell cell) const {
    const std::int32_t left = board::CellSquareLeft(cell);
    const std::int32_t top = board::CellSquareTop(cell);
    const std::int32_t size = board::CellSquareSize;
    POINT corners[2] = {
        {DevicePixel(left, BoardRow.Left, Dpi), DevicePixel(top, BoardRow.Top, Dpi)},
        {DevicePixel(left + size, BoardRow.Left, Dpi), DevicePixel(top + size, BoardRow.Top, Dpi)}};
    MapWindowPoints(Window, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

std::optional<Cell> BoardView::CellAtScreen(POINT point) const {
    // The point is a copy, so the caller's stays in screen coordinates.
    ScreenToClient(Window, &point);
    return CellAtBoardPixel(BoardPoint(point.x, point.y));
}

} // namespace tarvex::win32
