// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardWindow.h"
#include "words/Words.h"

#include "Application.h"
#include "BoardAccessible.h"
#include "Graphics.h"
#include "WinText.h"
#include "board/BoardInput.h"
#include "board/BoardPicture.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"

#include <oleacc.h>
#include <windowsx.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvex::win32 {

namespace {
constexpr wchar_t ClassName[] = L"TarvexBoard";
constexpr const layout::Control& BoardRow = layout::MainControls[0];
static_assert(BoardRow.Picture == layout::PictureKind::Board);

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
    return layout::ToLayout(device + layout::ToDevice(origin, dpi), dpi) - origin;
}

// A board pixel as a device pixel of the control.
std::int32_t DevicePixel(std::int32_t board, std::int32_t origin, std::int32_t dpi) {
    return layout::ToDevice(origin + board, dpi) - layout::ToDevice(origin, dpi);
}

// The cell whose square, with the grid line after it, holds a board pixel.
std::optional<Cell> CellAtBoardPixel(POINT point) {
    const Cell none{};
    const Cell cell = board::CursorAfterPress(none, point.x, point.y);
    return cell != none ? std::optional<Cell>(cell) : std::nullopt;
}
} // namespace

BoardWindow::BoardWindow(HWND parent, board::BoardControl& control, std::int32_t dpi,
                         std::function<void(const board::BoardChanges&)> changed)
    : TheControl(control), Dpi(dpi), Changed(std::move(changed)) {
    RegisterBoardClass(&BoardWindow::WindowProc);
    const auto r = PlaceAt(Dpi);
    CreateWindowExW(0, ClassName, Widen(words::Tr(board::BoardName)).c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP, r.Left, r.Top, r.Width, r.Height, parent,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the board");
}

BoardWindow::~BoardWindow() {
    if (Window != nullptr)
        DestroyWindow(Window);
}

void BoardWindow::SetDpi(std::int32_t dpi) {
    Dpi = dpi;
    const auto r = PlaceAt(Dpi);
    SetWindowPos(Window, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Window, nullptr, FALSE);
}

// The frame shows only while the window itself has the focus: the control
// learns of the focus only as Windows moves it.
void BoardWindow::Paint(HDC dc, std::int32_t left, std::int32_t top) const {
    const std::optional<Cell> frame = HasFocus() ? TheControl.Frame() : std::nullopt;
    DrawDib(dc, left, top,
            ScaledDib(board::ComposeBoard(TheControl.GameShown(), frame), BoardRow.Left,
                      BoardRow.Top, Dpi));
}

void BoardWindow::Show(const board::BoardChanges& changes) {
    if (Window == nullptr)
        return;
    if (changes.WholeBoard)
        InvalidateRect(Window, nullptr, FALSE);
    else
        for (const board::BoardArea& area : changes.Redraw)
            Invalidate(area);
    for (const board::CellRenamed& renamed : changes.Renamed)
        Report(EVENT_OBJECT_NAMECHANGE, renamed.Index);
    if (changes.Unselected)
        Report(EVENT_OBJECT_SELECTIONREMOVE, *changes.Unselected);
    if (changes.Selected)
        Report(EVENT_OBJECT_SELECTION, *changes.Selected);
    if (changes.Focused && HasFocus())
        Report(EVENT_OBJECT_FOCUS, *changes.Focused);
}

// The device pixels that show the area's board pixels, with one more on
// each side for the rounding of the scaling.
void BoardWindow::Invalidate(const board::BoardArea& area) {
    RECT r{DevicePixel(area.Left, BoardRow.Left, Dpi) - 1,
           DevicePixel(area.Top, BoardRow.Top, Dpi) - 1,
           DevicePixel(area.Left + area.Width, BoardRow.Left, Dpi) + 1,
           DevicePixel(area.Top + area.Height, BoardRow.Top, Dpi) + 1};
    InvalidateRect(Window, &r, FALSE);
}

void BoardWindow::Report(DWORD event, std::int32_t index) const {
    NotifyWinEvent(event, Window, OBJID_CLIENT, BoardAccessible::ChildOf(index));
}

LRESULT CALLBACK BoardWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* board =
            static_cast<BoardWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        board->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(board));
    }
    auto* board = reinterpret_cast<BoardWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (board == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        board->Window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded([&] { return board->HandleMessage(message, wParam, lParam); });
}

