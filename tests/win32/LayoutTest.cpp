// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "WinText.h"
#include "layout/CaptionFit.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"
#include "words/Words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace layout = tarvex::layout;
namespace words = tarvex::words;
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
            EXPECT_EQ(WindowText(control), words::Tr(row.Caption));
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

RECT PlaceIn(HWND form, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::array<LONG, 4> Edges(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// A row's place as the table lays it out, on the screen at `dpi`.
RECT LaidOutPlace(const layout::Control& row, std::int32_t dpi) {
    const layout::Rect r =
        layout::ToDevice(layout::Rect{row.Left, row.Top, row.Width, row.Height}, dpi);
    return {r.Left, r.Top, r.Left + r.Width, r.Top + r.Height};
}

// How wide the control's text is as it shows it, in its own font, in device
// pixels.
LONG TextWidth(HWND control) {
    const std::wstring text = tarvex::win32::Widen(WindowText(control));
    HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return extent.cx;
}

// The controls of a form as the language in use lays them out: each shows
// its caption in the language's words, and the caption with a button's
// margins fits inside it; each lies inside the client area, which is never
// narrower than the layout's and keeps the layout's margin right of every
// control; and two controls overlap only where they do in English.
void ExpectCaptionsFit(HWND form, const tarvex::win32::ControlSet& controls,
                       std::span<const layout::Control> rows, std::int32_t laidOutWidth,
                       std::int32_t dpi) {
    SCOPED_TRACE(dpi);
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_GE(client.right, Scaled(laidOutWidth, dpi));
    // Right of what stands in the window as laid out: the pictures the game
    // places move over the board, and the timer is never shown.
    std::int32_t rightMargin = laidOutWidth;
    for (const auto& row : rows)
        if (!row.PlacedByGame && row.Kind != layout::ControlKind::Timer)
            rightMargin = std::min(rightMargin, laidOutWidth - row.Left - row.Width);
    const LONG margin = layout::ToDevice(layout::ButtonCaptionMargin, dpi);
    std::vector<std::pair<const layout::Control*, RECT>> placed;
    for (const auto& row : rows) {
        HWND control = controls.Find(row.Name);
        if (control == nullptr)
            continue;
        SCOPED_TRACE(std::string(row.Name));
        const RECT r = PlaceIn(form, control);
        placed.emplace_back(&row, r);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                    r.bottom <= client.bottom);
        // An edge of the layout at `dpi` gives its layout position back.
        EXPECT_LE(layout::ToLayout(r.right, dpi) + rightMargin,
                  layout::ToLayout(client.right, dpi));
        if (!layout::ShowsCaption(row))
            continue;
        const std::string caption = WindowText(control);
        EXPECT_EQ(caption, words::Tr(row.Caption));
        if (words::LanguageInUse() == "qps") {
            EXPECT_TRUE(caption.starts_with('[') && caption.ends_with(']')) << caption;
        }
        const LONG margins = row.Kind == layout::ControlKind::Button ? 2 * margin : 0;
        EXPECT_LE(TextWidth(control) + margins, r.right - r.left) << caption;
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& [first, firstPlace] = placed[i];
            const auto& [second, secondPlace] = placed[j];
            RECT shared{};
            if (!IntersectRect(&shared, &firstPlace, &secondPlace))
                continue;
            const RECT a = LaidOutPlace(*first, dpi);
            const RECT b = LaidOutPlace(*second, dpi);
            EXPECT_TRUE(IntersectRect(&shared, &a, &b))
                << first->Name << " overlaps " << second->Name;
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

// Each language the game speaks, and the pseudo-language, whose longer
// words in brackets show any text that bypasses the catalogue.
class LanguageLayoutTest : public ::testing::TestWithParam<std::string_view> {
  protected:
    void SetUp() override { ASSERT_TRUE(words::UseLanguage(GetParam())); }
    void TearDown() override { words::UseLanguage(words::English); }
};

// Every caption fits its control in the language, at the display's density
// and once the windows have moved to monitors of others; the menus speak it
// too; and a wider window keeps its controls where the captions put them
// when it is resized, but for Edit1, which keeps its distance to the right
// edge.
TEST_P(LanguageLayoutTest, EveryCaptionFitsItsControl) {
    Windows w;
    const std::int32_t original = w.Dpi();
    for (const std::int32_t dpi : {original, 144, 120, original}) {
        for (HWND window : {w.Main(), w.Info()}) {
            RECT suggested{};
            GetWindowRect(window, &suggested);
            if (dpi != w.Dpi() || window == w.Info())
                SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                             reinterpret_cast<LPARAM>(&suggested));
        }
        ASSERT_EQ(w.Dpi(), dpi);
        ExpectCaptionsFit(w.Main(), w.Form1.Controls(), layout::MainControls,
                          layout::MainContentWidth, dpi);
        ExpectCaptionsFit(w.Info(), w.Form2.Controls(), layout::InfoControls,
                          layout::InfoDialog.ClientWidth, dpi);
    }

    std::vector<std::pair<std::string, std::string>> items;
    CollectMenu(GetMenu(w.Main()), "", items);
    ASSERT_EQ(items.size(), layout::MainMenu.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view shown = items[i].first;
        EXPECT_EQ(shown, words::Tr(layout::MainMenu[i].Caption));
        if (GetParam() == "qps") {
            EXPECT_TRUE(shown.starts_with('[') && shown.ends_with(']')) << shown;
        }
    }

    std::vector<RECT> before;
    for (const auto& row : layout::MainControls)
        if (HWND control = w.Form1.Control(row.Name))
            before.push_back(PlaceIn(w.Main(), control));
    RECT outer{};
    GetWindowRect(w.Main(), &outer);
    SetWindowPos(w.Main(), nullptr, 0, 0, outer.right - outer.left + 40, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    auto was = before.begin();
    for (const auto& row : layout::MainControls) {
        HWND control = w.Form1.Control(row.Name);
        if (control == nullptr)
            continue;
        RECT expected = *was++;
        if (row.Anchors & layout::AnchorRight)
            OffsetRect(&expected, 40, 0);
        EXPECT_EQ(Edges(PlaceIn(w.Main(), control)), Edges(expected)) << row.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayoutTest,
                         ::testing::Values("en", "ru", "de", "fr", "es", "pt_BR", "qps"),
                         [](const auto& language) { return std::string(language.param); });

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
