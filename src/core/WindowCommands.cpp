// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <string>

namespace tarvex {

void Game::WindowCreated() {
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
void Game::WindowActivated() {
    Host.HideInfoDialog();
    if (Activated == 0) {
        NewGame();
        Activated = 1;
    }
}

void Game::StartNewGame() {
    BoardColor = ChosenColor;
    NewGame();
    GameOver = 0;
}

void Game::ChooseColorScheme(std::int32_t scheme) {
    BoardColor = scheme;
    ChosenColor = scheme;
    PaintBoard();
}

void Game::ShowRules() {
    InfoPage = 2;
    Host.ShowInfoDialog();
}

void Game::ShowAbout() {
    InfoPage = 1;
    Host.ShowInfoDialog();
}

} // namespace tarvex
