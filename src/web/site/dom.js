// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for building the windows, and the layout's facts the style
// sheet reads as custom properties.
import { layout } from './core.js';

export const $ = (selector, root = document) => root.querySelector(selector);

export function make(tag, props = {}, parent = null) {
  const element = Object.assign(document.createElement(tag), props);
  if (parent) parent.appendChild(element);
  return element;
}

// Colours are the core's values: red in the low byte, then green, then blue.
export const css = (color) => `rgb(${color & 255}, ${(color >> 8) & 255}, ${(color >> 16) & 255})`;

// The families that stand in for the layout's font, as a CSS font stack.
const generic = new Set(['serif', 'sans-serif', 'monospace']);
export const fontStack = layout.Families.map((f) => (generic.has(f) ? f : `"${f}"`)).join(', ');

export const fontOf = (font) => `${font.Bold ? 'bold ' : ''}${font.Pixels}px ${fontStack}`;

// The frame, caption, menu bar and font the style sheet draws the windows
// with; the window's outer size, which the first paint needs, is in the
// style sheet too and set here again from the layout.
export function setLayoutProperties() {
  const root = document.documentElement.style;
  const main = layout.Main;
  root.setProperty('--window-width', `${main.OuterWidth}px`);
  root.setProperty('--window-height', `${main.OuterHeight}px`);
  root.setProperty('--frame', `${main.FrameBorder}px`);
  root.setProperty('--caption-height', `${main.CaptionHeight}px`);
  root.setProperty('--menu-height', `${main.MenuBarHeight}px`);
  root.setProperty('--font-px', `${main.Font.Pixels}px`);
  root.setProperty('--font-stack', fontStack);
}
