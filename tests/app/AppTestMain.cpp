// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "Application.h"

#include <cstring>
#include <iostream>

// Runs one test class, named by the first argument, in the program's own
// application object (the start-up tests need its exception handling).
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tarvex-app-tests layout|play|dialog|startup|hidpi|accessibility|look"
                     "|look-dark-desktop|look-without-liberation|languages [Qt Test options]\n";
        return 2;
    }
    // Read before the next line overwrites it: the program name moves over the class name, so
    // "tests layout -v2" with argc 3 becomes "tests -v2" with argc 2, the form Qt Test reads its
    // options from.
    const char* which = argv[1];
    argv[1] = argv[0];
    --argc;
    ++argv;
    // Made after the shift, so it is not handed the class name, and alive until main returns, so
    // it outlasts the test run.
    tarvex::app::Application app(argc, argv);
    if (std::strcmp(which, "layout") == 0)
        return RunLayoutTest(argc, argv);
    if (std::strcmp(which, "play") == 0)
        return RunPlayTest(argc, argv);
    if (std::strcmp(which, "dialog") == 0)
        return RunDialogTest(argc, argv);
    if (std::strcmp(which, "startup") == 0)
        return RunStartupTest(argc, argv);
    if (std::strcmp(which, "hidpi") == 0)
        return RunHighDpiTest(argc, argv);
    if (std::strcmp(which, "accessibility") == 0)
        return RunAccessibilityTest(argc, argv);
    if (std::strcmp(which, "languages") == 0)
        return RunLanguagesTest(argc, argv);
    // The whole word must match, so "look" does not catch "look-dark-desktop"; the three look runs
    // differ only in the desktop they pass.
    if (std::strcmp(which, "look") == 0)
        return RunLookTest(argc, argv, LookDesktop::Any);
    if (std::strcmp(which, "look-dark-desktop") == 0)
        return RunLookTest(argc, argv, LookDesktop::DarkTheme);
    if (std::strcmp(which, "look-without-liberation") == 0)
        return RunLookTest(argc, argv, LookDesktop::WithoutLiberation);
    // An unknown name ends with 2, as a missing one does.
    std::cerr << "unknown test class " << which << "\n";
    return 2;
}
