// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <string>

namespace tarvex {

void Game::FormCreate() {
    UsualMode = 1;
    Wins = 0;
    Losses = 0;
    Draws = 0;
    Activated = 0;
    ChosenColor = 2; // gray
    Host.SetCounterText(CounterField::Edit1, std::to_string(0));
    Host.SetCounterText(CounterField::Edit2, std::to_string(Losses));
    Host.SetCounterText(CounterField::Edit3, std::to_string(Draws));
}

// Every activation of the main window hides the information dialog; the first
// one starts the first game.
void Game::FormActivate() {
    Host.HideInfoDialog();
    if (Activated == 0) {
        NewGame();
        Activated = 1;
    }
}

void Game::NewCommand() {
    BoardColor = ChosenColor;
    NewGame();
    GameOver = 0;
}

void Game::ChooseColor(std::int32_t scheme) {
    BoardColor = scheme;
    ChosenColor = scheme;
    PaintBoard();
}

void Game::Help1Click() {
    InfoPage = 2;
    Host.ShowInfoDialog();
}

void Game::About1Click() {
    InfoPage = 1;
    Host.ShowInfoDialog();
}

} // namespace tarvex
