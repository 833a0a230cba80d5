// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardView.h"

#include "Application.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"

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
} // namespace

BoardView::BoardView(HWND parent, Game& game, std::int32_t dpi, std::function<void()> played)
    : TheGame(game), Dpi(dpi), Played(std::move(played)) {
    RegisterBoardClass(&BoardView::WindowProc);
    const auto r = PlaceAt(Dpi);
    CreateWindowExW(0, ClassName, L"Board", WS_CHILD | WS_VISIBLE | WS_TABSTOP, r.Left, r.Top,
                    r.Width, r.Height, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the board");
}

BoardView::~BoardView() {
    if (Window != nullptr)
        DestroyWindow(Window);
}

void BoardView::SetDpi(std::int32_t dpi) {
    Dpi = dpi;
    const auto r = PlaceAt(Dpi);
    SetWindowPos(Window, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    Refresh();
}

void BoardView::Refresh() {
    if (Window != nullptr)
        InvalidateRect(Window, nullptr, FALSE);
}

void BoardView::Paint(HDC dc, std::int32_t left, std::int32_t top) const {
    const std::optional<Cell> focus =
        HasFocus() ? std::optional<Cell>(CursorCell) : std::optional<Cell>();
    DrawDib(dc, left, top,
            ScaledDib(board::ComposeBoard(TheGame, focus), BoardRow.Left, BoardRow.Top, Dpi));
}

LRESULT CALLBACK BoardView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* view =
            static_cast<BoardView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<BoardView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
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
        Press(BoardPixel(GET_X_LPARAM(lParam), BoardRow.Left, Dpi),
              BoardPixel(GET_Y_LPARAM(lParam), BoardRow.Top, Dpi));
        return 0;
    // The arrows and, from the dialog keys, Enter are the board's own.
    case WM_GETDLGCODE: {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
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
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Refresh();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

void BoardView::Press(std::int32_t x, std::int32_t y) {
    board::PressBoard(TheGame, x, y);
    Played();
    Refresh();
}

void BoardView::Key(board::BoardKey key) {
    if (board::PressKey(TheGame, CursorCell, key))
        Played();
    Refresh();
}

} // namespace tarvex::win32
