// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "GameState.h"
#include "Graphics.h"
#include "layout/InfoDialogLayout.h"

#include <string>

// The information dialog: the About or the Rules page in a read-only text
// area beside the logo and three credit lines. The main window picks the page
// through InfoPage; the dialog builds it each time it becomes active. Closing
// it only hides it. Visible from its creation. Owned by the main window, so
// it shares the main window's taskbar button and stays above it. Its keys are
// a dialog's: Tab and Shift+Tab move between the text and Exit, Enter
// presses the focused button and Escape closes it, like Exit.
class InfoDialog : public tarvex::win32::Form, private tarvex::layout::InfoPageView {
  public:
    InfoDialog(const tarvex::GameState& state, HWND owner);
    // Hides the dialog first, so that the window that becomes active then
    // still finds the whole dialog.
    ~InfoDialog() override;

    // Makes the dialog visible and brings it to the front, not modal.
    void Show();
    void Hide();

    // Draws the client area's background and the logo into `dc`.
    void PaintClient(HDC dc) const;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Cancel() override { Hide(); }
    void DpiChanged() override;

  private:
    void ClearText() override;
    void SetTextFontPoints(std::int32_t points) override;
    void SetFirstLine(std::string_view line) override;
    void AppendLine(std::string_view line) override;
    void SetLabelsVisible(bool visible) override;
    void ShowText();
    void MakeLogo();
    void SetMemoFont();

    const tarvex::GameState& State;
    tarvex::win32::PictureBitmap Logo;
    tarvex::win32::FontHandle MemoFont;
    std::int32_t MemoPoints = 0; // the page's size, or the window font's before the first page
    std::wstring MemoText;
};
