// SPDX-License-Identifier: GPL-3.0-or-later
// The board control: a canvas the core paints, a grid of cells over it for
// assistive technologies, and the platform's events handed to the core's
// board control (a press, a key, the focus coming and going). What the
// control answers is carried out here: what to draw anew, the cells' words,
// the cursor's cell reported as focused, the focus taken for a press.
import { boardImage, calls, layout } from './core.js';
import { make } from './dom.js';
import { act, actAlways } from './requests.js';

// The platform's keys, by the names of the core's board keys.
const KEYS = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', ' ': 'Press', Enter: 'Press' };

let board;
let canvas;
const cells = [];
// The board's size as shown, in the canvas's pixels (calls.showBoard).
let shown = null;
// A finger's touch that may still be a tap, and the fingers on the board.
// A tap stays within TAP_SLOP CSS px of where it touched and lifts within
// LONG_PRESS ms (a long press, as the platforms time it, presses nothing).
let tap = null;
const touching = new Set();
const TAP_SLOP = 10;
const LONG_PRESS = 500;
// Why the page gives the board the focus, while it does; a focus without a
// cause the page gave came by Tab after a Tab key, else it is given back.
let focusCause = null;
let tabbed = false;
// A screen reader that is reading a page (Orca's browse mode, as it is in a
// result's box) and meets a grid whose active cell lies in another row says
// that whole row. Given back to the board, or entered by a key (Tab, the
// page's key to the board), the page lets it say the grid (its name and the
// keys that play it) and take up the keys first, then makes the cursor's
// cell the active one, which it then says alone, as the desktop windows do.
// The board has no active cell while it has not the focus.
const GIVEN_BACK_CELL_DELAY = 300;
// Why the board takes the focus, while the board control is told; the
// active cell due once the grid is said.
let entering = null;
let cellDue = null;
const saysGridFirst = () => focusCause === layout.FocusCauses.Return || entering === layout.FocusCauses.Key;

export function buildBoard(control) {
  board = make('div', { id: 'Board', tabIndex: 0 });
  board.setAttribute('role', 'grid');
  board.setAttribute('aria-label', layout.BoardName);
  // The keys that play it, said after its name.
  const help = make('div', { id: 'BoardKeys', className: 'unseen', textContent: layout.BoardKeys }, board);
  board.setAttribute('aria-describedby', help.id);
  const surface = make('div', { className: 'surface' }, board);
  canvas = make('canvas', {}, surface);
  canvas.dataset.name = control.Name;
  canvas.setAttribute('aria-hidden', 'true');
  // Each cell over its painted square, placed in shares of the board so that
  // it covers its square at any size, by the index the core counts it with;
  // a row of the grid for each row.
  const { Width: width, Height: height } = layout.Board;
  const across = (pixels) => `${(100 * pixels) / width}%`;
  const down = (pixels) => `${(100 * pixels) / height}%`;
  const size = layout.Grid.SquareSize;
  const rows = new Map();
  for (const [col, row, left, top] of layout.Grid.Squares) {
    if (!rows.has(row)) rows.set(row, make('div', {}, surface));
    const cell = make('div', { id: `cell-${col}-${row}` }, rows.get(row));
    cell.setAttribute('role', 'gridcell');
    cell.setAttribute('aria-describedby', '');
    // Its position is in its words: its column's and row's own texts say
    // nothing more, so that a screen reader that adds a grid cell's
    // coordinates (Orca in focus mode) adds none.
    cell.setAttribute('aria-colindextext', ' ');
    cell.setAttribute('aria-rowindextext', ' ');
    Object.assign(cell.style, { left: across(left), top: down(top), width: across(size), height: down(size) });
    cells.push(cell);
  }
  for (const line of rows.values()) line.setAttribute('role', 'row');

  // A mouse presses with any button as it goes down, as on the desktop. A
  // finger or a pen presses when it lifts, and only after a tap: it stayed
  // where it touched, was not held and no other finger touched meanwhile. A
  // touch that scrolls the page (the browser then cancels it), a long press
  // or a pinch presses nothing. The page's own focus handling is left out:
  // the board control says when the board takes the focus.
  board.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (e.pointerType === 'mouse') {
      pressAt(e.clientX, e.clientY);
      return;
    }
    touching.add(e.pointerId);
    tap = touching.size === 1 && e.button === 0 ? { id: e.pointerId, x: e.clientX, y: e.clientY, at: e.timeStamp } : null;
  });
  board.addEventListener('pointermove', (e) => {
    if (tap?.id === e.pointerId && Math.hypot(e.clientX - tap.x, e.clientY - tap.y) > TAP_SLOP) tap = null;
  });
  board.addEventListener('pointerup', (e) => {
    touching.delete(e.pointerId);
    if (tap?.id !== e.pointerId) return;
    const { x, y, at } = tap;
    tap = null;
    if (e.timeStamp - at < LONG_PRESS) pressAt(x, y);
  });
  board.addEventListener('pointercancel', (e) => {
    touching.delete(e.pointerId);
    tap = null;
  });
  board.addEventListener('contextmenu', (e) => e.preventDefault());
  board.addEventListener('keydown', (e) => {
    if (!(e.key in KEYS) || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    act(() => calls.key(layout.Keys[KEYS[e.key]]));
  });
  board.addEventListener('focus', () => {
    entering = focusCause ?? layout.FocusCauses[tabbed ? 'Key' : 'Return'];
    actAlways(() => calls.focus(entering));
    entering = null;
  });
  board.addEventListener('blur', () => {
    clearTimeout(cellDue);
    board.removeAttribute('aria-activedescendant');
    actAlways(calls.blur);
  });
  document.addEventListener('keydown', (e) => { tabbed = e.key === 'Tab'; }, true);
  document.addEventListener('pointerdown', () => { tabbed = false; }, true);
  return board;
}

