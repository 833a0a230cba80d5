// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "Application.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace win32 = tarvex::win32;

namespace {
// A handler of a window event that fails, as a window procedure runs it.
void CALLBACK FailingHandler(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    win32::Guarded([]() -> LRESULT { throw std::runtime_error("handler failed"); });
}
} // namespace

// An exception that escapes start-up or the message loop is shown in an
// error box with the program's title, and the program's result is not 0.
TEST(StartupTest, ExceptionsEndTheProgramWithAnErrorBox) {
    const struct {
        const char* Case;
        std::function<int()> Body;
        int Result;
        std::vector<std::string> Boxes;
    } cases[] = {
        {"normal end", [] { return 0; }, 0, {}},
        {"start-up",
         []() -> int { throw std::runtime_error("start-up failed"); },
         1,
         {"start-up failed"}},
        {"message loop",
         [] {
             SetTimer(nullptr, 0, 0, &FailingHandler);
             return win32::RunMessageLoop();
         },
         1,
         {"handler failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        MessageBoxCloser closer;
        EXPECT_EQ(win32::RunGuarded(c.Body), c.Result);
        EXPECT_EQ(closer.Texts, c.Boxes);
        for (const auto& title : closer.Titles)
            EXPECT_EQ(title, tarvex::layout::ApplicationTitle);
    }
}

// Exit closes the main window, which ends the message loop with 0 even while
// the information dialog is open.
TEST(StartupTest, ExitEndsTheProgramWhileTheDialogIsOpen) {
    Windows w;
    w.Choose("Help1");
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(w.Info()) != 0; }));
    Windows::Click(w.Form1.Control("Button2"));
    // Ends a loop that would otherwise go on.
    const UINT_PTR guard =
        SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(2); });
    EXPECT_EQ(win32::RunMessageLoop(), 0);
    KillTimer(nullptr, guard);
    EXPECT_EQ(w.Form1.Handle(), nullptr) << "the main window is gone";
}
