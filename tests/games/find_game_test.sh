#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# find_game finds a golden game again from the command in its header: the
# search is deterministic and plays the game's own code, so its events must
# come out as committed. usage: find_game_test.sh FIND_GAME GAMES_DIR GAME
set -eu
find_game=$1
cd "$2"
command=$(sed -n 's/^# Found by: find_game //p' "$3")
[ -n "$command" ] || { echo "no 'Found by' line in $3"; exit 1; }
# shellcheck disable=SC2086 # the command's words
"$find_game" $command 2> /dev/null | grep -v '^#' > "${TMPDIR:-/tmp}/find_game_test.$$"
if grep -v '^#' "$3" | diff - "${TMPDIR:-/tmp}/find_game_test.$$"; then
    rm -f "${TMPDIR:-/tmp}/find_game_test.$$"
else
    rm -f "${TMPDIR:-/tmp}/find_game_test.$$"
    echo "find_game $command no longer finds $3"
    exit 1
fi
