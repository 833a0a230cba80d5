// SPDX-License-Identifier: GPL-3.0-or-later
// What a player hears of each command, in the live region: each telling is a
// new line of it, so that the same words twice are heard twice.
//
// The player's move is held back until the computer's answer, ten
// milliseconds later, and both are said as one line: a screen reader says
// the live region's lines only when it is idle, and a result's box that
// took the focus in between would be said before them. When the answer ends
// the game, the box itself says them, before the result.
import { $, make } from './dom.js';

const KEPT_LINES = 3;
let held = [];

export function hold(words) {
  if (words) held.push(words);
}

// The words held back, taken: they are said elsewhere.
export function takeHeld() {
  const words = held.join(' ');
  held = [];
  return words;
}

export function announce(words) {
  hold(words);
  const line = takeHeld();
  if (!line) return;
  const announcer = $('#Announcer');
  make('p', { textContent: line }, announcer);
  while (announcer.childElementCount > KEPT_LINES) announcer.firstElementChild.remove();
}