// The page gives the board the focus, for a cause of the layout's
// FocusCauses.
export function focusBoard(cause) {
  // Given back from another window (the result's box), the board is first
  // said as the grid alone, then its cursor's cell (see showBoardChanges).
  if (cause === layout.FocusCauses.Return) board.removeAttribute('aria-activedescendant');
  focusCause = cause;
  board.focus({ preventScroll: true });
  focusCause = null;
}

export const isBoard = (element) => element === board;

// A press at a point of the screen, as the canvas's pixel under it.
function pressAt(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  const x = Math.floor(((clientX - r.left) * canvas.width) / r.width);
  const y = Math.floor(((clientY - r.top) * canvas.height) / r.height);
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  act(() => calls.press(x, y));
}

// The board shown as large as fits a room of width x height device pixels,
// its size a whole multiple of step device pixels, or at its own size
// without a room; drawn anew when its size changed. Returns its size in
// device pixels.
export function showBoardIn(width = 0, height = 0, step = 1) {
  const size = calls.showBoard(Math.floor(width), Math.floor(height), Math.round(step));
  if (shown?.Width !== size.Width || shown?.Height !== size.Height) {
    shown = size;
    canvas.width = size.Width;
    canvas.height = size.Height;
    if (painted) drawBoard();
  }
  return size;
}

let painted = false;
// The board as the core shows it: all of it, or only the areas given.
export function drawBoard(areas = null) {
  const image = boardImage(shown);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!areas) context.putImageData(image, 0, 0);
  else for (const [left, top, width, height] of areas) context.putImageData(image, 0, 0, left, top, width, height);
  if (!painted) {
    painted = true;
    performance.mark('tarvex-board-painted');
  }
}

// The board's part of a change set, in the order the core gives it.
export function showBoardChanges(changes) {
  if (changes.TakeFocus) focusBoard(layout.FocusCauses.Press);
  if (changes.WholeBoard) drawBoard();
  else if (changes.Redraw.length) drawBoard(changes.Redraw);
  // Each cell's words as its name, and as its text, unseen (app.css), so
  // that a screen reader reading the page (browse mode) reads each cell as
  // play says it.
  for (const [index, words] of changes.Renamed) {
    cells[index].setAttribute('aria-label', words);
    cells[index].textContent = words;
  }
  if ('Unselected' in changes) cells[changes.Unselected].removeAttribute('aria-selected');
  if ('Selected' in changes) cells[changes.Selected].setAttribute('aria-selected', 'true');
  if ('Focused' in changes) {
    const id = cells[changes.Focused].id;
    clearTimeout(cellDue);
    if (saysGridFirst()) cellDue = setTimeout(() => board.setAttribute('aria-activedescendant', id), GIVEN_BACK_CELL_DELAY);
    else board.setAttribute('aria-activedescendant', id);
  }
}
