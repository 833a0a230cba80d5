// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tarvex::win32 {

class ModeButtonAccessible;

// The Obstacle or the Usual button: a push button that looks and acts like
// any other, and tells a screen reader whether its mode is on as a check box
// does ("Obstacle check box checked"). What Active Accessibility finds of it
// is Windows' standard object for the button with the role of a check box
// and, while the mode is on, the checked state; a change is reported.
class ModeButton {
  public:
    explicit ModeButton(HWND button);
    ~ModeButton();
    ModeButton(const ModeButton&) = delete;
    ModeButton& operator=(const ModeButton&) = delete;

    HWND Handle() const { return Button; }
    bool On() const { return ModeOn; }
    void SetOn(bool on);

  private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self);
    void Forget();

    HWND Button;
    bool ModeOn = false;
    ModeButtonAccessible* Accessible = nullptr; // made on a screen reader's first question
};

} // namespace tarvex::win32
