// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Application.h"
#include "WinText.h"
#include "layout/Placement.h"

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

RECT OuterRect(std::int32_t width, std::int32_t height, DWORD style, DWORD exStyle) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return r;
}

Form::~Form() {
    if (Window != nullptr)
        DestroyWindow(Window);
}

void Form::Create(const layout::Window& window, std::span<const layout::Control> controls,
                  DWORD style, DWORD exStyle, RECT outer, HMENU menu) {
    const std::wstring className = Widen(window.ClassName);
    RegisterFormClass(className, &Form::WindowProc);
    Background.reset(CreateSolidBrush(ToColorRef(window.Background)));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const auto centred = layout::CentredOn(
        {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, width, height);
    const int left = window.Centred ? centred.X : CW_USEDEFAULT;
    const int top = window.Centred ? centred.Y : CW_USEDEFAULT;
    CreateWindowExW(exStyle, className.c_str(), Widen(window.Caption).c_str(),
                    style | WS_CLIPCHILDREN, left, top, width, height, nullptr, menu,
                    GetModuleHandleW(nullptr), this);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the window " + std::string(window.Name));
    Area = std::make_unique<ControlSet>(Window, controls, window.WindowFont, window.Background);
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
    return Guarded([&] { return form->HandleMessage(message, wParam, lParam); });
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
