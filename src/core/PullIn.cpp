#include "Game.h"

namespace tarvex {

// Placeholder until this rule set is written: it moves nothing.
void Game::PullIn() {}

// Placeholder until this rule set is written: it moves nothing.
void Game::PullIntoBlock() {}

// Placeholder until this rule set is written: it moves nothing.
void Game::PullToCell() {}

// Placeholder until this rule set is written: it moves nothing.
void Game::TryPullMove() {}

} // namespace tarvex
