// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "layout/LayoutTypes.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

namespace tarvex::win32 {

// A top-level window built from a layout: its window class (named after the
// form's class), frame, caption, icon, background, size, centred place and
// controls, all scaled for the dots per inch of its monitor, and scaled anew
// when it moves to a monitor of another density. Where a caption in the
// player's language needs more room than the layout gives it, its control
// and the window grow to hold it. The derived form handles its own
// messages; this class gives the controls their colours, keeps them
// anchored, keeps the focus on the control that had it when the form is
// activated again, and answers the dialog keys: Enter presses the focused
// button, Escape cancels the form (Cancel).
class Form {
  public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    HWND Handle() const { return Window; }
    const ControlSet& Controls() const { return *Area; }
    HWND Control(std::string_view name) const { return Area->Find(name); }
    // The dots per inch the form is laid out for.
    std::int32_t Dpi() const { return DotsPerInch; }

    // The focus keys (Tab, arrows) and the dialog keys (Enter, Escape) of a
    // message meant for a form. True when the message was handled and must
    // not be dispatched again.
    static bool HandleDialogKeys(MSG& message);

  protected:
    Form() = default;
    // Creates the window, owned by `owner` (or by none), with the menu bar
    // `menu` (or none), and its controls. The frame `style` holds a client
    // area (with the menu bar, if any) of contentWidth x contentHeight layout
    // pixels, or wider where the captions need it; the window is centred on
    // the screen when the layout says so.
    void Create(const layout::Window& window, std::span<const layout::Control> controls,
                DWORD style, DWORD exStyle, std::int32_t contentWidth, std::int32_t contentHeight,
                HMENU menu, HWND owner);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The next activation puts the focus on the first control in the keyboard
    // order rather than on the control that had it last.
    void ForgetFocus() { Focused = nullptr; }
    // Escape, or a command to cancel: nothing unless the form says otherwise.
    virtual void Cancel() {}
    // The form now draws at Dpi(): its controls already stand at their new
    // places; a form that draws pictures of its own scales them here.
    virtual void DpiChanged() {}

    HWND Window = nullptr;
    std::unique_ptr<ControlSet> Area;
    BrushHandle Background;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The outer size of the window laid out at `dpi`.
    SIZE OuterSize(std::int32_t dpi) const;
    // Lays the window out anew at `dpi`, with its captions fitted, at
    // `left`, `top`.
    void ScaleTo(std::int32_t dpi, std::int32_t left, std::int32_t top);
    void SetIcons();
    void PressFocusedButton();

    HWND Focused = nullptr;
    std::int32_t DotsPerInch = 96;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    std::int32_t LaidOutWidth = 0; // as the layout gives it
    std::int32_t ContentWidth = 0; // as the captions need it
    std::int32_t ContentHeight = 0;
    IconHandle BigIcon;
    IconHandle SmallIcon;
};

// The outer rectangle of a window whose frame `style` holds a client area
// (or, for a window with a menu bar, menu bar and client area) of this size
// in device pixels at `dpi`.
RECT OuterRect(std::int32_t width, std::int32_t height, DWORD style, DWORD exStyle,
               std::int32_t dpi);

} // namespace tarvex::win32
