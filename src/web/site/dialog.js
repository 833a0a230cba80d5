// SPDX-License-Identifier: GPL-3.0-or-later
// The information dialog: built from its table, centred on the main window
// as laid out, filled with the page the core builds each time it shows, and
// kept to its own tab stops while it shows.
import { infoPage, layout, picture } from './core.js';
import { $ } from './dom.js';
import { activateMain, buildClient, leaveMain } from './windows.js';

let form2;
let controls2;
let returnFocus;

const stops = () => layout.Info.Controls.filter((c) => c.Tab >= 0).sort((a, b) => a.Tab - b.Tab)
  .map((c) => controls2[c.Name]);

// `focusAfter` is the control that takes the focus when the dialog closes.
export function buildDialog(focusAfter) {
  returnFocus = focusAfter;
  form2 = $('#Form2');
  controls2 = buildClient(layout.Info, form2, false);
  const main = layout.Main;
  const info = layout.Info;
  $('.client', form2).style.height = `${info.Height}px`;
  // The dialog's client size in its frame and under its caption, centred on
  // the main window as laid out.
  const frame = 2 * main.FrameBorder;
  form2.style.width = `${info.Width + frame}px`;
  form2.style.left = `${(main.OuterWidth - info.Width - frame) / 2}px`;
  form2.style.top = `${(main.OuterHeight - info.Height - frame - main.CaptionHeight) / 2}px`;
  for (const c of info.Controls) if (c.Logo) controls2[c.Name].getContext('2d').putImageData(picture(layout.Pictures.Logo), 0, 0);
  controls2.Memo1.setAttribute('aria-labelledby', 'Form2-Caption');

  for (const c of info.Controls.filter((e) => e.Closes)) controls2[c.Name].addEventListener('click', closeInfo);
  $('.close', form2).addEventListener('click', closeInfo);
  form2.addEventListener('pointerdown', leaveMain);
  // By keyboard: Tab stays among its stops, Escape closes it.
  form2.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      closeInfo();
    } else if (e.key === 'Tab') {
      const list = stops();
      const at = list.indexOf(document.activeElement);
      e.preventDefault();
      list[(at + (e.shiftKey ? list.length - 1 : 1)) % list.length].focus();
    }
  });
}

export function showInfo() {
  form2.hidden = false;
  leaveMain();
  const page = infoPage();
  const memo = controls2.Memo1;
  // The text at the pixel size the desktop windows draw its points at.
  if (page.Pixels > 0) {
    memo.style.fontSize = `${page.Pixels}px`;
    memo.style.setProperty('--px', memo.style.fontSize);
  }
  memo.value = page.Text;
  memo.setSelectionRange(0, 0);
  memo.scrollTop = 0;
  for (const c of layout.Info.Controls.filter((e) => e.Kind === 'Label')) controls2[c.Name].hidden = !page.Labels;
  stops()[0].focus({ preventScroll: true });
}

export function hideInfo() {
  form2.hidden = true;
}

function closeInfo() {
  if (form2.hidden) return;
  form2.hidden = true;
  leaveMain();
  activateMain();
  returnFocus.focus();
}
