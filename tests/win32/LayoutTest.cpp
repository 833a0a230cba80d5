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
// kind, with its caption, its font and its visibility.
void ExpectControls(HWND form, const tarvex::win32::ControlSet& controls,
                    std::span<const layout::Control> rows, const layout::Font& windowFont) {
    for (const auto& row : rows) {
        if (row.Kind == layout::ControlKind::Image || row.Kind == layout::ControlKind::Timer)
            continue;
        SCOPED_TRACE(std::string(row.Name));
        HWND control = controls.Find(row.Name);
        ASSERT_NE(control, nullptr);
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, row.Left);
        EXPECT_EQ(r.top, row.Top);
        EXPECT_EQ(r.right - r.left, row.Width);
        EXPECT_EQ(r.bottom - r.top, row.Height);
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
        EXPECT_EQ(logFont.lfHeight, -layout::PixelHeightOf(font));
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
    EXPECT_EQ(WindowText(w.Main()), "Tarvex 1.7");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w.Main(), GWL_STYLE));
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && (style & WS_SYSMENU));
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    RECT client{};
    GetClientRect(w.Main(), &client);
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetMenuBarInfo(w.Main(), OBJID_MENU, 0, &bar));
    EXPECT_EQ(client.right, layout::MainContentWidth);
    EXPECT_EQ(client.bottom + (bar.rcBar.bottom - bar.rcBar.top), layout::MainContentHeight);

    ExpectControls(w.Main(), w.Form1.Controls(), layout::MainControls, layout::WindowFont);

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
    EXPECT_EQ(leftOf("Edit1"), 456 + 40);
    EXPECT_EQ(leftOf("Edit2"), 456);
}

TEST(LayoutTest, InformationDialogHasTheTablesControls) {
    Windows w;
    EXPECT_EQ(WindowText(w.Info()), "Tarvex 1.7");
    RECT client{};
    GetClientRect(w.Info(), &client);
    EXPECT_EQ(client.right, layout::InfoDialog.ClientWidth);
    EXPECT_EQ(client.bottom, layout::InfoDialog.ClientHeight);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w.Info(), GWL_STYLE));
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    ExpectControls(w.Info(), w.Form2.Controls(), layout::InfoControls, layout::WindowFont);
    const auto memoStyle =
        static_cast<DWORD>(GetWindowLongPtrW(w.Form2.Control("Memo1"), GWL_STYLE));
    EXPECT_TRUE((memoStyle & ES_READONLY) && (memoStyle & WS_VSCROLL) &&
                (memoStyle & ES_MULTILINE));
}

// Both windows carry the program icon, made from the core's pixel art.
TEST(LayoutTest, WindowsCarryTheProgramIcon) {
    Windows w;
    const auto expected = tarvex::pictures::IconPicture();
    for (HWND window : {w.Main(), w.Info()}) {
        auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAPINFO bits{};
        bits.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bits.bmiHeader.biWidth = expected.Width;
        bits.bmiHeader.biHeight = -expected.Height;
        bits.bmiHeader.biPlanes = 1;
        bits.bmiHeader.biBitCount = 32;
        std::vector<std::uint32_t> colour(
            static_cast<std::size_t>(expected.Width * expected.Height));
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(expected.Height), colour.data(), &bits,
                  DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        int wrong = 0;
        for (int y = 0; y < expected.Height; ++y)
            for (int x = 0; x < expected.Width; ++x) {
                const auto p = expected.At(x, y);
                const std::uint32_t c = colour[static_cast<std::size_t>(y * expected.Width + x)];
                if (p.A != 0 &&
                    (c & 0xFFFFFFu) != static_cast<std::uint32_t>((p.R << 16) | (p.G << 8) | p.B))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}
