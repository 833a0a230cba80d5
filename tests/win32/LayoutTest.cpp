// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "WinText.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <span>

namespace layout = tarvex::layout;
using tarvex::win32::WindowText;

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

// Every control of a table is a child window at its place and size, of its
// kind, with its caption, its font and its visibility, all scaled to `dpi`.
void ExpectControls(HWND form, const tarvex::win32::ControlSet& controls,
                    std::span<const layout::Control> rows, const layout::Font& windowFont,
                    std::int32_t dpi) {
    for (const auto& row : rows) {
        if (row.Kind == layout::ControlKind::Image || row.Kind == layout::ControlKind::Timer)
            continue;
        SCOPED_TRACE(std::string(row.Name));
        HWND control = controls.Find(row.Name);
        ASSERT_NE(control, nullptr);
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, Scaled(row.Left, dpi));
        EXPECT_EQ(r.top, Scaled(row.Top, dpi));
        EXPECT_EQ(r.right, Scaled(row.Left + row.Width, dpi));
        EXPECT_EQ(r.bottom, Scaled(row.Top + row.Height, dpi));
        const wchar_t* kind = row.Kind == layout::ControlKind::Button  ? L"Button"
                              : row.Kind == layout::ControlKind::Label ? L"Static"
                                                                       : L"Edit";
        EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), kind), 0);
        if (row.Kind != layout::ControlKind::Edit && row.Kind != layout::ControlKind::Memo) {
            EXPECT_EQ(WindowText(control), row.Caption);
        }
        const layout::Font& font = row.OwnFont != nullptr ? *row.OwnFont : windowFont;
        LOGFONTW logFont{};
        ASSERT_NE(GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)),
                             sizeof(logFont), &logFont),
                  0);
        EXPECT_EQ(logFont.lfHeight, -tarvex::win32::FontPixelHeight(font, dpi));
        EXPECT_EQ(logFont.lfWeight >= FW_BOLD, font.Bold || row.Bold);
        EXPECT_EQ(tarvex::win32::Narrow(logFont.lfFaceName), font.Family);
    }
}

// The menu's items as (caption, caption of the menu that holds it).
void CollectMenu(HMENU menu, const std::string& parent,
                 std::vector<std::pair<std::string, std::string>>& items) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[64] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STRING | MIIM_SUBMENU | MIIM_STATE;
        info.dwTypeData = caption;
        info.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        EXPECT_EQ(info.fState & MFS_CHECKED, 0u) << "no item is checked";
        const std::string text = tarvex::win32::Narrow(caption);
        items.emplace_back(text, parent);
        if (info.hSubMenu != nullptr)
            CollectMenu(info.hSubMenu, text, items);
    }
}

} // namespace

TEST(LayoutTest, MainWindowHasTheTablesControlsMenuAndFrame) {
    Windows w;
    EXPECT_EQ(WindowText(w.Main()), layout::ApplicationTitle);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w.Main(), GWL_STYLE));
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && (style & WS_SYSMENU));
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    RECT client{};
    GetClientRect(w.Main(), &client);
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetMenuBarInfo(w.Main(), OBJID_MENU, 0, &bar));
    EXPECT_EQ(client.right, Scaled(layout::MainContentWidth, w.Dpi()));
    EXPECT_EQ(client.bottom + (bar.rcBar.bottom - bar.rcBar.top),
              Scaled(layout::MainContentHeight, w.Dpi()));

    ExpectControls(w.Main(), w.Form1.Controls(), layout::MainControls, layout::WindowFont, w.Dpi());

    std::vector<std::pair<std::string, std::string>> items;
    CollectMenu(GetMenu(w.Main()), "", items);
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& item : layout::MainMenu) {
        std::string parent;
        for (const auto& other : layout::MainMenu)
            if (other.Name == item.Parent)
                parent = other.Caption;
        expected.emplace_back(item.Caption, parent);
    }
    EXPECT_EQ(items, expected);
}

// The board control comes after the table's seven stops, and Tab wraps.
TEST(LayoutTest, TabKeyFollowsTheTabOrder) {
    Windows w;
    std::vector<std::string> order;
    HWND control = w.Form1.Controls().FirstTabStop();
    for (int i = 0; i < 8; ++i) {
        for (const auto& row : layout::MainControls)
            if (w.Form1.Control(row.Name) == control)
                order.emplace_back(row.Name);
        if (control == w.Form1.Board().Handle())
            order.emplace_back("board");
        control = GetNextDlgTabItem(w.Main(), control, FALSE);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Button1", "Button2", "Edit1", "Edit2", "Button3",
                                               "Button4", "Edit3", "board"}));
    EXPECT_EQ(control, w.Form1.Controls().FirstTabStop());
}

