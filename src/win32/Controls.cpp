// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "words/Words.h"

#include "WinText.h"
#include "layout/Anchoring.h"
#include "layout/CaptionFit.h"
#include "layout/ControlColors.h"
#include "layout/Counters.h"
#include "layout/Scaling.h"
#include "layout/TabOrder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarvex::win32 {

using layout::ControlKind;

namespace {
// The layout width whose scaled edges hold `device` pixels of text that
// starts at the layout position `start`: the last of them lies in the last
// layout pixel (layout::ToLayout).
std::int32_t LayoutWidthOf(std::int32_t device, std::int32_t start, std::int32_t dpi) {
    if (device <= 0)
        return 0;
    return layout::ToLayout(layout::ToDevice(start, dpi) + device - 1, dpi) + 1 - start;
}
} // namespace

ControlSet::ControlSet(HWND parent, std::span<const layout::Control> controls,
                       const layout::Font& windowFont, Color windowBackground, std::int32_t dpi)
    : Parent(parent), Rows(controls), WindowFont(windowFont), WindowBackground(windowBackground),
      Dpi(dpi) {
    RECT client{};
    GetClientRect(parent, &client);
    LaidOutWidth = client.right;
    LaidOutHeight = client.bottom;
    for (const auto& row : Rows) {
        Places.push_back({row.Left, row.Top, row.Width, row.Height});
        if (row.Kind == ControlKind::Image || row.Kind == ControlKind::Timer)
            continue;
        Entries.push_back({&row, Create(parent, row)});
    }
    SetTabOrder();
}

int ControlSet::ControlId(const layout::Control& row) const {
    return FirstControlId + static_cast<int>(&row - Rows.data());
}

const layout::Control* ControlSet::RowOf(int controlId) const {
    const int index = controlId - FirstControlId;
    if (index < 0 || index >= static_cast<int>(Rows.size()))
        return nullptr;
    return &Rows[static_cast<std::size_t>(index)];
}

HWND ControlSet::Create(HWND parent, const layout::Control& row) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style =
        WS_CHILD | (row.Visible ? WS_VISIBLE : 0u) | (row.TabOrder >= 0 ? WS_TABSTOP : 0u);
    DWORD exStyle = 0;
    switch (row.Kind) {
    case ControlKind::Button:
        windowClass = L"BUTTON";
        style |= BS_PUSHBUTTON;
        break;
    case ControlKind::Label:
        style |= SS_LEFT | SS_NOPREFIX;
        break;
    case ControlKind::Edit:
    case ControlKind::Memo:
        windowClass = L"EDIT";
        style |= row.Kind == ControlKind::Memo ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
        style |= (row.ReadOnly ? ES_READONLY : 0u) | (row.VerticalScrollBar ? WS_VSCROLL : 0u);
        exStyle |= row.Border ? WS_EX_CLIENTEDGE : 0u;
        break;
    case ControlKind::Image:
    case ControlKind::Timer:
        break;
    }
    const auto r = layout::ToDevice(layout::Rect{row.Left, row.Top, row.Width, row.Height}, Dpi);
    HWND window = CreateWindowExW(exStyle, windowClass, Widen(words::Tr(row.Caption)).c_str(),
                                  style, r.Left, r.Top, r.Width, r.Height, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row))),
                                  GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr)
        throw std::runtime_error("cannot create the control " + std::string(row.Name));
    Fonts.push_back(FontOf(row));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Fonts.back().get()), FALSE);
    return window;
}

FontHandle ControlSet::FontOf(const layout::Control& row) const {
    return row.OwnFont != nullptr ? MakeFont(*row.OwnFont, false, Dpi)
                                  : MakeFont(WindowFont, row.Bold, Dpi);
}

