// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoDialog.h"

#include "WinText.h"
#include "layout/Scaling.h"

#include <commctrl.h>

#include <utility>

namespace layout = tarvex::layout;
namespace win32 = tarvex::win32;

namespace {
// Builds the dialog from a layout table and fills its memo and labels as the layout code asks.
// Activation drives the content: WM_ACTIVATE hands State.InfoPage and this object, as the page's
// view, to layout::OnInfoDialogActivate. The text setters change MemoText, then send the whole
// string to the memo through ShowText. Logo and MemoFont depend on the DPI, so DpiChanged makes
// them anew.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD DialogExStyle = WS_EX_DLGMODALFRAME;
constexpr const layout::Control& LogoRow = layout::InfoControls[1];
// The row is picked by its position, so a reordered table stops the build here.
static_assert(LogoRow.Picture == layout::PictureKind::Logo);

// The text is read-only: Tab, Enter and Escape are the dialog's keys rather
// than the text's, so they move the focus, press the focused button or close
// the dialog wherever the focus is.
LRESULT CALLBACK ReadOnlyText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // Only the two key requests are taken out of the control's own answer: 0x000C
    // (DLGC_WANTALLKEYS with DLGC_HASSETSEL) becomes 0x0008.
    if (message == WM_GETDLGCODE)
        return result & ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    return result;
}
} // namespace

InfoDialog::InfoDialog(const tarvex::GameState& state, HWND owner) : State(state) {
    const auto& window = layout::InfoDialog;
    Create(window, layout::InfoControls, DialogStyle, DialogExStyle, window.ClientWidth,
           window.ClientHeight, nullptr, owner);
    MakeLogo();
    SetWindowSubclass(Control("Memo1"), &ReadOnlyText, 0, 0);
    // DialogStyle lacks WS_VISIBLE, so the logo and the subclass are in place before the window
    // can be activated and painted.
    if (window.VisibleAtCreation)
        ShowWindow(Window, SW_SHOW);
}

InfoDialog::~InfoDialog() {
    if (Window != nullptr) {
        Hide();
        RemoveWindowSubclass(Control("Memo1"), &ReadOnlyText, 0);
    }
}

// The row's layout corner goes in as the origin, so that the scaled pixels line up with the device
// corner PaintClient draws at.
void InfoDialog::MakeLogo() {
    Logo = win32::MakeBitmap(tarvex::pictures::PictureOf(LogoRow.Picture), LogoRow.Left,
                             LogoRow.Top, Dpi());
}

void InfoDialog::DpiChanged() {
    MakeLogo();
    // Zero means that no page has set a size yet, so there is no font to make again.
    if (MemoPoints > 0)
        SetMemoFont();
}

// Each page opens with the focus on the text, as a dialog opens on its first
// control.
void InfoDialog::Show() {
    ForgetFocus();
    ShowWindow(Window, SW_SHOW);
    SetForegroundWindow(Window);
    SetActiveWindow(Window);
}

void InfoDialog::Hide() {
    ShowWindow(Window, SW_HIDE);
}

LRESULT InfoDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            layout::OnInfoDialogActivate(State.InfoPage, *this);
        // Form still gets the message, after the page is built.
        break;
    case WM_COMMAND:
        // A command that comes while Area is null, or with another notification code, does nothing
        // but still counts as handled.
        if (const layout::Control* row = Area ? Area->RowOf(LOWORD(wParam)) : nullptr;
            row != nullptr && row->Runs == layout::Command::CloseInfoDialog &&
            HIWORD(wParam) == BN_CLICKED)
            Hide();
        return 0;
    case WM_CLOSE: // closing only hides the dialog
        Hide();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Window, &paint);
        PaintClient(dc);
        EndPaint(Window, &paint);
        return 0;
    }
    default:
        break;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

void InfoDialog::PaintClient(HDC dc) const {
    RECT client{};
    GetClientRect(Window, &client);
    // The background goes first, since a transparent logo lets it show through.
    FillRect(dc, &client, Background.get());
    if (LogoRow.Visible)
        win32::DrawPicture(dc, Logo, layout::ToDevice(LogoRow.Left, Dpi()),
                           layout::ToDevice(LogoRow.Top, Dpi()), LogoRow.Transparent);
}

void InfoDialog::ClearText() {
    MemoText.clear();
    ShowText();
}

void InfoDialog::SetTextFontPoints(std::int32_t points) {
    MemoPoints = points;
    SetMemoFont();
}

void InfoDialog::SetMemoFont() {
    auto font =
        win32::MakeFont({.Family = layout::WindowFont.Family, .Points = MemoPoints}, false, Dpi());
    // WM_SETFONT does not pass ownership, so MemoFont has to keep the font alive while the memo
    // uses it.
    SendMessageW(Control("Memo1"), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    MemoFont = std::move(font); // the old font is freed once the memo no longer uses it
}

void InfoDialog::SetFirstLine(std::string_view line) {
    MemoText = win32::Widen(line);
    ShowText();
}

void InfoDialog::AppendLine(std::string_view line) {
    // The break goes before the new line, so no empty line ends the text: "A", then "B", gives
    // "A\r\nB".
    MemoText += L"\r\n" + win32::Widen(line);
    ShowText();
}

void InfoDialog::SetLabelsVisible(bool visible) {
    for (const char* name : {"Label1", "Label2", "Label3"})
        ShowWindow(Control(name), visible ? SW_SHOW : SW_HIDE);
}

void InfoDialog::ShowText() {
    SetWindowTextW(Control("Memo1"), MemoText.c_str());
}
