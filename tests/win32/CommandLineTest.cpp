// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "CommandLine.h"
#include "WinText.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace win32 = tarvex::win32;

namespace {
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}
} // namespace

// /? shows the help in a box titled with the version; anything else given is
// named in an error box above the help; no argument starts the game.
TEST(CommandLineTest, AnswersWhatAsksForNoGame) {
    const std::string help(win32::HelpText);
    const struct {
        std::string Arguments;
        std::optional<int> Result;
        std::vector<std::string> Boxes;
    } cases[] = {
        {"", std::nullopt, {}},
        {"  \t", std::nullopt, {}},
        {"/?", 0, {help}},
        {" /? ", 0, {help}},
        {"/x", 2, {"Unknown option or argument: /x\n\n" + help}},
        {"/? game.txt", 2, {"Unknown option or argument: /? game.txt\n\n" + help}},
        {"--lang de", std::nullopt, {}},
        {" /lang pt_BR ", std::nullopt, {}},
        {"--lang", 2, {"Unknown option or argument: --lang\n\n" + help}},
        {"--lang de fr", 2, {"Unknown option or argument: --lang de fr\n\n" + help}},
        {"Grüße Жук", 2, {"Unknown option or argument: Grüße Жук\n\n" + help}},
        // A long argument is cut to 60 characters, not bytes, and an ellipsis.
        {"/x" + std::string(70, '7'),
         2,
         {"Unknown option or argument: /x" + std::string(58, '7') + "\u2026\n\n" + help}},
        {Repeated("Ж", 61),
         2,
         {"Unknown option or argument: " + Repeated("Ж", 60) + "\u2026\n\n" + help}},
        {Repeated("Ж", 60),
         2,
         {"Unknown option or argument: " + Repeated("Ж", 60) + "\n\n" + help}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        MessageBoxCloser closer;
        EXPECT_EQ(win32::AnswerCommandLine(c.Arguments), c.Result);
        EXPECT_EQ(closer.Texts, c.Boxes);
        for (const auto& title : closer.Titles)
            EXPECT_EQ(title, tarvex::layout::ApplicationTitle);
    }
    EXPECT_NE(
        help.find("Usage: tarvex.exe [/?] [--lang CODE]\nA race of knights on a 10 x 10 board"),
        std::string::npos);
}

namespace {
// tarvex.exe as wine names it: the build's path on the drive that holds /.
std::wstring ProgramPath() {
    std::wstring path = L"Z:" + win32::Widen(TARVEX_EXE_PATH);
    for (auto& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

struct BoxSeen {
    std::string Text;
    RECT Place{};
};

// Runs tarvex.exe with `arguments`, reads the message box it opens, closes
// it and returns what it showed; `result` is the program's result.
std::optional<BoxSeen> BoxOfProgram(const std::wstring& arguments, DWORD& result) {
    std::wstring line = L"\"" + ProgramPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return std::nullopt;
    struct Search {
        DWORD Process;
        HWND Box = nullptr;
    } search{process.dwProcessId};
    const DWORD start = GetTickCount();
    while (search.Box == nullptr && GetTickCount() - start < 20000) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s->Process && IsWindowVisible(window) &&
                    GetDlgItem(window, 0xFFFF) != nullptr) {
                    s->Box = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        Sleep(50);
    }
    std::optional<BoxSeen> seen;
    if (search.Box != nullptr) {
        seen = BoxSeen{win32::WindowText(GetDlgItem(search.Box, 0xFFFF)), {}};
        GetWindowRect(search.Box, &seen->Place);
        PostMessageW(search.Box, WM_COMMAND, IDOK, 0);
    }
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 9);
    GetExitCodeProcess(process.hProcess, &result);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seen;
}
} // namespace

// tarvex.exe reads its command line as Windows keeps it, in UTF-16: an
// argument in any script is named as it was given, and a long one fits the
// screen in a box that can be closed.
TEST(CommandLineTest, TheProgramNamesItsArgumentsAsGiven) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const struct {
        std::wstring Arguments;
        std::string Named;
    } cases[] = {
        {L"Grüße Жук", "Grüße Жук"},
        {std::wstring(5000, L'ü'), Repeated("ü", 60) + "\u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.size());
        DWORD result = 0;
        const auto box = BoxOfProgram(c.Arguments, result);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->Text.substr(0, box->Text.find('\n')),
                  "Unknown option or argument: " + c.Named);
        EXPECT_LE(box->Place.right - box->Place.left, screenWidth);
        EXPECT_EQ(result, 2u);
    }
}
