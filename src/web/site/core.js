// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly (tarvex.js, loaded before the modules):
// its layout export, every number the page builds and plays with, and its
// calls. Each call of the board control returns what the page must do, in
// order (requests.js carries it out).
const core = await TarvexModule();
const json = (ptr) => JSON.parse(core.UTF8ToString(ptr));

function withName(fn, name) {
  const bytes = new TextEncoder().encode(name + '\0');
  const at = core._malloc(bytes.length);
  core.HEAPU8.set(bytes, at);
  try {
    return fn(at);
  } finally {
    core._free(at);
  }
}

// The player's language, before any word is read: the one the address asks
// for (?lang=de), else the browser's, in its order; English where the game
// speaks none of them.
const asked = new URLSearchParams(location.search).get('lang');
export const languageTag = withName(
  (at) => core.UTF8ToString(core._tvx_use_languages(at)),
  [asked, ...(navigator.languages ?? [navigator.language])].filter(Boolean).join('\n'),
);

export const layout = json(core._tvx_layout());

export const calls = {
  open: () => json(core._tvx_open()),
  activate: () => json(core._tvx_activate()),
  control: (name) => json(withName(core._tvx_control, name)),
  tick: () => json(core._tvx_tick()),
  press: (x, y) => json(core._tvx_press(x, y)),
  showBoard: (width, height, step) => json(core._tvx_show_board(width, height, step)),
  key: (key) => json(core._tvx_key(key)),
  focus: (cause) => json(core._tvx_focus(cause)),
  blur: () => json(core._tvx_blur()),
  fitCaptions: (measured) => json(withName(core._tvx_fit_captions, measured)),
};

export const infoPage = () => json(core._tvx_info_page());
export const dump = () => json(core._tvx_dump());
// For tests: the canvas's first pixel that shows board pixel (x, y).
export const shownPixel = (x, y) => json(core._tvx_shown_pixel(x, y));

// The board as the board control shows it, focus frame and all, at the size
// calls.showBoard gave.
export function boardImage({ Width: width, Height: height }) {
  // The call first: drawing may grow the memory, which gives it a new buffer.
  const at = core._tvx_board();
  const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at, width * height * 4);
  // putImageData copies it: no copy of its own before.
  return new ImageData(pixels, width, height);
}

// A picture of the layout's Pictures; its size comes first.
export function picture(which) {
  const at = core._tvx_picture(which);
  const width = core.HEAPU8[at];
  const height = core.HEAPU8[at + 4];
  const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at + 8, width * height * 4);
  return new ImageData(pixels.slice(), width, height);
}
