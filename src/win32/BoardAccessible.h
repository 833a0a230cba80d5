// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleObject.h"
#include "Cell.h"

#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <optional>

namespace tarvex::win32 {

class BoardWindow;

// What a screen reader finds of the board through Microsoft Active
// Accessibility: a table of the board's cells, each a simple element whose
// child id is its index among the cells plus one (row by row from the
// top-left cell), named by what stands there and then where ("red knight 7,
// column 8, row 7"). The
// cursor's cell has the focus while the board has it, the selected knight's
// cell is selected. What is the window's own (parent, keyboard shortcut,
// the board's own name and place) comes from Windows' standard object.
//
// The object is reference counted; the board holds one reference and
// disconnects it when the window goes, after which every call fails.
class BoardAccessible final : public AccessibleObject {
  public:
    explicit BoardAccessible(const BoardWindow& board);
    void Disconnect();

    // The child id of the cell of this index among the board's cells (the
    // board itself is CHILDID_SELF, 0), and the cell of a child id, or none.
    static LONG ChildOf(std::int32_t index) { return index + 1; }
    static std::optional<Cell> CellOfChild(LONG child);

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    ~BoardAccessible() override = default;
    // Whether `child` names the board (CHILDID_SELF) or one of its cells,
    // and which: S_OK, E_INVALIDARG for anything else, RPC_E_DISCONNECTED
    // once the board is gone.
    HRESULT Read(const VARIANT& child, std::optional<Cell>& cell) const;

    const BoardWindow* Board;
};

} // namespace tarvex::win32
