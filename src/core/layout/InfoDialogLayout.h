// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../words/Words.h"
#include "MainWindowLayout.h"
#include "ProgramVersion.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::layout {

inline constexpr Window InfoDialog{
    .Name = "Form2",
    .ClassName = "TForm2",
    .Caption = ProgramTitle,
    .ClientWidth = 496,
    .ClientHeight = 405,
    .Frame = FrameKind::FixedDialog,
    .SystemMenu = true, // the close box only
    .MinimizeBox = false,
    .MaximizeBox = false,
    .Background = clSilver,
    .WindowFont = WindowFont,
    .Centred = true,
    .VisibleAtCreation = true,
};

// clang-format off
inline constexpr auto InfoControls = std::to_array<Control>({
    {.Name = "Memo1", .Kind = ControlKind::Memo, .Left = 8, .Top = 8, .Width = 353, .Height = 393, .Background = clWhite, .TabOrder = 0, .ReadOnly = true, .Border = false, .VerticalScrollBar = true},
    {.Name = "Image1", .Kind = ControlKind::Image, .Left = 376, .Top = 8, .Width = 105, .Height = 57, .Picture = PictureKind::Logo},
    {.Name = "Label1", .Kind = ControlKind::Label, .Left = 368, .Top = 72, .Width = 109, .Height = 13, .Caption = N_("A race of knights"), .Bold = true},
    {.Name = "Label2", .Kind = ControlKind::Label, .Left = 376, .Top = 96, .Width = 91, .Height = 13, .Caption = N_("Red to green"), .Bold = true},
    {.Name = "Label3", .Kind = ControlKind::Label, .Left = 376, .Top = 120, .Width = 97, .Height = 13, .Caption = N_("Green to red"), .Bold = true},
    {.Name = "Button1", .Kind = ControlKind::Button, .Left = 384, .Top = 368, .Width = 75, .Height = 25, .Caption = NC_("closes the window", "Exit"), .Runs = Command::CloseInfoDialog, .TabOrder = 1},
});
// clang-format on

// A page of the dialog's text area: the font size, its text (lines joined
// by a line break; leading and trailing blanks are part of the lines), and
// whether the three credit labels show beside it.
struct InfoPage {
    std::int32_t Number; // the value of InfoPage that selects it
    std::int32_t FontPoints;
    std::string_view Text;
    bool LabelsVisible;
};

// The About page: the program's name and version, set off by blank lines;
// only the word before the version is the language's.
inline constexpr std::string_view AboutText = "           \n"
                                              "   \n"
                                              "   \n"
                                              "              " TARVEX_PROGRAM_NAME "\n"
                                              "           %1$s";
// TRANSLATORS: on the About page, under the program's name.
inline constexpr std::string_view AboutVersion = N_("version %1$s");

inline constexpr std::string_view RulesText =
    N_("RULES OF  THE GAME. \n"
       "    \n"
       "Your task - to move red figures on a place of green.\n"
       "You play by red figures the computer - green.\n"
       "The figures move on rules chess knight.\n"
       "The game has two modes usual and with obstacles.\n"
       "Mode with obstacles.\n"
       "After 30 courses there are crossed out fields.\n"
       "These fields prevent your movements.\n"
       "The modes are switched in the menu or buttons.\n"
       "Be accurate at movement of figures.\n"
       "The computer has small advantage.\n"
       "If you  move figure incorrectly  the computer\n"
       "will make the course. \n"
       "If you move the figures faster than computer\n"
       "you have won, differently - you have lost or draw.\n"
       "If one of red figures remain on the initial place \n"
       "among green - you have lost.");

inline constexpr InfoPage AboutPage{
    .Number = 1, .FontPoints = 18, .Text = AboutText, .LabelsVisible = false};

inline constexpr InfoPage RulesPage{
    .Number = 2, .FontPoints = 10, .Text = RulesText, .LabelsVisible = true};

inline constexpr auto InfoPages = std::to_array<const InfoPage*>({&AboutPage, &RulesPage});

// A page's lines in the language in use, in order.
inline std::vector<std::string> InfoPageLines(const InfoPage& page) {
    const std::string text =
        page.Number == AboutPage.Number
            ? words::Format(page.Text, {words::Format(AboutVersion, {ProgramVersion})})
            : std::string(words::Tr(page.Text));
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// What the dialog does to its text area and labels when it builds a page.
class InfoPageView {
  public:
    virtual ~InfoPageView() = default;
    virtual void ClearText() = 0;
    virtual void SetTextFontPoints(std::int32_t points) = 0;
    virtual void SetFirstLine(std::string_view line) = 0;
    virtual void AppendLine(std::string_view line) = 0;
    virtual void SetLabelsVisible(bool visible) = 0;
};

// Runs each time the dialog becomes the active window: empties the text area,
// then builds the page that `infoPage` selects (1 About, 2 Rules; any other
// value leaves the area empty). A page sets the font size, puts its first line
// into the emptied area, appends the others one by one and finally shows or
// hides the labels.
inline void OnInfoDialogActivate(std::int32_t infoPage, InfoPageView& view) {
    view.ClearText();
    for (const InfoPage* page : InfoPages) {
        if (page->Number != infoPage)
            continue;
        view.SetTextFontPoints(page->FontPoints);
        const std::vector<std::string> lines = InfoPageLines(*page);
        view.SetFirstLine(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i)
            view.AppendLine(lines[i]);
        view.SetLabelsVisible(page->LabelsVisible);
    }
}

} // namespace tarvex::layout
