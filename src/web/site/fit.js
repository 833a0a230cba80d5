// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen. The whole window scales to the viewport,
// as large as fits, where its text stays at least 14 CSS px; else (a phone, a
// small window, a zoomed page) the same controls flow under the board for a
// hand. The board is scaled on its own so that each of its pixels covers a
// whole number of device pixels wherever it is drawn at one or more, and
// stands on whole device pixels: every grid line has one width.
import { layout } from './core.js';
import { $ } from './dom.js';

const SMALLEST_TEXT = 14;
// The layout for a hand (app.css): the page's side padding, the caption's
// height, the gap between columns and the narrowest column of controls.
const HAND_PADDING = 24;
const HAND_CAPTION = 44;
const HAND_GAP = 12;
const HAND_COLUMN = 150;

export function fit() {
  const root = document.documentElement;
  const stage = $('#Stage');
  const board = $('#Board');
  const surface = $('.surface', board);
  const canvas = $('canvas', board);
  const outerWidth = layout.Main.OuterWidth;
  const outerHeight = layout.Main.OuterHeight;
  const dpr = window.devicePixelRatio || 1;
  const scale = Math.min(innerWidth / outerWidth, innerHeight / outerHeight);
  const hand = scale * layout.Main.Font.Pixels < SMALLEST_TEXT;
  root.classList.toggle('hand', hand);
  const { Width: width, Height: height, Left: boardLeft } = layout.Board;
  let outer;
  let boardScale;
  let left = 0;
  let top = 0;
  if (!hand) {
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
    const fitted = Math.min((beside ? room - besideRoom : room) / width, down / height);
    const pixels = Math.floor(fitted * dpr);
    boardScale = pixels >= 1 ? pixels / dpr : fitted;
    // In the middle of the screen's width, under the caption.
    if (!beside) board.style.left = `${Math.floor(((room - width * boardScale) / 2) * dpr) / dpr}px`;
  }
  board.style.setProperty('--board-width', `${width * boardScale * outer}px`);
  board.style.setProperty('--board-height', `${height * boardScale * outer}px`);
  board.style.margin = '';
  surface.style.transform = `translate(${left}px, ${top}px) scale(${boardScale})`;
  // On whole device pixels: the board moves by what its place lies off
  // them, by its margin where it flows, else within its place.
  const r = canvas.getBoundingClientRect();
  const dx = (Math.ceil(r.left * dpr - 0.001) - r.left * dpr) / dpr;
  const dy = (Math.ceil(r.top * dpr - 0.001) - r.top * dpr) / dpr;
  if (hand) {
    board.style.marginLeft = `${dx}px`;
    board.style.marginTop = `${dy}px`;
  } else {
    surface.style.transform = `translate(${left + dx / outer}px, ${top + dy / outer}px) scale(${boardScale})`;
  }
}
