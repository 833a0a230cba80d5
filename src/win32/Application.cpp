// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Form.h"
#include "WinText.h"
#include "layout/MainWindowLayout.h"

#include <stdexcept>

namespace tarvex::win32 {

namespace {
// Shared by the whole program: Guarded records into it through Failures, and RunGuarded clears it
// before running the body under it.
FailurePolicy Policy;

void ShowExceptionBox(const std::string& text) {
    MSG quit{}; // a quit still queued would close the box at once
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0) {
    }
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(layout::ApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
} // namespace

FailurePolicy& Failures() {
    return Policy;
}

int RunMessageLoop() {
    MSG message{};
    for (;;) {
        // The result has three cases: 0 for WM_QUIT, whose wParam is the code given to
        // PostQuitMessage (1 when Guarded caught an exception), -1 for an error, anything else for
        // a message.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            throw std::runtime_error("the message loop failed");
        // A message used up as a dialog key must not be dispatched as well.
        if (Form::HandleDialogKeys(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int RunGuarded(const std::function<int()>& body) {
    Policy.Clear();
    return Policy.Run(body, ShowExceptionBox);
}

} // namespace tarvex::win32
