// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleacc.h>
#include <windows.h>

namespace tarvex::win32 {

// What every Active Accessibility object of the program shares: it is
// reference counted (made with one reference, deleted by the last
// Release), a client reaches it through IAccessible (IDispatch is there
// because IAccessible derives from it, and answers nothing), and it holds
// Windows' standard object for its window (Standard), for what the window
// answers itself.
class AccessibleObject : public IAccessible {
  public:
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&References));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&References);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: none of it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr)
            *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

  protected:
    explicit AccessibleObject(HWND window) {
        CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                  reinterpret_cast<void**>(&Standard));
    }
    virtual ~AccessibleObject() {
        if (Standard != nullptr)
            Standard->Release();
    }

    IAccessible* Standard = nullptr;

  private:
    LONG References = 1;
};

} // namespace tarvex::win32
