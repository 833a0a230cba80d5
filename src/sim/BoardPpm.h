// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <string>

namespace tarvex::sim {

// Writes the board as a binary PPM (P6, maxval 255). False when the file
// cannot be written.
bool WriteBoardPpm(const Canvas& board, const std::string& path);

} // namespace tarvex::sim
