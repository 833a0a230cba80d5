// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "words/Words.h"

#include "InfoDialog.h"
#include "WinText.h"
#include "layout/ControlCommands.h"
#include "layout/Counters.h"
#include "layout/MainWindowLayout.h"
#include "layout/MenuTree.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace layout = tarvex::layout;
namespace win32 = tarvex::win32;
namespace words = tarvex::words;
using layout::Command;

namespace {
constexpr DWORD MainStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
} // namespace

MainWindow::MainWindow() : GameData(*this) {
    // The menu bar and the client area fill the laid-out outer size less the
    // frame it was laid out with; the frame is Windows' own.
    Create(layout::MainWindow, layout::MainControls, MainStyle, 0, layout::MainContentWidth,
           layout::MainContentHeight, BuildMenu(), nullptr);
    // The live region stands first in the stacking order, where it names no
    // control after it.
    TheSpeaker = std::make_unique<win32::LiveRegion>(Window);
    SetWindowPos(TheSpeaker->Handle(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    // The board control runs each press, key and focus change, and the window
    // shows what it changed.
    BoardArea = std::make_unique<win32::BoardWindow>(
        Window, BoardControl, Dpi(),
        [this](const tarvex::board::BoardChanges& changes) { Show(changes); });
    // After the seven tab stops of the table, which stand in their order at
    // the bottom of the stacking order.
    SetWindowPos(BoardArea->Handle(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    for (const auto& row : layout::MainControls)
        if (row.Kind == layout::ControlKind::Button && layout::ChoosesMode(row.Runs))
            ModeButtons.emplace_back(std::make_unique<win32::ModeButton>(Control(row.Name)),
                                     row.Runs);
    Run({layout::MainWindow.OnCreate});
}

HMENU MainWindow::BuildMenu() const {
    HMENU bar = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    for (std::size_t i = 0; i < layout::MainMenu.size(); ++i) {
        const auto& item = layout::MainMenu[i];
        const bool holdsItems = layout::OpensSubmenu(layout::MainMenu, item);
        HMENU parent = item.Parent.empty() ? bar : menus.at(item.Parent);
        const std::wstring caption = win32::Widen(words::Tr(item.Caption));
        if (holdsItems) {
            HMENU menu = CreatePopupMenu();
            menus[item.Name] = menu;
            AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                        caption.c_str());
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(FirstMenuId) + i, caption.c_str());
        }
    }
    return bar;
}

void MainWindow::Show() {
    ShowWindow(Window, SW_SHOW);
    UpdateWindow(Window);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) // a menu item or a button's click
            RunMenuOrButton(LOWORD(wParam));
        return 0;
    // The timer fires once for each start: its tick spends it.
    case WM_TIMER:
        if (wParam == Timer1Id) {
            KillTimer(Window, Timer1Id);
            Run({Command::TimerTicked});
        }
        return 0;
    case WM_PAINT: { // the background only: the board control draws itself
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Window, &paint);
        FillRect(dc, &paint.rcPaint, Background.get());
        EndPaint(Window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the painting covers the whole client area
    // The first game starts when the window first appears, whether or not a
    // window manager activates it then.
    case WM_SHOWWINDOW:
        if (wParam != 0 && !FirstShown) {
            FirstShown = true;
            Run({layout::MainWindow.OnActivate});
        }
        break;
    // The activation handler runs when the window becomes active while
    // another window of this program was active (the information dialog, a
    // message box); returning from another program does not count.
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && FirstShown) {
            DWORD process = 0;
            const auto previous = reinterpret_cast<HWND>(lParam);
            if (previous != nullptr && GetWindowThreadProcessId(previous, &process) != 0 &&
                process == GetCurrentProcessId())
                Run({layout::MainWindow.OnActivate});
        }
        break;
    case WM_CLOSE:
        DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

void MainWindow::RunMenuOrButton(int id) {
    const int item = id - FirstMenuId;
    if (item >= 0 && item < static_cast<int>(layout::MainMenu.size())) {
        const auto& chosen = layout::MainMenu[static_cast<std::size_t>(item)];
        Run({chosen.Runs, chosen.Argument});
        return;
    }
    if (const layout::Control* row = Area ? Area->RowOf(id) : nullptr;
        row != nullptr && row->Kind == layout::ControlKind::Button)
        Run({row->Runs});
}

void MainWindow::Run(const layout::WindowEvent& event) {
    // The cells' words are worked out once a screen reader has asked for them.
    BoardControl.TrackCellWords(BoardArea && BoardArea->Questioned());
    Show(BoardControl.Run(event));
}

// Draws what changed, says the words, sets the mode buttons and mirrors the
// game's Timer1 as the board control says: started, one shot, when the game
// enables it, stopped when the game disables it.
void MainWindow::Show(const tarvex::board::BoardChanges& changes) {
    if (Window == nullptr)
        return;
    if (BoardArea)
        BoardArea->Show(changes);
    if (changes.ModeChanged)
        for (const auto& [button, command] : ModeButtons)
            button->SetOn(layout::ModeOn(GameData, command));
    if (TheSpeaker)
        TheSpeaker->Announce(changes.Words);
    switch (changes.Timer) {
    case tarvex::TimerChange::Start:
        SetTimer(Window, Timer1Id, static_cast<UINT>(GameData.Timer1.Interval), nullptr);
        break;
    case tarvex::TimerChange::Stop:
        KillTimer(Window, Timer1Id);
        break;
    case tarvex::TimerChange::None:
        break;
    }
}

const win32::ModeButton* MainWindow::ModeButtonOf(Command command) const {
    for (const auto& [button, chooses] : ModeButtons)
        if (chooses == command)
            return button.get();
    return nullptr;
}

void MainWindow::PaintClient(HDC dc) const {
    RECT client{};
    GetClientRect(Window, &client);
    FillRect(dc, &client, Background.get());
    RECT board{};
    GetWindowRect(BoardArea->Handle(), &board);
    MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&board), 2);
    BoardArea->Paint(dc, board.left, board.top);
}

void MainWindow::DpiChanged() {
    if (BoardArea)
        BoardArea->SetDpi(Dpi());
}

// The result comes with the computer's turn: its move is shown and said
// before the box shows the result.
void MainWindow::ShowMessage(std::string_view text) {
    Show(BoardControl.BeforeResult());
    MessageBoxW(Window, win32::Widen(text).c_str(), win32::Widen(layout::ApplicationTitle).c_str(),
                MB_OK);
}

void MainWindow::SetCounterText(tarvex::CounterField field, std::string_view text) {
    SetWindowTextW(Control(layout::CounterOf(field).Control), win32::Widen(text).c_str());
}

void MainWindow::ShowInfoDialog() {
    if (Dialog != nullptr)
        Dialog->Show();
}

void MainWindow::HideInfoDialog() {
    if (Dialog != nullptr)
        Dialog->Hide();
}

void MainWindow::CloseMainWindow() {
    if (Window != nullptr)
        PostMessageW(Window, WM_CLOSE, 0, 0);
}
