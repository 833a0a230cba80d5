// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinText.h"

namespace tarvex::win32 {

std::wstring Widen(std::string_view text) {
    // A length of zero makes the conversion call fail, so empty text returns first.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Without a buffer the call only measures; with the size given, no terminating null is
    // counted, so the two bytes of "é" give 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), length);
    return result;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

std::string WindowText(HWND window) {
    // GetWindowTextW counts the terminating null in its limit, hence one place more.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // The count leaves out the null, so this drops it and any unused places.
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

} // namespace tarvex::win32
