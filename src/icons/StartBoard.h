// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pictures.h"

namespace tarvex::icons {

// The board as the page first shows it, at the board's own size: a new
// game's window opened by the board control, its pieces and marks on the
// painted board, no focus frame unless the control shows one. The page
// shows it until its WebAssembly has drawn the same board.
pictures::Picture StartBoardPicture();

} // namespace tarvex::icons
