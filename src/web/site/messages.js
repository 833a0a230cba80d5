// SPDX-License-Identifier: GPL-3.0-or-later
// The result's box: modal, centred on the main window as laid out, closed by
// its button, Enter, Space or Escape. The box says the player's last move
// and the computer's answer that led to the result (`lead`, unseen), then
// the result, so that a screen reader hears them in that order and the
// result once.
import { layout } from './core.js';
import { $ } from './dom.js';

// Resolves, once the box is closed, to the element that had the focus
// before it.
export async function showMessage(text, lead) {
  const modal = $('#Modal');
  const box = $('#MessageBox');
  modal.hidden = false;
  $('#MessageLead').textContent = lead;
  $('#MessageText').textContent = text;
  box.hidden = false;
  box.style.left = `${(layout.Main.OuterWidth - box.offsetWidth) / 2}px`;
  box.style.top = `${(layout.Main.OuterHeight - box.offsetHeight) / 2}px`;
  const ok = $('#MessageOk');
  const before = document.activeElement;
  ok.focus();
  await new Promise((resolve) => {
    const close = (e) => {
      if (e.type === 'keydown' && !['Enter', ' ', 'Escape'].includes(e.key)) return;
      e.preventDefault();
      ok.removeEventListener('click', close);
      box.removeEventListener('keydown', close);
      box.hidden = true;
      modal.hidden = true;
      resolve();
    };
    ok.addEventListener('click', close);
    box.addEventListener('keydown', close);
  });
  return before;
}
