// SPDX-License-Identifier: GPL-3.0-or-later
// Building a window from its table, and which window is active.
import { calls, layout } from './core.js';
import { $, css, fontOf, make } from './dom.js';
import { buildBoard, focusBoard, isBoard } from './board.js';
import { closeMenus } from './menu.js';
import { act, isBusy } from './requests.js';

// Each window fitted to its captions in the player's language: every
// caption measured in its control's font, as the page shows it, and the core
// places the controls and widens the window where one needs more room. The
// layout then holds the places and sizes the windows are built at; in
// English those they were laid out with.
export function fitCaptions() {
  const context = document.createElement('canvas').getContext('2d');
  for (const win of [layout.Main, layout.Info]) {
    const measured = win.Controls.filter((c) => c.Caption).map((c) => {
      context.font = fontOf(c.Font);
      return `${c.Name} ${Math.ceil(context.measureText(c.Caption).width)}`;
    });
    const fitted = calls.fitCaptions([win.Name, ...measured].join('\n'));
    for (const c of win.Controls) [c.Left, c.Top, c.Width, c.Height] = fitted.Places[c.Name];
    if (win.OuterWidth) win.OuterWidth += fitted.ClientWidth - win.Width;
    win.Width = fitted.ClientWidth;
    win.AsLaidOut = fitted.AsLaidOut;
  }
}

// Tab stops come first in their order, then the board (the last stop, for
// keyboard play), then the controls that take no focus. Builds the controls
// `which` takes and not yet in `controls`, and puts them all in that order.
export function buildClient(win, root, buttonsFirst, which = () => true, controls = {}) {
  const client = $('.client', root);
  client.style.width = `${win.Width}px`;
  client.style.font = fontOf(win.Font);
  client.style.background = css(win.Background);
  root.style.background = css(win.Background);
  const rank = (c) => (c.Tab >= 0 ? c.Tab : c.Board ? win.Controls.length : 2 * win.Controls.length);
  const ordered = [...win.Controls].sort((a, b) => rank(a) - rank(b));
  for (const c of ordered) {
    if (controls[c.Name]) {
      client.appendChild(controls[c.Name]);
      continue;
    }
    if (!which(c)) continue;
    const element = buildControl(c);
    client.appendChild(element);
    controls[c.Name] = element;
    if (c.Board) watchBoardFocusKey(element, () => controls[ordered[0].Name]);
  }
  // For a hand, the main window shows the board first, then its buttons in
  // their tab order, then each counter under its label, top to bottom as
  // the window shows them; the dialog shows its controls top to bottom.
  const buttons = win.Controls.filter((c) => c.Kind === 'Button').sort((a, b) => a.Tab - b.Tab);
  const others = win.Controls.filter((c) => (c.Kind !== 'Button' || !buttonsFirst) && !c.Board)
    .sort((a, b) => a.Top - b.Top || a.Left - b.Left);
  [...(buttonsFirst ? buttons : []), ...others].forEach((c, i) => {
    if (controls[c.Name]) controls[c.Name].style.order = String(i + 1);
  });
  return controls;
}

const counters = new Set(layout.Main.Counters.map((counter) => counter.Control));

// The page's key to the board (the layout's BoardFocusKey, said in the
// board's description): from anywhere in the page it gives the board the
// focus, as Tab does, and from the board it gives the focus back to where it
// was, or to the first tab stop when nothing was left for it. Only the focus
// moves, the tab order stays; while a result's box is open it does nothing.
function watchBoardFocusKey(board, firstStop) {
  const { Modifier: modifier, Letter: letter } = layout.BoardFocusKey;
  const modifiers = ['altKey', 'ctrlKey', 'metaKey', 'shiftKey'];
  const wanted = `${modifier.toLowerCase()}Key`;
  // The key by its place on the keyboard, so that it works whatever
  // letters the keyboard's layout gives.
  const code = `Key${letter.toUpperCase()}`;
  let left = null;
  let goingBack = false;
  document.addEventListener('keydown', (e) => {
    if (e.code !== code || modifiers.some((m) => e[m] !== (m === wanted))) return;
    e.preventDefault();
    if (isBusy()) return;
    if (!isBoard(document.activeElement)) {
      // From the menus, which close, the way back is the first tab stop.
      const from = document.activeElement;
      const inMenus = Boolean(from?.closest('[role=menu], [role=menubar]'));
      if (inMenus) closeMenus();
      focusBoard(layout.FocusCauses.Key);
      left = from && from !== document.body && !inMenus ? from : null;
      return;
    }
    const back = left?.isConnected && left.checkVisibility?.() !== false ? left : firstStop();
    left = null;
    goingBack = true;
    back.focus();
    goingBack = false;
  }, true);
  // The focus taken elsewhere in the page in another way: there is nothing
  // to go back to any more.
  document.addEventListener('focusin', (e) => {
    if (!goingBack && e.target !== board) left = null;
  });
}

function buildControl(c) {
  let element;
  switch (c.Kind) {
    case 'Button':
      element = make('button', { type: 'button', textContent: c.Caption });
      // A mode button is a toggle button from the start: a screen reader
      // may not hear a button become one later. The game then says
      // whether its mode is on.
      if (c.ChoosesMode) element.setAttribute('aria-pressed', 'false');
      break;
    case 'Label':
      element = make('div', { className: 'label', textContent: c.Caption });
      break;
    case 'Edit':
      // A counter is the game's to write: said and kept as read-only, as
      // an assistive technology would otherwise offer it for typing.
      element = make('input', { type: 'text', readOnly: c.ReadOnly || counters.has(c.Name), spellcheck: false });
      element.setAttribute('autocomplete', 'off');
      break;
    case 'Memo':
      element = make('textarea', { readOnly: c.ReadOnly });
      break;
    default:
      element = c.Board ? buildBoard(c) : make('canvas', { width: c.Width, height: c.Height });
  }
  element.dataset.name = c.Name;
  element.style.setProperty('--px', `${c.Font.Pixels}px`);
  Object.assign(element.style, {
    left: `${c.Left}px`,
    top: `${c.Top}px`,
    font: fontOf(c.Font),
    color: css(c.Font.Color),
  });
  // A label sizes itself to its text from its place.
  if (c.Kind !== 'Label') {
    element.style.width = `${c.Width}px`;
    element.style.height = `${c.Height}px`;
  }
  if (c.Background >= 0) element.style.background = css(c.Background);
  if (!c.Visible) element.hidden = true;
  if (c.Tab < 0 && !c.Board && c.Kind !== 'Label' && c.Kind !== 'Image') element.tabIndex = -1;
  return element;
}

// Which window is active: the main window's activation runs its handler
// (which hides the dialog) when it comes from another window of the page.
let active = 'Form1';
export function activateMain() {
  if (active === 'Form1') return;
  active = 'Form1';
  act(calls.activate);
}
export function leaveMain() {
  active = 'Form2';
}
