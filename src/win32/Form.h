// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "layout/LayoutTypes.h"

#include <windows.h>

#include <memory>
#include <span>

namespace tarvex::win32 {

// A top-level window built from a layout: its window class (named after the
// form's class), frame, caption, icon, background, size, centred place and
// controls. The derived form handles its own messages; this class gives the
// controls their colours, keeps them anchored and keeps the focus on the
// control that had it when the form is activated again.
class Form {
  public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    HWND Handle() const { return Window; }
    const ControlSet& Controls() const { return *Area; }
    HWND Control(std::string_view name) const { return Area->Find(name); }

    // The focus keys (Tab, arrows) of a message meant for a form. True when
    // the message was handled and must not be dispatched again.
    static bool HandleDialogKeys(MSG& message);

  protected:
    Form() = default;
    // Creates the window at `outerWidth` x `outerHeight`, centred on the
    // screen, with the menu bar `menu` (or none), and its controls.
    void Create(const layout::Window& window, std::span<const layout::Control> controls,
                DWORD style, DWORD exStyle, RECT outer, HMENU menu);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND Window = nullptr;
    std::unique_ptr<ControlSet> Area;
    BrushHandle Background;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND Focused = nullptr;
};

// The outer rectangle of a window whose frame `style` holds a client area
// (or, for a window with a menu bar, menu bar and client area) of this size.
RECT OuterRect(std::int32_t width, std::int32_t height, DWORD style, DWORD exStyle);

} // namespace tarvex::win32
