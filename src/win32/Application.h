// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FailurePolicy.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tarvex::win32 {

// An exception must not cross Windows' own code between the message loop and
// a window procedure, so each procedure catches it here: the first failure is
// remembered and the message loop ends with the result 1.
FailurePolicy& Failures();

template <class Body> LRESULT Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        Failures().RecordCurrentException();
        PostQuitMessage(1);
    }
    return 0;
}

// Runs the message loop until the program ends; returns the loop's result.
// Keys that move the focus between controls work in every form.
int RunMessageLoop();

// Runs start-up and the message loop in `body`. An exception that escapes it,
// or that ended the loop, is shown in an error box; the result is then 1,
// otherwise body's result.
int RunGuarded(const std::function<int()>& body);

} // namespace tarvex::win32
