// SPDX-License-Identifier: GPL-3.0-or-later
// What a player hears of each command, in the live region: each telling is a
// new line of it, so that the same words twice are heard twice.
import { $, make } from './dom.js';

const KEPT_LINES = 3;

export function announce(words) {
  if (!words) return;
  const announcer = $('#Announcer');
  make('p', { textContent: words }, announcer);
  while (announcer.childElementCount > KEPT_LINES) announcer.firstElementChild.remove();
}
