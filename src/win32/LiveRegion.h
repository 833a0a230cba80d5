// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace tarvex::win32 {

// Where the window says what happened to a screen reader: a hidden static
// control that UI Automation knows as a polite live region. Each
// announcement becomes its text, and the change is reported, so that
// Narrator and NVDA speak it without moving the focus.
class LiveRegion {
  public:
    explicit LiveRegion(HWND parent);
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    HWND Handle() const { return Window; }
    // Says `words`; nothing for empty words.
    void Announce(std::string_view words);

  private:
    bool ComReady; // the property service is a COM object
    HWND Window = nullptr;
};

} // namespace tarvex::win32
