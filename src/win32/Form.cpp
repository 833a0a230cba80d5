// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Application.h"
#include "WinText.h"
#include "layout/Placement.h"
#include "layout/Scaling.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvex::win32 {

namespace {
std::vector<HWND> Forms; // every form that is open, for the focus keys

// The program icon from the resources, drawn from the core's pixel art.
constexpr int ProgramIcon = 1;

void RegisterFormClass(const std::wstring& name, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (GetClassInfoExW(instance, name.c_str(), &existing) != 0)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                   GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = name.c_str();
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("cannot register the window class");
}
} // namespace

RECT OuterRect(std::int32_t width, std::int32_t height, DWORD style, DWORD exStyle,
               std::int32_t dpi) {
    RECT r{0, 0, width, height};
    AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi));
    return r;
}

Form::~Form() {
    if (Window != nullptr)
        DestroyWindow(Window);
}

void Form::Create(const layout::Window& window, std::span<const layout::Control> controls,
                  DWORD style, DWORD exStyle, std::int32_t contentWidth, std::int32_t contentHeight,
                  HMENU menu, HWND owner) {
    const std::wstring className = Widen(window.ClassName);
    RegisterFormClass(className, &Form::WindowProc);
    Background.reset(CreateSolidBrush(ToColorRef(window.Background)));
    Style = style | WS_CLIPCHILDREN;
    ExStyle = exStyle;
    LaidOutWidth = contentWidth;
    ContentWidth = contentWidth;
    ContentHeight = contentHeight;
    DotsPerInch = static_cast<std::int32_t>(GetDpiForSystem());
    const SIZE outer = OuterSize(DotsPerInch);
    const auto centred = layout::CentredOn(
        {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, outer.cx, outer.cy);
    const int left = window.Centred ? centred.X : CW_USEDEFAULT;
    const int top = window.Centred ? centred.Y : CW_USEDEFAULT;
    CreateWindowExW(ExStyle, className.c_str(), Widen(window.Caption).c_str(), Style, left, top,
                    outer.cx, outer.cy, owner, menu, GetModuleHandleW(nullptr), this);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the window " + std::string(window.Name));
    Area = std::make_unique<ControlSet>(Window, controls, window.WindowFont, window.Background,
                                        DotsPerInch);
    // Laid out at the density of the monitor it opens on, which need not be
    // the system's, and as wide as the captions in the player's language
    // need there; a centred window keeps its centre.
    RECT created{};
    GetWindowRect(Window, &created);
    ScaleTo(static_cast<std::int32_t>(GetDpiForWindow(Window)), created.left, created.top);
    if (window.Centred) {
        RECT scaled{};
        GetWindowRect(Window, &scaled);
        const auto sameCentre = layout::CentredOn(
            {created.left, created.top, created.right - created.left, created.bottom - created.top},
            scaled.right - scaled.left, scaled.bottom - scaled.top);
        SetWindowPos(Window, nullptr, sameCentre.X, sameCentre.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

SIZE Form::OuterSize(std::int32_t dpi) const {
    const RECT r = OuterRect(layout::ToDevice(ContentWidth, dpi),
                             layout::ToDevice(ContentHeight, dpi), Style, ExStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The controls take their fonts at the new density and their places where
// their captions fit in them, and the window the size those places need, so
// that the controls stand where the layout puts them; the client area it then
// has is the one anchoring counts from. The frame is measured once the window
// has it: the menu bar, or the frame itself, may come out otherwise than
// Windows' metrics of the new density say.
void Form::ScaleTo(std::int32_t dpi, std::int32_t left, std::int32_t top) {
    DotsPerInch = dpi;
    Area->SetDpi(dpi);
    ContentWidth = Area->FitCaptions(LaidOutWidth);
    SIZE outer = OuterSize(dpi);
    SetWindowPos(Window, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(Window, &client);
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    const LONG menuBar = GetMenu(Window) != nullptr && GetMenuBarInfo(Window, OBJID_MENU, 0, &bar)
                             ? bar.rcBar.bottom - bar.rcBar.top
                             : 0;
    outer.cx += layout::ToDevice(ContentWidth, dpi) - client.right;
    outer.cy += layout::ToDevice(ContentHeight, dpi) - menuBar - client.bottom;
    SetWindowPos(Window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(Window, &client);
    Area->LaidOutIn(client.right, client.bottom);
    SetIcons();
    DpiChanged();
    InvalidateRect(Window, nullptr, TRUE);
}

// The icons of the title bar and the task switcher, in the sizes Windows
// draws them at the window's density.
void Form::SetIcons() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto dpi = static_cast<UINT>(DotsPerInch);
    const auto load = [&](int width, int height) {
        return IconHandle(static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON, width, height, 0)));
    };
    BigIcon = load(GetSystemMetricsForDpi(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CYICON, dpi));
    SmallIcon =
        load(GetSystemMetricsForDpi(SM_CXSMICON, dpi), GetSystemMetricsForDpi(SM_CYSMICON, dpi));
    SendMessageW(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(BigIcon.get()));
    SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon.get()));
}

// Enter presses the focused push button, as in a dialog.
void Form::PressFocusedButton() {
    HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(Window, focus))
        return;
    const auto code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0)
        SendMessageW(Window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                     reinterpret_cast<LPARAM>(focus));
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        Forms.push_back(window);
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        Forms.erase(std::remove(Forms.begin(), Forms.end(), window), Forms.end());
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->Window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // IsDialogMessage turns Enter and Escape into the commands IDOK and
    // IDCANCEL, which no menu item or control of a form uses.
    return Guarded([&]() -> LRESULT {
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            form->PressFocusedButton();
            return 0;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
            form->Cancel();
            return 0;
        }
        return form->HandleMessage(message, wParam, lParam);
    });
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (Area) {
            if (HBRUSH brush =
                    Area->Colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(Window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Background.get());
        return 1;
    }
    // Moved to a monitor of another density: laid out anew there, at the
    // place Windows suggests.
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        ScaleTo(HIWORD(wParam), suggested->left, suggested->top);
        return 0;
    }
    case WM_SIZE:
        if (Area && wParam != SIZE_MINIMIZED)
            Area->Resize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(Window, focus))
                Focused = focus;
        } else if (HIWORD(wParam) == 0 && Area) { // not minimised
            HWND focus = Focused != nullptr && IsWindow(Focused) && IsWindowVisible(Focused)
                             ? Focused
                             : Area->FirstTabStop();
            if (focus != nullptr) {
                SetFocus(focus);
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

bool Form::HandleDialogKeys(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || message.hwnd == nullptr)
        return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (std::find(Forms.begin(), Forms.end(), root) == Forms.end())
        return false;
    return IsDialogMessageW(root, &message) != 0;
}

} // namespace tarvex::win32
