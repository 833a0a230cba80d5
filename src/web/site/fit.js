// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen. The whole window scales to the viewport,
// as large as fits, where its text stays at least 14 CSS px; else (a phone, a
// small window, a zoomed page) the same controls flow under the board for a
// hand. In the whole window the board is scaled on its own so that each of
// its pixels covers a whole number of device pixels wherever it is drawn at
// one or more; for a hand the core draws it at the screen's device pixels,
// as large as the screen allows. Either way it stands on whole device
// pixels and every grid line has one width.
import { layout } from './core.js';
import { showBoardIn } from './board.js';
import { $ } from './dom.js';

const SMALLEST_TEXT = 14;
// The layout for a hand (app.css): the page's side padding, the caption's
// height, the gap between columns and the narrowest column of controls.
const HAND_PADDING = 24;
const HAND_CAPTION = 44;
const HAND_GAP = 12;
const HAND_COLUMN = 150;

// The fewest whole CSS pixels that make whole device pixels (1 at a ratio of
// 2 or 3, 2 at 1.5, 8 at 2.625), where a few do; else 0. For a hand the
// board is drawn at device pixels, and stands on and spans whole such steps:
// a browser that lays the page out in CSS pixels and scales it afterwards
// (as a desktop browser's phone emulation does) then shows each canvas pixel
// as one device pixel too, not only one that lays out in device pixels.
const MOST_STEP = 8;
function wholeStep(dpr) {
  for (let step = 1; step <= MOST_STEP; ++step) if (Math.abs(step * dpr - Math.round(step * dpr)) < 1e-6) return step;
  return 0;
}

export function fit() {
  const root = document.documentElement;
  const stage = $('#Stage');
  const board = $('#Board');
  const surface = $('.surface', board);
  const canvas = $('canvas', board);
  const outerWidth = layout.Main.OuterWidth;
  const outerHeight = layout.Main.OuterHeight;
  const dpr = window.devicePixelRatio || 1;
  const step = wholeStep(dpr);
  const scale = Math.min(innerWidth / outerWidth, innerHeight / outerHeight);
  const hand = scale * layout.Main.Font.Pixels < SMALLEST_TEXT;
  root.classList.toggle('hand', hand);
  const { Width: width, Height: height, Left: boardLeft } = layout.Board;
  let outer;
  let boardScale;
  let shownWidth = width;
  let shownHeight = height;
  let left = 0;
  let top = 0;
  if (!hand) {
    showBoardIn();
    outer = scale;
    stage.style.transform = `scale(${scale})`;
    // On whole pixels: the browser draws a scaled layer from there.
    stage.style.left = `${Math.max(0, Math.floor((root.clientWidth - outerWidth * scale) / 2))}px`;
    stage.style.top = `${Math.max(0, Math.floor((root.clientHeight - outerHeight * scale) / 2))}px`;
    board.style.left = `${boardLeft}px`;
    const pixels = Math.floor(scale * dpr);
    boardScale = pixels >= 1 ? pixels / (dpr * scale) : 1;
    // In the middle of its place in the window.
    left = (width - width * boardScale) / 2;
    top = (height - height * boardScale) / 2;
  } else {
    outer = 1;
    stage.style.transform = '';
    stage.style.left = '';
    stage.style.top = '';
    // The board fits the screen's width and what the caption leaves of its
    // height; the controls stand beside it where that leaves room for two
    // columns of them, else under it.
    const room = root.clientWidth - HAND_PADDING;
    const down = innerHeight - HAND_CAPTION - HAND_PADDING;
    const besideRoom = HAND_GAP + 2 * HAND_COLUMN;
    const beside = room - (down / height) * width >= besideRoom;
    root.classList.toggle('beside', beside);
    const size = showBoardIn((beside ? room - besideRoom : room) * dpr, down * dpr, step ? step * dpr : 1);
    boardScale = 1;
    shownWidth = size.Width / dpr;
    shownHeight = size.Height / dpr;
    // In the middle of the screen's width, under the caption.
    if (!beside) board.style.left = `${Math.floor((room - shownWidth) / 2)}px`;
  }
  for (const element of [surface, canvas]) {
    element.style.width = `${shownWidth}px`;
    element.style.height = `${shownHeight}px`;
  }
  board.style.setProperty('--board-width', `${shownWidth * boardScale * outer}px`);
  board.style.setProperty('--board-height', `${shownHeight * boardScale * outer}px`);
  board.style.margin = '';
  // For a hand the board is drawn at its size: no transform to resample it.
  surface.style.transform = hand ? '' : `translate(${left}px, ${top}px) scale(${boardScale})`;
  // On whole device pixels (for a hand, on whole steps of CSS pixels where
  // the ratio has them): the board moves by what its place lies off them,
  // by its margin where it flows, else within its place.
  const unit = hand && step ? step : 1 / dpr;
  const r = canvas.getBoundingClientRect();
  const [x, y] = [r.left + scrollX, r.top + scrollY];
  const dx = Math.ceil(x / unit - 0.001) * unit - x;
  const dy = Math.ceil(y / unit - 0.001) * unit - y;
  if (hand) {
    board.style.marginLeft = `${dx}px`;
    board.style.marginTop = `${dy}px`;
  } else {
    surface.style.transform = `translate(${left + dx / outer}px, ${top + dy / outer}px) scale(${boardScale})`;
  }
}
