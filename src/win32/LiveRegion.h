// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace tarvex::win32 {

// Where the window says what happened to a screen reader: a hidden static
// control that UI Automation knows as a polite live region, in the language
// its words are in. Each announcement becomes its text, and the change is
// reported, so that Narrator and NVDA speak it without moving the focus.
class LiveRegion {
  public:
    // Speaks the language in use (words::LanguageInUse).
    explicit LiveRegion(HWND parent);
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    HWND Handle() const { return Window; }
    // The language of its words as UI Automation's Culture property gives it
    // to a screen reader: Windows' locale of the language; 0, and no Culture
    // given, where the language's tag names no locale (the pseudo-language).
    LCID Culture() const { return Locale; }
    // Says `words`; nothing for empty words.
    void Announce(std::string_view words);

  private:
    bool ComReady; // the property service is a COM object
    LCID Locale = 0;
    HWND Window = nullptr;
};

} // namespace tarvex::win32
