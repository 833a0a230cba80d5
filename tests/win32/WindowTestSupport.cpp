// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "WinText.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"

#include <algorithm>
#include <functional>

// Drives the windows from the test's own thread by sending or posting messages, and paints into
// memory bitmaps whose pixels can be compared. Sent presses, menu choices and clicks have been
// handled when their helper returns; posted keys take effect only while messages are pumped, so
// typing pumps before it returns. Message boxes are found and closed by a thread timer, which the
// box's own modal loop dispatches while the test is blocked in it.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 gives 0x20,
        // 32 ms.
        if (GetTickCount() - start > timeoutMs)
            return false;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
            if (tarvex::win32::Form::HandleDialogKeys(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(1);
    }
    return true;
}

Windows::Windows() {
    Form1.SetInfoDialog(&Form2);
    Form1.Show();
    PumpUntil([this] { return GetActiveWindow() == Main(); });
}

// As the mouse does: the child window under the point takes the press, at
// the point in its own client pixels.
void Windows::Press(POINT point, UINT message) const {
    point = {Scaled(point.x, Dpi()), Scaled(point.y, Dpi())};
    // A point over no visible child yields the main window itself; null means the point is outside
    // its client area.
    HWND target = ChildWindowFromPointEx(Main(), point, CWP_SKIPINVISIBLE);
    if (target == nullptr)
        return;
    MapWindowPoints(Main(), target, &point, 1);
    SendMessageW(target, message, 0, MAKELPARAM(point.x, point.y));
}

void Windows::Type(WORD key, bool shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // Posted key messages don't change the thread's key state, so Shift is set here by its high
    // bit, and cleared only after the keys have been handled.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND focus = GetFocus();
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // The low word is the repeat count and the scan code starts at bit 16; the release adds bits
    // 30 and 31. Tab, scan code 0x0F, gives 0x000F0001 and then 0xC00F0001.
    PostMessageW(focus, WM_KEYDOWN, key, static_cast<LPARAM>(1u | (scan << 16)));
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(1u | (scan << 16) | 0xC0000000u));
    // The range also covers the WM_CHAR that TranslateMessage posts, so characters are handled
    // under the same Shift state.
    PumpUntil([] {
        MSG waiting{};
        return PeekMessageW(&waiting, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) == 0;
    });
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void Windows::Type(std::initializer_list<WORD> keys) {
    for (const WORD key : keys)
        Type(key);
}

bool Windows::FocusBoard() {
    SetFocus(Form1.Control("Edit3"));
    Type(VK_TAB);
    return GetFocus() == Board();
}

void Windows::Choose(std::string_view item) const {
    const auto& menu = tarvex::layout::MainMenu;
    const auto found = std::find_if(menu.begin(), menu.end(),
                                    [&](const auto& entry) { return entry.Name == item; });
    // A command id is FirstMenuId plus the entry's index, so the third entry is FirstMenuId + 2.
    // The name must be in the table, as a miss gives the index past its end.
    SendMessageW(Main(), WM_COMMAND,
                 static_cast<WPARAM>(MainWindow::FirstMenuId + (found - menu.begin())), 0);
}

void Windows::Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

namespace {
// A timer callback gets no user pointer, so the closer is kept here; only one can be active at a
// time.
MessageBoxCloser* ActiveCloser = nullptr;
HWND OpenBox = nullptr;

BOOL CALLBACK CloseBox(HWND window, LPARAM closerParam) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    OpenBox = window;
    auto* closer = reinterpret_cast<MessageBoxCloser*>(closerParam);
    closer->Titles.push_back(tarvex::win32::WindowText(window));
    closer->Texts.push_back(tarvex::win32::WindowText(GetDlgItem(window, 0xFFFF)));
    // Stops the enumeration, so a tick records one box at most.
    return FALSE;
}
} // namespace

MessageBoxCloser::MessageBoxCloser(std::function<void()> onOpen) : OnOpen(std::move(onOpen)) {
    ActiveCloser = this;
    // Without a window the system picks the timer's id, which KillTimer needs later.
    Timer = SetTimer(nullptr, 0, 10, &MessageBoxCloser::Poll);
}

MessageBoxCloser::~MessageBoxCloser() {
    KillTimer(nullptr, Timer);
    ActiveCloser = nullptr;
}

void CALLBACK MessageBoxCloser::Poll(HWND, UINT, UINT_PTR, DWORD) {
    MessageBoxCloser* closer = ActiveCloser;
    if (closer == nullptr)
        return;
    const std::size_t seen = closer->Texts.size();
    EnumThreadWindows(GetCurrentThreadId(), &CloseBox, reinterpret_cast<LPARAM>(closer));
    if (closer->Texts.size() == seen)
        return;
    if (closer->OnOpen)
        closer->OnOpen();
    PostMessageW(OpenBox, WM_COMMAND, IDOK, 0);
}

Shot PaintedInto(int width, int height, const std::function<void(HDC)>& paint) {
    Shot shot{width, height, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = shot.Width;
    // A negative height stores the top row first, the order Shot::At indexes.
    info.bmiHeader.biHeight = -shot.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc);
    // GDI may batch drawing, so it is flushed before the bits are read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    shot.Pixels.assign(pixels, pixels + shot.Width * shot.Height);
    // Clears the unused top byte so pixels compare equal to Rgb values.
    for (auto& p : shot.Pixels)
        p &= 0xFFFFFFu;
    // The bitmap must leave the device context before it is deleted, and its bits die with it,
    // hence the earlier copy.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return shot;
}

Shot PaintedClient(const MainWindow& form) {
    RECT client{};
    GetClientRect(form.Handle(), &client);
    return PaintedInto(client.right, client.bottom, [&](HDC dc) { form.PaintClient(dc); });
}

Shot InLayoutPixels(const Shot& shot, std::int32_t dpi) {
    Shot layout{tarvex::layout::ToLayout(shot.Width - 1, dpi) + 1,
                tarvex::layout::ToLayout(shot.Height - 1, dpi) + 1,
                {}};
    for (int y = 0; y < layout.Height; ++y)
        for (int x = 0; x < layout.Width; ++x)
            layout.Pixels.push_back(shot.At(Scaled(x, dpi), Scaled(y, dpi)));
    return layout;
}

std::int32_t Scaled(std::int32_t layoutValue, std::int32_t dpi) {
    return tarvex::layout::ToDevice(layoutValue, dpi);
}

std::uint32_t Rgb(tarvex::Color color) {
    // Reverses the byte order: 0x00332211 becomes 0x00112233.
    return static_cast<std::uint32_t>((tarvex::RedOf(color) << 16) | (tarvex::GreenOf(color) << 8) |
                                      tarvex::BlueOf(color));
}
