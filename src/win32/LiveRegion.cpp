// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveRegion.h"

#include "WinText.h"

#include <oleacc.h>

#include <stdexcept>

namespace tarvex::win32 {

namespace {
// Not every set of Windows headers has these yet.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
constexpr LONG Polite = 1;                  // LiveSetting's Polite

// Marks `window` as a polite live region through the accessibility property
// service; a screen reader that cannot have it still gets the text changes.
void MarkPolite(HWND window) {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return;
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = Polite;
    services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          LiveSettingProperty, polite);
    services->Release();
}
} // namespace

LiveRegion::LiveRegion(HWND parent)
    : ComReady(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    Window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                             parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the live region");
    MarkPolite(Window);
}

LiveRegion::~LiveRegion() {
    if (Window != nullptr && IsWindow(Window))
        DestroyWindow(Window);
    if (ComReady)
        CoUninitialize();
}

void LiveRegion::Announce(std::string_view words) {
    if (words.empty() || Window == nullptr || !IsWindow(Window))
        return;
    SetWindowTextW(Window, Widen(words).c_str());
    NotifyWinEvent(LiveRegionChanged, Window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tarvex::win32