// Edit1 keeps its distance to the right edge; the others stay put.
TEST(LayoutTest, CountersFollowTheirAnchorsWhenTheWindowGrows) {
    Windows w;
    RECT outer{};
    GetWindowRect(w.Main(), &outer);
    SetWindowPos(w.Main(), nullptr, 0, 0, outer.right - outer.left + 40, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    const auto leftOf = [&](std::string_view name) {
        RECT r{};
        GetWindowRect(w.Form1.Control(name), &r);
        MapWindowPoints(nullptr, w.Main(), reinterpret_cast<POINT*>(&r), 2);
        return r.left;
    };
    EXPECT_EQ(leftOf("Edit1"), Scaled(456, w.Dpi()) + 40);
    EXPECT_EQ(leftOf("Edit2"), Scaled(456, w.Dpi()));
}

TEST(LayoutTest, InformationDialogHasTheTablesControls) {
    Windows w;
    EXPECT_EQ(WindowText(w.Info()), layout::ApplicationTitle);
    RECT client{};
    GetClientRect(w.Info(), &client);
    EXPECT_EQ(client.right, Scaled(layout::InfoDialog.ClientWidth, w.Dpi()));
    EXPECT_EQ(client.bottom, Scaled(layout::InfoDialog.ClientHeight, w.Dpi()));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w.Info(), GWL_STYLE));
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    ExpectControls(w.Info(), w.Form2.Controls(), layout::InfoControls, layout::WindowFont, w.Dpi());
    const auto memoStyle =
        static_cast<DWORD>(GetWindowLongPtrW(w.Form2.Control("Memo1"), GWL_STYLE));
    EXPECT_TRUE((memoStyle & ES_READONLY) && (memoStyle & WS_VSCROLL) &&
                (memoStyle & ES_MULTILINE));
}

// The pixels of an icon as 0x00RRGGBB, row by row, with its size.
std::vector<std::uint32_t> IconPixels(HICON icon, int& size) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return {};
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    size = bitmap.bmWidth;
    BITMAPINFO bits{};
    bits.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bits.bmiHeader.biWidth = size;
    bits.bmiHeader.biHeight = -size;
    bits.bmiHeader.biPlanes = 1;
    bits.bmiHeader.biBitCount = 32;
    std::vector<std::uint32_t> colour(static_cast<std::size_t>(size * size));
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), colour.data(), &bits, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    for (auto& c : colour)
        c &= 0xFFFFFFu;
    return colour;
}

// How many opaque pixels of the program icon, drawn from the core's pixel art
// at the icon's size, the icon shows otherwise.
int WrongIconPixels(HICON icon, int expectedSize) {
    int size = 0;
    const auto colour = IconPixels(icon, size);
    EXPECT_EQ(size, expectedSize);
    if (size != expectedSize)
        return -1;
    const auto expected =
        tarvex::pictures::Resized(tarvex::pictures::IconPicture(), expectedSize, expectedSize);
    int wrong = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto p = expected.At(x, y);
            if (p.A != 0 && colour[static_cast<std::size_t>(y * size + x)] !=
                                static_cast<std::uint32_t>((p.R << 16) | (p.G << 8) | p.B))
                ++wrong;
        }
    return wrong;
}

// Both windows carry the program icon, made from the core's pixel art, at the
// sizes Windows draws at their density: no icon is a scaled copy of another.
TEST(LayoutTest, WindowsCarryTheProgramIcon) {
    Windows w;
    const auto dpi = static_cast<UINT>(w.Dpi());
    for (HWND window : {w.Main(), w.Info()}) {
        EXPECT_EQ(WrongIconPixels(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON)),
                                  GetSystemMetrics(SM_CXICON)),
                  0);
        EXPECT_EQ(
            WrongIconPixels(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)),
                            GetSystemMetricsForDpi(SM_CXICON, dpi)),
            0);
        EXPECT_EQ(WrongIconPixels(
                      reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)),
                      GetSystemMetricsForDpi(SM_CXSMICON, dpi)),
                  0);
    }
}
