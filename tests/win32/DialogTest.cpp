// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "WinText.h"
#include "layout/InfoDialogLayout.h"

#include <gtest/gtest.h>

namespace layout = tarvex::layout;
using tarvex::win32::WindowText;

namespace {

struct DialogTest : ::testing::Test {
    Windows W;

    bool DialogShown() const { return IsWindowVisible(W.Info()) != 0; }
    bool WaitShown(bool shown) const {
        return PumpUntil([&] { return DialogShown() == shown; });
    }
    std::string Text() const { return WindowText(W.Form2.Control("Memo1")); }
    LONG FontHeight() const {
        LOGFONTW font{};
        GetObjectW(
            reinterpret_cast<HGDIOBJ>(SendMessageW(W.Form2.Control("Memo1"), WM_GETFONT, 0, 0)),
            sizeof(font), &font);
        return font.lfHeight;
    }
    bool LabelsShown() const {
        int shown = 0;
        for (const char* name : {"Label1", "Label2", "Label3"})
            shown += IsWindowVisible(W.Form2.Control(name)) != 0 ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 3);
        return shown == 3;
    }
    static std::string PageText(const layout::InfoPage& page) {
        const std::vector<std::string> lines = tarvex::layout::InfoPageLines(page);
        std::string text(lines[0]);
        for (std::size_t i = 1; i < lines.size(); ++i)
            text += "\r\n" + lines[i];
        return text;
    }
};

} // namespace

// The dialog is on screen from its creation until the main window's first
// activation hides it.
TEST(DialogStartTest, DialogShowsAtCreationAndHidesWhenTheMainWindowShows) {
    MainWindow form1;
    InfoDialog form2(form1.TheGame(), form1.Handle());
    form1.SetInfoDialog(&form2);
    EXPECT_TRUE(IsWindowVisible(form2.Handle()));
    EXPECT_EQ(WindowText(form2.Control("Memo1")), "");
    EXPECT_TRUE(IsWindowVisible(form2.Control("Label1")));
    form1.Show();
    EXPECT_FALSE(IsWindowVisible(form2.Handle()));
}

// Each page replaces the whole text, with its font size and its labels; the
// Exit button and the close box only hide the dialog.
TEST_F(DialogTest, HelpAndAboutShowTheirPages) {
    struct Step {
        const char* Item;
        const layout::InfoPage& Page;
        LONG Height;
    };
    const Step steps[] = {{"About1", layout::AboutPage, -24},
                          {"Help1", layout::RulesPage, -13},
                          {"About1", layout::AboutPage, -24}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Item);
        W.Choose(step.Item);
        ASSERT_TRUE(WaitShown(true));
        EXPECT_EQ(Text(), PageText(step.Page));
        // The heights are those at 96 dots per inch; at another density the
        // page's size in points is that many pixels there.
        EXPECT_EQ(FontHeight(), W.Dpi() == 96 ? step.Height
                                              : -layout::PixelHeightOf(
                                                    {.Points = step.Page.FontPoints}, W.Dpi()));
        EXPECT_EQ(LabelsShown(), step.Page.LabelsVisible);
        if (&step == &steps[0])
            Windows::Click(W.Form2.Control("Button1"));
        else
            SendMessageW(W.Info(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(WaitShown(false));
    }
}

// Activating the main window hides the dialog and starts no new game; Help
// then shows the dialog again.
TEST_F(DialogTest, ActivatingTheMainWindowHidesTheDialog) {
    tarvex::Game& game = W.Form1.TheGame();
    W.Press({tarvex::PieceLeft(9) + 17, tarvex::PieceTop(8) + 17});
    W.Press({tarvex::BoardLeft + 270, tarvex::BoardTop + 190});
    ASSERT_TRUE(PumpUntil([&] { return !game.Timer1.Enabled; }));
    const auto moved = game.Image;

    W.Choose("Help1");
    ASSERT_TRUE(WaitShown(true));
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == W.Info(); }));
    SetActiveWindow(W.Main());
    EXPECT_TRUE(WaitShown(false));
    EXPECT_EQ(game.Image, moved);
    W.Choose("Help1");
    EXPECT_TRUE(WaitShown(true));
    EXPECT_EQ(Text(), PageText(layout::RulesPage));
}

// The dialog belongs to the main window: one taskbar button for both.
TEST_F(DialogTest, DialogIsOwnedByTheMainWindow) {
    EXPECT_EQ(GetWindow(W.Info(), GW_OWNER), W.Main());
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(W.Info(), GWL_EXSTYLE));
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
}

// The text leaves Tab, Enter and Escape to the dialog, which moves the focus,
// presses the focused button or closes itself with them; Escape's command
// closes the dialog like Exit. (The keys themselves are typed into
// tarvex.exe by the end-to-end test: here the window manager may take the
// focus back to the main window, which a player's own click would not.)
TEST_F(DialogTest, TextLeavesTheDialogKeysToTheDialog) {
    HWND memo = W.Form2.Control("Memo1");
    for (const int key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_DOWN}) {
        MSG typed{memo, WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {}};
        const auto code =
            SendMessageW(memo, WM_GETDLGCODE, typed.wParam, reinterpret_cast<LPARAM>(&typed));
        EXPECT_EQ(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS), 0) << key;
        EXPECT_NE(code & DLGC_WANTARROWS, 0) << "the arrows still scroll the text";
    }
    W.Choose("Help1");
    ASSERT_TRUE(WaitShown(true));
    SendMessageW(W.Info(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitShown(false));
}
