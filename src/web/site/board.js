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
// Why the page gives the board the focus, while it does; a focus without a
// cause the page gave came by Tab after a Tab key, else it is given back.
let focusCause = null;
let tabbed = false;
// A screen reader that is reading a page (Orca's browse mode, as it is in a
// result's box) and meets a grid whose active cell lies in another row says
// that whole row. Given back to the board, the page lets it say the grid and
// take up the keys first, then makes the cursor's cell the active one, which
// it then says alone, as the desktop windows do.
const GIVEN_BACK_CELL_DELAY = 300;

export function buildBoard(control) {
  board = make('div', { id: 'Board', tabIndex: 0 });
  board.setAttribute('role', 'grid');
  board.setAttribute('aria-label', layout.BoardName);
  // The keys that play it, said after its name.
  const help = make('div', { id: 'BoardKeys', className: 'unseen', textContent: layout.BoardKeys }, board);
  board.setAttribute('aria-describedby', help.id);
  const { Width: width, Height: height } = layout.Board;
  const surface = make('div', { className: 'surface' }, board);
  surface.style.width = `${width}px`;
  surface.style.height = `${height}px`;
  canvas = make('canvas', { width, height }, surface);
  canvas.dataset.name = control.Name;
  canvas.setAttribute('aria-hidden', 'true');
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  // Each cell over its painted square, in the core's board pixels, by the
  // index the core counts it with; a row of the grid for each row.
  const size = `${layout.Grid.SquareSize}px`;
  const rows = new Map();
  for (const [col, row, left, top] of layout.Grid.Squares) {
    if (!rows.has(row)) rows.set(row, make('div', {}, surface));
    const cell = make('div', { id: `cell-${col}-${row}` }, rows.get(row));
    cell.setAttribute('role', 'gridcell');
    cell.setAttribute('aria-describedby', '');
    Object.assign(cell.style, { left: `${left}px`, top: `${top}px`, width: size, height: size });
    cells.push(cell);
  }
  for (const line of rows.values()) line.setAttribute('role', 'row');

  // Any mouse button presses, as on the desktop; a pen or a finger by its
  // tip. The page's own focus handling is left out: the board control says
  // when the board takes the focus.
  board.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'mouse' && e.button !== 0) return;
    e.preventDefault();
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(((e.clientX - r.left) * width) / r.width);
    const y = Math.floor(((e.clientY - r.top) * height) / r.height);
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    act(() => calls.press(x, y));
  });
  board.addEventListener('contextmenu', (e) => e.preventDefault());
  board.addEventListener('keydown', (e) => {
    if (!(e.key in KEYS) || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    act(() => calls.key(layout.Keys[KEYS[e.key]]));
  });
  board.addEventListener('focus', () => {
    const cause = focusCause ?? layout.FocusCauses[tabbed ? 'Key' : 'Return'];
    actAlways(() => calls.focus(cause));
  });
  board.addEventListener('blur', () => actAlways(calls.blur));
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

let painted = false;
// The board as the core shows it: all of it, or only the areas given.
export function drawBoard(areas = null) {
  const image = boardImage();
  const context = canvas.getContext('2d');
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
  for (const [index, words] of changes.Renamed) cells[index].setAttribute('aria-label', words);
  if ('Unselected' in changes) cells[changes.Unselected].removeAttribute('aria-selected');
  if ('Selected' in changes) cells[changes.Selected].setAttribute('aria-selected', 'true');
  if ('Focused' in changes) {
    const id = cells[changes.Focused].id;
    if (focusCause === layout.FocusCauses.Return) setTimeout(() => board.setAttribute('aria-activedescendant', id), GIVEN_BACK_CELL_DELAY);
    else board.setAttribute('aria-activedescendant', id);
  }
}