// Windows follows the stacking order of the controls from top to bottom when
// the Tab key moves the focus, so the tab stops are stacked in their order. A
// screen reader names an edit field after the label stacked just before it,
// so each field's label goes just before the field; labels take no focus, so
// the Tab key passes over them.
void ControlSet::SetTabOrder() {
    const auto toBottom = [](HWND window) {
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    };
    for (const layout::Control* stop : layout::TabStops(Rows)) {
        HWND window = Find(stop->Name);
        if (window == nullptr)
            continue;
        if (stop->Kind == layout::ControlKind::Edit)
            if (const layout::Counter* counter = layout::CounterShownIn(stop->Name))
                if (HWND caption = Find(counter->Label); caption != nullptr)
                    toBottom(caption);
        toBottom(window);
    }
}

HWND ControlSet::Find(std::string_view name) const {
    for (const Entry& e : Entries)
        if (e.Row->Name == name)
            return e.Window;
    return nullptr;
}

HWND ControlSet::FirstTabStop() const {
    for (const layout::Control* stop : layout::TabStops(Rows))
        if (HWND window = Find(stop->Name); window != nullptr)
            return window;
    return nullptr;
}

HBRUSH ControlSet::BrushOf(Color color) {
    auto& brush = Brushes[color];
    if (!brush)
        brush.reset(CreateSolidBrush(ToColorRef(color)));
    return brush.get();
}

HBRUSH ControlSet::Colour(HDC dc, HWND control) {
    for (const Entry& e : Entries) {
        if (e.Window != control)
            continue;
        if (e.Row->Kind == ControlKind::Button)
            return nullptr;
        const Color background = layout::BackgroundOf(*e.Row, WindowBackground);
        const Color text = layout::TextColorOf(*e.Row, WindowFont);
        SetTextColor(dc, ToColorRef(text));
        SetBkColor(dc, ToColorRef(background));
        return BrushOf(background);
    }
    return nullptr;
}

// The text as the control shows it, measured in the font it shows it in; a
// button's text starts inside its margin.
std::int32_t ControlSet::CaptionWidth(const Entry& entry) const {
    const std::wstring text = Widen(WindowText(entry.Window));
    HDC dc = GetDC(entry.Window);
    const HGDIOBJ font =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(entry.Window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, font);
    ReleaseDC(entry.Window, dc);
    const layout::Control& row = *entry.Row;
    const std::int32_t start =
        row.Left + (row.Kind == ControlKind::Button ? layout::ButtonCaptionMargin : 0);
    return LayoutWidthOf(extent.cx, start, Dpi);
}

std::int32_t ControlSet::FitCaptions(std::int32_t laidOutWidth) {
    const auto captionWidth = [this](const layout::Control& row) -> std::int32_t {
        for (const Entry& e : Entries)
            if (e.Row == &row)
                return CaptionWidth(e);
        return 0;
    };
    layout::FittedWindow fitted = layout::FitCaptions(Rows, laidOutWidth, captionWidth);
    Places = std::move(fitted.Places);
    return fitted.ClientWidth;
}

void ControlSet::LaidOutIn(std::int32_t width, std::int32_t height) {
    LaidOutWidth = width;
    LaidOutHeight = height;
    RECT client{};
    GetClientRect(Parent, &client);
    Resize(client.right, client.bottom);
}

// Anchoring works on the places at the form's density: the laid-out size of
// the client area is counted at it too.
void ControlSet::Resize(std::int32_t width, std::int32_t height) {
    for (const Entry& e : Entries) {
        layout::Control scaled = *e.Row;
        const auto place =
            layout::ToDevice(Places[static_cast<std::size_t>(e.Row - Rows.data())], Dpi);
        scaled.Left = place.Left;
        scaled.Top = place.Top;
        scaled.Width = place.Width;
        scaled.Height = place.Height;
        const auto r = layout::AnchoredRect(scaled, LaidOutWidth, LaidOutHeight, width, height);
        SetWindowPos(e.Window, nullptr, r.Left, r.Top, r.Width, r.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

// The old fonts are freed only once every control uses its new one.
void ControlSet::SetDpi(std::int32_t dpi) {
    Dpi = dpi;
    std::vector<FontHandle> fonts;
    for (const Entry& e : Entries) {
        fonts.push_back(FontOf(*e.Row));
        SendMessageW(e.Window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().get()), TRUE);
    }
    Fonts = std::move(fonts);
}

} // namespace tarvex::win32
