// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CommandLine.h"
#include "InfoDialog.h"
#include "MainWindow.h"
#include "WinText.h"

#include <windows.h>

// Start-up: a command line that asks for no game answered in a message box
// (/? shows the help), then the main window (whose creation handler runs as
// it is built), the information dialog (visible from its creation), then the
// message loop, which begins by showing the main window, all in the
// player's language. The command line is
// read as Windows keeps it, in UTF-16, whatever the code page.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    const std::string given =
        arguments != nullptr ? tarvex::win32::Narrow(arguments) : std::string();
    if (const auto result = tarvex::win32::AnswerCommandLine(given))
        return *result;
    tarvex::win32::UsePlayersLanguage(tarvex::win32::LanguageAsked(given));
    return tarvex::win32::RunGuarded([] {
        MainWindow form1;
        InfoDialog form2(form1.TheGame(), form1.Handle());
        form1.SetInfoDialog(&form2);
        form1.Show();
        return tarvex::win32::RunMessageLoop();
    });
}
