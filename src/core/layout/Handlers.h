// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Game.h"
#include "LayoutTypes.h"

#include <cstdint>

namespace tarvex::layout {

// Runs one handler of the main window in the game. For Image1MouseDown, x and
// y are the point in board pixels; for RedPieceMouseDown, x is the image
// number 14..25. CloseInfoDialog and None are the window's own business and
// do nothing here.
inline void RunHandler(Game& game, Handler handler, std::int32_t x = 0, std::int32_t y = 0) {
    switch (handler) {
    case Handler::FormCreate:
        game.FormCreate();
        break;
    case Handler::FormActivate:
        game.FormActivate();
        break;
    case Handler::Button1Click:
        game.Button1Click();
        break;
    case Handler::New1Click:
        game.New1Click();
        break;
    case Handler::Button2Click:
        game.Button2Click();
        break;
    case Handler::Exit2Click:
        game.Exit2Click();
        break;
    case Handler::Button3Click:
        game.Button3Click();
        break;
    case Handler::Yes1Click:
        game.Yes1Click();
        break;
    case Handler::Button4Click:
        game.Button4Click();
        break;
    case Handler::No1Click:
        game.No1Click();
        break;
    case Handler::Li1Click:
        game.Li1Click();
        break;
    case Handler::Light1Click:
        game.Light1Click();
        break;
    case Handler::Dark1Click:
        game.Dark1Click();
        break;
    case Handler::Help1Click:
        game.Help1Click();
        break;
    case Handler::About1Click:
        game.About1Click();
        break;
    case Handler::Image1MouseDown:
        game.Image1MouseDown(x, y);
        break;
    case Handler::RedPieceMouseDown:
        game.RedPieceMouseDown(x - 13);
        break;
    case Handler::Timer1Timer:
        game.Timer1Timer();
        break;
    case Handler::CloseInfoDialog:
    case Handler::None:
        break;
    }
}

} // namespace tarvex::layout
