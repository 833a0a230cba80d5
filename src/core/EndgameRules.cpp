#include "Game.h"

namespace tarvex {

// Placeholder until this rule set is written: it moves nothing.
void Game::StartManoeuvre() {}

} // namespace tarvex
