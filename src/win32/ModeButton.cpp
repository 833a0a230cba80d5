// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButton.h"

#include "AccessibleObject.h"

#include <commctrl.h>
#include <oleacc.h>

namespace tarvex::win32 {

namespace {
// Presents a push button to screen readers as a check button that is checked while its mode is on.
// ModeButton subclasses an existing button and answers WM_GETOBJECT with a ModeButtonAccessible,
// which reads ModeOn through a pointer and leaves the rest to the standard object. SetOn changes
// ModeOn and reports the change, so that a client can ask for the state again. A client may keep
// the accessible object longer than the button lives, so Forget cuts that pointer before it gives
// up the button's reference.
constexpr UINT_PTR SubclassId = 1;
} // namespace

// Windows' standard object for the button, but for the role and the checked
// state. The button holds one reference and disconnects it when it goes,
// after which every call fails.
class ModeButtonAccessible final : public AccessibleObject {
  public:
    // Keeps the address of the flag, not its value, so a later SetOn shows in get_accState without
    // a call here. The flag must stay alive until Disconnect.
    ModeButtonAccessible(HWND button, const bool& on) : AccessibleObject(button), On(&on) {}
    void Disconnect() { On = nullptr; }

    // IAccessible: the role and the state are the mode's; the rest is the
    // standard object's.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (const HRESULT gone = Gone(); gone != S_OK)
            return gone;
        // Only the button itself gets the new role; other child ids go to the standard object.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return Standard->get_accRole(child, role);
        // An out parameter may arrive uninitialised, so it is initialised rather than cleared,
        // which could free garbage.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (const HRESULT gone = Gone(); gone != S_OK)
            return gone;
        // The standard state comes first, so that bits such as focused or unavailable are kept.
        const HRESULT read = Standard->get_accState(child, state);
        if (read != S_OK || state->vt != VT_I4 || child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return read;
        // Pressed goes too, so a button held down does not read as a mode that is on. With the
        // mode on, 0x100008 (focusable, pressed) becomes 0x100000 and then 0x100010 (focusable,
        // checked).
        state->lVal &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED);
        if (*On)
            state->lVal |= STATE_SYSTEM_CHECKED;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Forward(&IAccessible::get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return Forward(&IAccessible::get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return Forward(&IAccessible::get_accChild, child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Forward(&IAccessible::get_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Forward(&IAccessible::get_accValue, child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Forward(&IAccessible::get_accDescription, child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Forward(&IAccessible::get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        // Forward passes arguments in the order given, and here the child stands in the middle, as
        // IAccessible has it.
        return Forward(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Forward(&IAccessible::get_accKeyboardShortcut, child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return Forward(&IAccessible::get_accFocus, child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return Forward(&IAccessible::get_accSelection, children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Forward(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return Forward(&IAccessible::accSelect, flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return Forward(&IAccessible::accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return Forward(&IAccessible::accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return Forward(&IAccessible::accHitTest, left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // This leaves the flag alone; the checked state changes only through SetOn.
        return Forward(&IAccessible::accDoDefaultAction, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Forward(&IAccessible::put_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Forward(&IAccessible::put_accValue, child, value);
    }

  private:
    // Private, so that outside code lets the object go through Release and cannot delete it while
    // a client holds a reference.
    ~ModeButtonAccessible() override = default;
    // Each method asks this before it touches On or Standard, as either may be null.
    HRESULT Gone() const {
        return On == nullptr ? RPC_E_DISCONNECTED : Standard == nullptr ? E_FAIL : S_OK;
    }
    // The method pointer fixes the parameter types and the arguments are deduced apart from them,
    // so an argument need only convert to its parameter.
    template <typename... Parameters, typename... Arguments>
    HRESULT Forward(HRESULT (STDMETHODCALLTYPE IAccessible::*call)(Parameters...),
                    Arguments... arguments) {
        if (const HRESULT gone = Gone(); gone != S_OK)
            return gone;
        return (Standard->*call)(arguments...);
    }

    // Not owned; null once disconnected.
    const bool* On;
};

ModeButton::ModeButton(HWND button) : Button(button) {
    // The subclass keeps this address, so the ModeButton must not move while it is attached;
    // MainWindow holds each one by unique_ptr.
    SetWindowSubclass(Button, &ModeButton::Subclass, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ModeButton::~ModeButton() {
    // Null once WM_NCDESTROY has already removed the subclass.
    if (Button != nullptr)
        RemoveWindowSubclass(Button, &ModeButton::Subclass, SubclassId);
    Forget();
}

void ModeButton::SetOn(bool on) {
    if (on == ModeOn)
        return;
    // Set before the event, so that a client that asks in response reads the new state.
    ModeOn = on;
    if (Button != nullptr)
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Button, OBJID_CLIENT, CHILDID_SELF);
}

void ModeButton::Forget() {
    if (Accessible == nullptr)
        return;
    // Disconnect comes before Release, which may destroy the object. Clearing the pointer
    // afterwards makes a second Forget harmless.
    Accessible->Disconnect();
    Accessible->Release();
    Accessible = nullptr;
}

LRESULT CALLBACK ModeButton::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto* button = reinterpret_cast<ModeButton*>(self);
    switch (message) {
    case WM_GETOBJECT:
        // Only the low 32 bits are compared: OBJID_CLIENT is negative (0xFFFFFFFC), and lParam may
        // or may not carry its sign into the upper half on 64-bit Windows.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            // Made at the first request and kept for later ones.
            if (button->Accessible == nullptr)
                button->Accessible = new ModeButtonAccessible(window, button->ModeOn);
            // The button keeps its own reference here; Forget releases it.
            return LresultFromObject(IID_IAccessible, wParam, button->Accessible);
        }
        break;
    case WM_NCDESTROY:
        // The last message the window gets: the subclass has to go now, and the null Button keeps
        // SetOn and the destructor from using a dead handle.
        RemoveWindowSubclass(window, &ModeButton::Subclass, SubclassId);
        button->Forget();
        button->Button = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace tarvex::win32
