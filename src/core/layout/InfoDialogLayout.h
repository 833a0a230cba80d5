// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindowLayout.h"
#include "ProgramVersion.h"

#include <array>
#include <cstdint>
#include <string_view>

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
    {.Name = "Label1", .Kind = ControlKind::Label, .Left = 368, .Top = 72, .Width = 109, .Height = 13, .Caption = "A race of knights", .Bold = true},
    {.Name = "Label2", .Kind = ControlKind::Label, .Left = 376, .Top = 96, .Width = 91, .Height = 13, .Caption = "Red to green", .Bold = true},
    {.Name = "Label3", .Kind = ControlKind::Label, .Left = 376, .Top = 120, .Width = 97, .Height = 13, .Caption = "Green to red", .Bold = true},
    {.Name = "Button1", .Kind = ControlKind::Button, .Left = 384, .Top = 368, .Width = 75, .Height = 25, .Caption = "Exit", .Runs = Command::CloseInfoDialog, .TabOrder = 1},
});
// clang-format on

// A page of the dialog's text area: the font size, the lines in order and
// whether the three credit labels show beside it.
struct InfoPage {
    std::int32_t Number; // the value of InfoPage that selects it
    std::int32_t FontPoints;
    const std::string_view* Lines;
    std::size_t LineCount;
    bool LabelsVisible;
};

// Leading and trailing blanks are part of the lines.
inline constexpr auto AboutLines = std::to_array<std::string_view>({
    "           ",
    "   ",
    "   ",
    "              " TARVEX_PROGRAM_NAME,
    "           version " TARVEX_VERSION_TEXT,
});

inline constexpr auto RulesLines = std::to_array<std::string_view>({
    "RULES OF  THE GAME. ",
    "    ",
    "Your task - to move red figures on a place of green.",
    "You play by red figures the computer - green.",
    "The figures move on rules chess knight.",
    "The game has two modes usual and with obstacles.",
    "Mode with obstacles.",
    "After 30 courses there are crossed out fields.",
    "These fields prevent your movements.",
    "The modes are switched in the menu or buttons.",
    "Be accurate at movement of figures.",
    "The computer has small advantage.",
    "If you  move figure incorrectly  the computer",
    "will make the course. ",
    "If you move the figures faster than computer",
    "you have won, differently - you have lost or draw.",
    "If one of red figures remain on the initial place ",
    "among green - you have lost.",
});

inline constexpr InfoPage AboutPage{.Number = 1,
                                    .FontPoints = 18,
                                    .Lines = AboutLines.data(),
                                    .LineCount = AboutLines.size(),
                                    .LabelsVisible = false};

inline constexpr InfoPage RulesPage{.Number = 2,
                                    .FontPoints = 10,
                                    .Lines = RulesLines.data(),
                                    .LineCount = RulesLines.size(),
                                    .LabelsVisible = true};

inline constexpr auto InfoPages = std::to_array<const InfoPage*>({&AboutPage, &RulesPage});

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
        view.SetFirstLine(page->Lines[0]);
        for (std::size_t i = 1; i < page->LineCount; ++i)
            view.AppendLine(page->Lines[i]);
        view.SetLabelsVisible(page->LabelsVisible);
    }
}

} // namespace tarvex::layout
