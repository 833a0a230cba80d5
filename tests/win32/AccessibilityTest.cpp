// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds of the main window, read as one does: through
// Active Accessibility (oleacc) from the windows' handles, and the events
// the window reports, heard by a hook in this process (wine carries few of
// them between processes).
#include "WindowTestSupport.h"

#include "WinText.h"
#include "board/BoardControl.h"
#include "board/Narrator.h"
#include "layout/MainWindowLayout.h"
#include "words/Words.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace board = tarvex::board;
using tarvex::Cell;

namespace {

constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

AccessiblePtr ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return AccessiblePtr(object);
}

VARIANT Child(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string NameOf(IAccessible* object, LONG child = CHILDID_SELF) {
    BSTR name = nullptr;
    if (object->get_accName(Child(child), &name) != S_OK || name == nullptr)
        return "(no name)";
    const std::string text = tarvex::win32::Narrow(name);
    SysFreeString(name);
    return text;
}

LONG Number(HRESULT result, const VARIANT& v) {
    return SUCCEEDED(result) && v.vt == VT_I4 ? v.lVal : -1;
}
LONG RoleOf(IAccessible* object, LONG child) {
    VARIANT role;
    VariantInit(&role);
    return Number(object->get_accRole(Child(child), &role), role);
}
LONG StateOf(IAccessible* object, LONG child) {
    VARIANT state;
    VariantInit(&state);
    return Number(object->get_accState(Child(child), &state), state);
}
LONG FocusOf(IAccessible* object) {
    VARIANT focus;
    VariantInit(&focus);
    return Number(object->get_accFocus(&focus), focus);
}

// An event as a screen reader hears it, with the text of its window then.
struct Heard {
    DWORD Event;
    HWND Window;
    LONG Child;
    std::string Text;
};

// Hears the focus, selection, state change and live region events of this
// process.
class EventListener {
  public:
    EventListener() {
        Current = this;
        Hook = SetWinEventHook(EVENT_OBJECT_FOCUS, LiveRegionChanged, GetModuleHandleW(nullptr),
                               &EventListener::Hear, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
    }
    ~EventListener() {
        if (Hook != nullptr)
            UnhookWinEvent(Hook);
        Current = nullptr;
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    bool Listening() const { return Hook != nullptr; }
    // The child ids of one event on one window's children, in the order
    // heard (Windows reports the focus on the window itself first).
    std::vector<LONG> Children(DWORD event, HWND window) const {
        std::vector<LONG> children;
        for (const Heard& h : Events)
            if (h.Event == event && h.Window == window && h.Child != CHILDID_SELF)
                children.push_back(h.Child);
        return children;
    }
    // How many times an event was heard on a window itself.
    std::size_t Count(DWORD event, HWND window) const {
        std::size_t count = 0;
        for (const Heard& h : Events)
            count += h.Event == event && h.Window == window && h.Child == CHILDID_SELF ? 1 : 0;
        return count;
    }
    // The words a live region was given, in the order said.
    std::vector<std::string> Said() const {
        std::vector<std::string> words;
        for (const Heard& h : Events)
            if (h.Event == LiveRegionChanged)
                words.push_back(h.Text);
        return words;
    }
    void Clear() { Events.clear(); }

    std::vector<Heard> Events;

  private:
    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                              DWORD, DWORD) {
        if (Current == nullptr || object != OBJID_CLIENT)
            return;
        if (event == EVENT_OBJECT_FOCUS || event == EVENT_OBJECT_SELECTION ||
            event == EVENT_OBJECT_STATECHANGE || event == LiveRegionChanged)
            Current->Events.push_back({event, window, child, tarvex::win32::WindowText(window)});
    }
    static inline EventListener* Current = nullptr;
    HWINEVENTHOOK Hook = nullptr;
};

// A COM apartment for the test's thread, before the windows are made.
struct Apartment {
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
};

struct AccessibilityTest : ::testing::Test {
    Apartment Com;
    Windows W;
    tarvex::Game& Game = W.Form1.TheGame();
    EventListener Listener;

    void SetUp() override { ASSERT_TRUE(Listener.Listening()); }
    static LONG ChildOf(Cell cell) { return tarvex::CellNumberOf(cell); }
};

} // namespace

// The board is a table of 100 cells, each a simple element named by what
// stands there and then where, reading row by row from the top-left cell.
TEST_F(AccessibilityTest, TheBoardIsATableOfOneHundredNamedCells) {
    auto table = ObjectOf(W.Board());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(RoleOf(table.get(), CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(NameOf(table.get()), "Board");
    BSTR help = nullptr;
    ASSERT_EQ(table->get_accDescription(Child(CHILDID_SELF), &help), S_OK);
    EXPECT_EQ(tarvex::win32::Narrow(help),
              "Arrow keys move over the squares; Space or Enter presses the square.");
    SysFreeString(help);
    LONG count = 0;
    ASSERT_EQ(table->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 100);

    std::vector<VARIANT> children(100);
    LONG got = 0;
    ASSERT_TRUE(SUCCEEDED(AccessibleChildren(table.get(), 0, 100, children.data(), &got)));
    ASSERT_EQ(got, 100);
    std::vector<std::string> names;
    for (LONG i = 0; i < got; ++i) {
        ASSERT_EQ(children[static_cast<std::size_t>(i)].vt, VT_I4) << "a simple element";
        const LONG id = children[static_cast<std::size_t>(i)].lVal;
        EXPECT_EQ(id, i + 1);
        EXPECT_EQ(RoleOf(table.get(), id), ROLE_SYSTEM_CELL);
        names.push_back(NameOf(table.get(), id));
    }
    const struct {
        Cell At;
        const char* Name;
    } cells[] = {
        {{2, 2}, "green knight, column 1, row 1"},
        {{4, 5}, "green knight, column 3, row 4"},
        {{5, 2}, "empty, column 4, row 1"},
        {{9, 8}, "red knight 1, column 8, row 7"},
        {{11, 11}, "red knight 12, column 10, row 10"},
        {{2, 11}, "empty, column 1, row 10"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(names[static_cast<std::size_t>(ChildOf(c.At) - 1)], c.Name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Cell cell{2 + static_cast<int>(i) % 10, 2 + static_cast<int>(i) / 10};
        EXPECT_EQ(names[i], board::CursorWords(Game, cell)) << i + 1;
    }
}

// Each cell's place on the screen is its square of the board, and a point in
// it finds it again: the squares run 40 layout pixels apart.
TEST_F(AccessibilityTest, EachCellStandsWhereItIsDrawn) {
    auto table = ObjectOf(W.Board());
    ASSERT_NE(table, nullptr);
    RECT boardOnScreen{};
    GetWindowRect(W.Board(), &boardOnScreen);
    for (const Cell cell : {Cell{2, 2}, Cell{3, 2}, Cell{9, 8}, Cell{11, 11}}) {
        SCOPED_TRACE(ChildOf(cell));
        LONG left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(table->accLocation(&left, &top, &width, &height, Child(ChildOf(cell))), S_OK);
        EXPECT_NEAR(left - boardOnScreen.left, Scaled(board::CellSquareLeft(cell), W.Dpi()), 1);
        EXPECT_NEAR(top - boardOnScreen.top, Scaled(board::CellSquareTop(cell), W.Dpi()), 1);
        EXPECT_NEAR(width, Scaled(board::CellSquareSize, W.Dpi()), 1);
        EXPECT_NEAR(height, Scaled(board::CellSquareSize, W.Dpi()), 1);
        VARIANT hit;
        VariantInit(&hit);
        ASSERT_EQ(table->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
        EXPECT_EQ(Number(S_OK, hit), ChildOf(cell));
    }
}

// The cursor's cell has the focus while the board has it: reported when the
// board takes the focus and at every step, said at a side of the board.
TEST_F(AccessibilityTest, TheCursorsCellHasTheFocus) {
    auto table = ObjectOf(W.Board());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(FocusOf(table.get()), -1) << "no focus while another control has it";
    ASSERT_TRUE(W.FocusBoard());
    const LONG start = ChildOf(board::CursorStart);
    EXPECT_EQ(FocusOf(table.get()), start);
    EXPECT_NE(StateOf(table.get(), start) & STATE_SYSTEM_FOCUSED, 0);
    Windows::Type({VK_LEFT, VK_UP});
    const LONG reached = ChildOf({8, 7});
    EXPECT_EQ(FocusOf(table.get()), reached);
    EXPECT_NE(StateOf(table.get(), reached) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(StateOf(table.get(), start) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(NameOf(table.get(), reached), "empty, column 7, row 6");
    EXPECT_EQ(Listener.Children(EVENT_OBJECT_FOCUS, W.Board()),
              (std::vector<LONG>{start, start - 1, reached}));

    Listener.Clear();
    Windows::Type({VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP});
    EXPECT_EQ(W.Form1.Board().Control().Cursor(), (Cell{8, 2}));
    EXPECT_EQ(Listener.Children(EVENT_OBJECT_FOCUS, W.Board()).size(), 5u);
    EXPECT_EQ(Listener.Said(), std::vector<std::string>{"Top edge of the board."});

    Windows::Type(VK_TAB);
    EXPECT_EQ(FocusOf(table.get()), -1);
    EXPECT_EQ(StateOf(table.get(), reached) & STATE_SYSTEM_FOCUSED, 0);
}

// A selection is reported on the knight's cell, and the live region says
// the selection, the move and the computer's answer, each once, in order; a
// screen reader reads the words from it.
TEST_F(AccessibilityTest, TheLiveRegionSaysEachTurn) {
    auto table = ObjectOf(W.Board());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(W.FocusBoard());
    const LONG start = ChildOf(board::CursorStart);
    EXPECT_EQ(StateOf(table.get(), start) & STATE_SYSTEM_SELECTED, 0);
    Windows::Type(VK_SPACE);
    EXPECT_EQ(Listener.Children(EVENT_OBJECT_SELECTION, W.Board()), std::vector<LONG>{start});
    EXPECT_NE(StateOf(table.get(), start) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(NameOf(table.get(), start), "red knight 1, selected, column 8, row 7");
    Windows::Type({VK_LEFT, VK_UP, VK_UP});
    Windows::Type(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !Game.Timer1.Enabled; }));
    const auto said = Listener.Said();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "Red knight 1 selected.");
    EXPECT_EQ(said[1], "Red knight 1 to column 7, row 5.");
    EXPECT_TRUE(said[2].starts_with("Green knight from column ")) << said[2];
    EXPECT_EQ(StateOf(table.get(), start) & STATE_SYSTEM_SELECTED, 0);

    HWND speaker = W.Form1.Speaker().Handle();
    for (const Heard& h : Listener.Events) {
        if (h.Event == LiveRegionChanged) {
            EXPECT_EQ(h.Window, speaker);
        }
    }
    auto region = ObjectOf(speaker);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(NameOf(region.get()), said[2]);
}

// The computer's move that led to a result is said before the result's box
// shows, and the result once the box is closed. Eleven presses in the
// board's margin, which move nothing, lose.
TEST_F(AccessibilityTest, TheAnswerIsSaidBeforeTheResultBox) {
    std::vector<std::string> saidWhenShown;
    MessageBoxCloser closer([&] { saidWhenShown = Listener.Said(); });
    const auto& boardRow = tarvex::layout::MainControls[0];
    for (int press = 0; press < 11; ++press) {
        W.Press({boardRow.Left + 5, boardRow.Top + 5});
        ASSERT_TRUE(PumpUntil([&] { return !Game.Timer1.Enabled; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return !closer.Texts.empty(); }));
    ASSERT_EQ(saidWhenShown.size(), 22u) << "each press and each answer";
    EXPECT_EQ(saidWhenShown[20], "No knight selected: your turn is spent.");
    EXPECT_TRUE(saidWhenShown[21].starts_with("Green knight from column ")) << saidWhenShown[21];
    const auto said = Listener.Said();
    ASSERT_EQ(said.size(), 23u);
    EXPECT_EQ(said[22], "You have lost.");
}

// The Obstacle and Usual buttons tell which mode is on as check boxes do,
// named by their captions; a change of mode is reported on both, a click on
// the mode that is on already changes nothing.
TEST_F(AccessibilityTest, TheModeButtonsSayWhichModeIsOn) {
    HWND obstacle = W.Form1.Control("Button3");
    HWND usual = W.Form1.Control("Button4");
    auto obstacleObject = ObjectOf(obstacle);
    auto usualObject = ObjectOf(usual);
    ASSERT_NE(obstacleObject, nullptr);
    ASSERT_NE(usualObject, nullptr);
    EXPECT_EQ(NameOf(obstacleObject.get()), "Obstacle");
    EXPECT_EQ(NameOf(usualObject.get()), "Usual");
    const auto checked = [](const AccessiblePtr& object) {
        return (StateOf(object.get(), CHILDID_SELF) & STATE_SYSTEM_CHECKED) != 0;
    };
    const struct {
        HWND Clicked;
        bool ObstacleOn;
        std::size_t Reports;
    } steps[] = {{nullptr, false, 0},
                 {obstacle, true, 1},
                 {obstacle, true, 0},
                 {usual, false, 1},
                 {usual, false, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Clicked == obstacle ? "Obstacle"
                     : step.Clicked == usual  ? "Usual"
                                              : "start");
        Listener.Clear();
        if (step.Clicked != nullptr)
            Windows::Click(step.Clicked);
        EXPECT_EQ(Game.UsualMode, step.ObstacleOn ? 0 : 1);
        for (const auto& object : {std::ref(obstacleObject), std::ref(usualObject)})
            EXPECT_EQ(RoleOf(object.get().get(), CHILDID_SELF), ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_EQ(checked(obstacleObject), step.ObstacleOn);
        EXPECT_EQ(checked(usualObject), !step.ObstacleOn);
        EXPECT_EQ(Listener.Count(EVENT_OBJECT_STATECHANGE, obstacle), step.Reports);
        EXPECT_EQ(Listener.Count(EVENT_OBJECT_STATECHANGE, usual), step.Reports);
    }
}

// Each counter is named after the caption over it.
TEST_F(AccessibilityTest, EachCounterIsNamedByItsCaption) {
    const struct {
        const char* Counter;
        const char* Name;
    } counters[] = {
        {"Edit1", "You have won"}, {"Edit2", "You have lost"}, {"Edit3", "It was a draw"}};
    for (const auto& c : counters) {
        auto field = ObjectOf(W.Form1.Control(c.Counter));
        ASSERT_NE(field, nullptr) << c.Counter;
        EXPECT_EQ(NameOf(field.get()), c.Name) << c.Counter;
        EXPECT_EQ(RoleOf(field.get(), CHILDID_SELF), ROLE_SYSTEM_TEXT) << c.Counter;
    }
}

// A screen reader may hold the board's object after the window is gone: it
// then answers that the board is gone, and reads nothing of a freed game.
TEST(AccessibilityAfterCloseTest, TheBoardsObjectSaysWhenTheBoardIsGone) {
    Apartment com;
    AccessiblePtr table;
    {
        Windows w;
        table = ObjectOf(w.Board());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(NameOf(table.get(), 1), "green knight, column 1, row 1");
    }
    LONG count = 0;
    EXPECT_EQ(table->get_accChildCount(&count), RPC_E_DISCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(table->get_accName(Child(1), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
}

namespace {
// A language the game speaks, and Windows' language of its locale: the
// primary language, and the country where the game's language names one.
struct SpokenLanguage {
    std::string_view Code;
    WORD Primary;
    WORD Country = SUBLANG_NEUTRAL; // any
};

class LiveRegionLanguageTest : public ::testing::TestWithParam<SpokenLanguage> {
  protected:
    void SetUp() override { ASSERT_TRUE(tarvex::words::UseLanguage(GetParam().Code)); }
    void TearDown() override { tarvex::words::UseLanguage(tarvex::words::English); }
    Apartment Com;
};
} // namespace

// The live region tells a screen reader the language of its words as UI
// Automation's Culture: the language the game speaks, whatever Windows'
// own; none for the pseudo-language, whose tag "qps" names no locale.
TEST_P(LiveRegionLanguageTest, TheLiveRegionNamesTheLanguageItSpeaks) {
    Windows w;
    const LANGID culture = LANGIDFROMLCID(w.Form1.Speaker().Culture());
    EXPECT_EQ(PRIMARYLANGID(culture), GetParam().Primary);
    if (GetParam().Country != SUBLANG_NEUTRAL) {
        EXPECT_EQ(SUBLANGID(culture), GetParam().Country);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LiveRegionLanguageTest,
    ::testing::Values(SpokenLanguage{"en", LANG_ENGLISH}, SpokenLanguage{"ru", LANG_RUSSIAN},
                      SpokenLanguage{"de", LANG_GERMAN}, SpokenLanguage{"fr", LANG_FRENCH},
                      SpokenLanguage{"es", LANG_SPANISH},
                      SpokenLanguage{"pt_BR", LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN},
                      SpokenLanguage{"qps", LANG_NEUTRAL}),
    [](const auto& language) { return std::string(language.param.Code); });
