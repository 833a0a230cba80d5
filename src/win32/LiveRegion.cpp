// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveRegion.h"

#include "WinText.h"
#include "words/Words.h"

#include <oleacc.h>

#include <stdexcept>

namespace tarvex::win32 {

namespace {
// Not every set of Windows headers has these yet.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr GUID CultureProperty = {
    0xe2d74f27, 0x3d79, 0x4dc2, {0xb8, 0x8b, 0x30, 0x44, 0x96, 0x3a, 0x8a, 0xfb}};
constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
constexpr LONG Polite = 1;                  // LiveSetting's Polite

// Gives `window` a UI Automation property that takes a number, through the
// accessibility property service; a screen reader that cannot have it still
// gets the text changes.
void Annotate(HWND window, const GUID& property, LONG number) {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = number;
    services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, value);
    services->Release();
}
} // namespace

// The Culture is Windows' locale of the language's tag: "pt-BR" its own, a
// bare language such as "de" that of its main country (de-DE).
LiveRegion::LiveRegion(HWND parent)
    : ComReady(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))),
      Locale(LocaleNameToLCID(Widen(words::LanguageTag()).c_str(), 0)) {
    Window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                             parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (Window == nullptr)
        throw std::runtime_error("cannot create the live region");
    Annotate(Window, LiveSettingProperty, Polite);
    if (Locale != 0)
        Annotate(Window, CultureProperty, static_cast<LONG>(Locale));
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
