// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvex::win32 {

// The game's texts are UTF-8; Windows' wide functions take UTF-16.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The text of a window or control, as UTF-8.
std::string WindowText(HWND window);

} // namespace tarvex::win32
