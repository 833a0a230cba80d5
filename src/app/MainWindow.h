// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "GameHost.h"
#include "board/BoardControl.h"
#include "layout/Counters.h"
#include "layout/LayoutTypes.h"
#include "layout/WindowEvents.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;

namespace tarvex::app {
class Announcer;
class ModeButton;
class BoardWidget;
class ClientArea;
} // namespace tarvex::app

class InfoDialog;

// The main window: the board, the pieces, the buttons, the counters and the
// menu, laid out by the main window's table. It owns the game, passes every
// event to the game's handler and then shows the game's images and timer.
class MainWindow : public QMainWindow, public tarvex::GameHost {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);

    tarvex::Game& TheGame() { return GameData; }
    const tarvex::Game& TheGame() const { return GameData; }
    void SetInfoDialog(InfoDialog* dialog) { Dialog = dialog; }
    // Builds the information dialog right after the window's first paint
    // (or when Help or About needs it first), so that building it does not
    // delay the board a player waits for. Built after the first activation,
    // it is hidden at once, as that activation would have hidden it.
    void BuildInfoDialogLater(std::function<InfoDialog*()> build);
    tarvex::app::ClientArea* Client() const { return Area; }
    tarvex::app::BoardWidget* Board() const { return BoardArea; }
    tarvex::app::Announcer* Speaker() const { return TheAnnouncer; }

    // What the game asks of the window.
    void ShowMessage(std::string_view text) override;
    void SetCounterText(tarvex::CounterField field, std::string_view text) override;
    void ShowInfoDialog() override;
    void HideInfoDialog() override;
    void CloseMainWindow() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenu();
    void ConnectControls();
    // Runs one command of the window (a control's, the board control's, the
    // timer's, the window's own), then shows what it changed.
    void Run(const tarvex::layout::WindowEvent& event);
    // Carries out what a call of the board control changed: draws it, says
    // its words, sets the mode buttons and the timer.
    void Show(const tarvex::board::BoardChanges& changes);
    void BuildInfoDialog();

    tarvex::Game GameData;
    tarvex::app::ClientArea* Area = nullptr;
    tarvex::app::BoardWidget* BoardArea = nullptr;
    tarvex::app::Announcer* TheAnnouncer = nullptr;
    std::array<QLineEdit*, tarvex::layout::Counters.size()> Counters{};
    // The Obstacle and Usual buttons, each with the mode command it runs.
    std::vector<std::pair<tarvex::app::ModeButton*, tarvex::layout::Command>> ModeButtons;
    // Runs every command and keeps the cursor and what a player was told.
    tarvex::board::BoardControl Control{GameData};
    QTimer* Timer1 = nullptr;
    QPointer<InfoDialog> Dialog;
    std::function<InfoDialog*()> DialogBuilder;
    bool FirstShown = false;
    bool OwnWindowActive = false;  // a window of this application is active
    bool MainWindowActive = false; // and it is this one
};