namespace {
std::optional<board::BoardKey> KeyOf(WPARAM key) {
    switch (key) {
    case VK_LEFT:
        return board::BoardKey::Left;
    case VK_RIGHT:
        return board::BoardKey::Right;
    case VK_UP:
        return board::BoardKey::Up;
    case VK_DOWN:
        return board::BoardKey::Down;
    case VK_SPACE:
    case VK_RETURN:
        return board::BoardKey::Press;
    default:
        return std::nullopt;
    }
}
} // namespace

LRESULT BoardWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Window, &paint);
        Paint(dc, 0, 0);
        EndPaint(Window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the painting covers the whole window
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    // The arrows and, from the dialog keys, Enter are the board's own.
    case WM_GETDLGCODE: {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
        if (const auto key = KeyOf(wParam)) {
            // A held Space or Enter presses once, as a held mouse button does.
            const bool repeated = (lParam & (1 << 30)) != 0;
            if (!repeated || *key != board::BoardKey::Press)
                Changed(TheControl.Key(*key));
            return 0;
        }
        break;
    // The focus comes by Tab or Shift+Tab from another control of the
    // window, with the board's own press, or back with the window's
    // activation.
    case WM_SETFOCUS: {
        const auto previous = reinterpret_cast<HWND>(wParam);
        const board::FocusCause cause =
            Pressing ? board::FocusCause::Press
            : previous != nullptr && GetParent(previous) == GetParent(Window)
                ? board::FocusCause::Key
                : board::FocusCause::Return;
        Changed(TheControl.FocusIn(cause));
        return 0;
    }
    case WM_KILLFOCUS:
        Changed(TheControl.FocusOut());
        return 0;
    // A screen reader asks for the board's cells.
    case WM_GETOBJECT:
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            if (Accessible == nullptr)
                Accessible = new BoardAccessible(*this);
            return LresultFromObject(IID_IAccessible, wParam, Accessible);
        }
        break;
    case WM_DESTROY:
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

POINT BoardWindow::BoardPoint(std::int32_t x, std::int32_t y) const {
    return {BoardPixel(x, BoardRow.Left, Dpi), BoardPixel(y, BoardRow.Top, Dpi)};
}

// A press on the board while another control has the focus gives the board
// the focus first, so that a screen reader says the cell and then what the
// press did.
void BoardWindow::Press(std::int32_t x, std::int32_t y) {
    const POINT point = BoardPoint(x, y);
    const board::BoardChanges changes = TheControl.Press(point.x, point.y);
    if (changes.TakeFocus) {
        Pressing = true;
        SetFocus(Window);
        Pressing = false;
    }
    Changed(changes);
}

RECT BoardWindow::CellOnScreen(Cell cell) const {
    const std::int32_t left = board::CellSquareLeft(cell);
    const std::int32_t top = board::CellSquareTop(cell);
    const std::int32_t size = board::CellSquareSize;
    POINT corners[2] = {
        {DevicePixel(left, BoardRow.Left, Dpi), DevicePixel(top, BoardRow.Top, Dpi)},
        {DevicePixel(left + size, BoardRow.Left, Dpi), DevicePixel(top + size, BoardRow.Top, Dpi)}};
    MapWindowPoints(Window, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

std::optional<Cell> BoardWindow::CellAtScreen(POINT point) const {
    ScreenToClient(Window, &point);
    return CellAtBoardPixel(BoardPoint(point.x, point.y));
}

} // namespace tarvex::win32
