// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/CaptionFit.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "words/Words.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace tarvex::layout {
namespace {

// A stand-in font: every character of the caption as shown the same width.
CaptionWidth CharactersOf(std::int32_t pixels) {
    return [pixels](const Control& row) {
        return static_cast<std::int32_t>(words::Tr(row.Caption).size()) * pixels;
    };
}

Rect PlaceOf(const Control& row) {
    return {row.Left, row.Top, row.Width, row.Height};
}

// Captions no wider than their controls change nothing: the windows as laid
// out, to the pixel.
TEST(CaptionFitTest, CaptionsThatFitLeaveTheWindowAsLaidOut) {
    for (const auto& [controls, width] :
         {std::pair{std::span<const Control>(MainControls), MainContentWidth},
          std::pair{std::span<const Control>(InfoControls), InfoDialog.ClientWidth}}) {
        const FittedWindow fitted = FitCaptions(controls, width, CharactersOf(5));
        EXPECT_TRUE(fitted.AsLaidOut);
        EXPECT_EQ(fitted.ClientWidth, width);
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(fitted.Places[i], PlaceOf(controls[i])) << controls[i].Name;
    }
}

// In the main window every caption stands in the column right of the
// board: a wide one widens its control to the right and the window with it,
// which keeps its right margin; nothing else moves.
TEST(CaptionFitTest, AWideCaptionWidensItsControlAndTheWindow) {
    const FittedWindow fitted = FitCaptions(MainControls, MainContentWidth, CharactersOf(10));
    EXPECT_FALSE(fitted.AsLaidOut);
    std::int32_t right = 0;
    for (std::size_t i = 0; i < MainControls.size(); ++i) {
        const Control& row = MainControls[i];
        const Rect& place = fitted.Places[i];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(place.Left, row.Left);
        EXPECT_EQ(place.Top, row.Top);
        EXPECT_EQ(place.Height, row.Height);
        if (ShowsCaption(row))
            EXPECT_EQ(place.Width, std::max(row.Width, WidthFor(row, CharactersOf(10)(row))));
        else
            EXPECT_EQ(place.Width, row.Width);
        if (!row.PlacedByGame && row.Kind != ControlKind::Timer)
            right = std::max(right, place.Left + place.Width);
    }
    // "You have lost", the widest at thirteen characters: 130 pixels from
    // 456, and the laid-out margin of 16 pixels beyond.
    EXPECT_EQ(right, 456 + 130);
    EXPECT_EQ(fitted.ClientWidth, right + 16);
}

// A caption grows over free room only: it stops at the next control on its
// rows and leaves the window as wide as it was.
TEST(CaptionFitTest, ACaptionStopsAtTheControlBesideIt) {
    // clang-format off
    const auto controls = std::to_array<Control>({
        {.Name = "Button1", .Kind = ControlKind::Button, .Left = 10, .Top = 10, .Width = 40, .Height = 20, .Caption = "Twelve chars"},
        {.Name = "Edit1", .Kind = ControlKind::Edit, .Left = 80, .Top = 15, .Width = 40, .Height = 20},
        {.Name = "Label1", .Kind = ControlKind::Label, .Left = 10, .Top = 40, .Width = 30, .Height = 13, .Caption = "Six ch"},
    });
    // clang-format on
    const FittedWindow fitted = FitCaptions(controls, 130, CharactersOf(10));
    EXPECT_EQ(fitted.Places[0], (Rect{10, 10, 70, 20}));
    EXPECT_EQ(fitted.Places[1], PlaceOf(controls[1]));
    EXPECT_EQ(fitted.Places[2], (Rect{10, 40, 60, 13}));
    EXPECT_EQ(fitted.ClientWidth, 130);
}

} // namespace
} // namespace tarvex::layout
