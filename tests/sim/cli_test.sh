#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver as a program: reads a FILE argument, exit statuses, one error
# line, --help, --version and --lang.
# usage: cli_test.sh SIM NAME VERSION (the program's, from project() in CMakeLists.txt)
set -eu
sim="$1"
version="tarvex-sim ($2) $3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf 'select 1\nclick 270 215\ntick\ndump\n' > "$dir/script"
"$sim" "$dir/script" > "$dir/out"
test "$(wc -l < "$dir/out")" -eq 1
grep -q '"Image14":{"Left":268,"Top":214,"Visible":1}' "$dir/out"

status=0
"$sim" "$dir/missing" > "$dir/out" 2> "$dir/err" || status=$?
test "$status" -eq 2
test "$(wc -l < "$dir/err")" -eq 1
grep -q '^tarvex-sim: ' "$dir/err"

status=0
printf 'dump\nfly 1\ndump\n' | "$sim" > "$dir/out" 2> "$dir/err" || status=$?
test "$status" -eq 2
test "$(wc -l < "$dir/out")" -eq 1
test "$(cat "$dir/err")" = "tarvex-sim: line 2: unknown command: fly 1"

"$sim" --help > "$dir/out"
grep -q '^Usage: tarvex-sim \[--lang CODE\] \[FILE\]$' "$dir/out"
grep -q -- '--version' "$dir/out"
test "$("$sim" -h)" = "$(cat "$dir/out")"
test "$("$sim" --version)" = "$version"
test "$("$sim" -v)" = "$version"

status=0
"$sim" --bogus > "$dir/out" 2> "$dir/err" || status=$?
test "$status" -eq 2
test ! -s "$dir/out"
test "$(cat "$dir/err")" = "tarvex-sim: unknown option '--bogus'; see 'tarvex-sim --help'"
echo ok

# The game's words in English unless --lang names a language it speaks:
# eleven presses that move nothing lose the game.
: > "$dir/script"
for i in 1 2 3 4 5 6 7 8 9 10 11; do printf 'click 400 40\ntick\n' >> "$dir/script"; done
test "$("$sim" "$dir/script")" = '{"Message":"You have lost"}'
test "$("$sim" --lang C "$dir/script")" = '{"Message":"You have lost"}'
test "$("$sim" --lang qps "$dir/script" | cut -c1-13)" = '{"Message":"['
status=0
"$sim" --lang xx "$dir/script" > "$dir/out" 2> "$dir/err" || status=$?
test "$status" -eq 2
test ! -s "$dir/out"
test "$(cat "$dir/err")" = "tarvex-sim: no words in language 'xx'; see 'tarvex-sim --help'"
