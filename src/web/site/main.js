// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window: the same game as the desktop program, from the same core
// compiled to WebAssembly. The page is glue only: it builds the windows from
// the core's layout tables, hands every event to the core and carries out
// what the core asks, in the order it asks.
import { calls, dump, languageTag, layout, shownPixel } from './core.js';
import { $, setLayoutProperties } from './dom.js';
import { drawBoard, focusBoard, isBoard, showBoardChanges } from './board.js';
import { buildDialog, hideInfo, showInfo } from './dialog.js';
import { fit } from './fit.js';
import { buildHandMenu, buildMenuBar } from './menu.js';
import { act, onRequests, start } from './requests.js';
import { activateMain, buildClient, fitCaptions, leaveMain } from './windows.js';

// The windows fitted to their captions in the fonts the page shows them in:
// the desktop's own, which a canvas measures at once (no font is fetched,
// so there is nothing to wait for before the board).
fitCaptions();
setLayoutProperties();
const form1 = $('#Form1');
document.title = layout.Title;
// The page speaks the game's language: a screen reader picks its voice. Its
// own words, English in index.html until now, too.
document.documentElement.lang = languageTag;
$('#MessageOk').textContent = layout.Words.Ok;
$('#Form2 .close').setAttribute('aria-label', layout.Words.Close);
$('#MainMenu1').setAttribute('aria-label', layout.Words.MenuBar);
$('#Closed').textContent = layout.Words.Ended;
$('#Form1-Caption').textContent = layout.Main.Caption;
$('#Form2-Caption').textContent = layout.Info.Caption;
$('#MessageTitle').textContent = layout.Title;

// The board comes first: built, its game opened and painted before the rest
// of the window, which is built once the board shows. What opening the game
// asks of the window is carried out once the window is built.
const controls1 = buildClient(layout.Main, form1, true, (c) => c.Board);
$('.client', form1).style.height = `${layout.Main.Height - layout.Main.MenuBarHeight}px`;
fit();
const opened = calls.open();
drawBoard();
// The start board's picture (index.html) showed the board until now.
$('#StartBoard').remove();
await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

// The rest of the window, the dialog and the menus.
buildClient(layout.Main, form1, true, () => true, controls1);
buildMenuBar(controls1.Button1);
// Each counter field is named by the caption of the label over it.
for (const counter of layout.Main.Counters) controls1[counter.Control].setAttribute('aria-label', counter.Name);
buildDialog(controls1.Button1);
for (const c of layout.Main.Controls.filter((e) => e.Kind === 'Button'))
  controls1[c.Name].addEventListener('click', () => act(() => calls.control(c.Name)));
buildHandMenu($('.client', form1));
form1.addEventListener('pointerdown', activateMain, true);
form1.addEventListener('focusin', activateMain);
addEventListener('resize', fit);
if (window.visualViewport) visualViewport.addEventListener('resize', fit);
fit();
// What opening the game asked is carried out in a task of its own: no one
// task holds the page up for long while it starts.
await new Promise((resolve) => setTimeout(resolve, 0));

onRequests({
  board: showBoardChanges,
  // Each mode button tells whether its mode is on.
  modes: (modes) => {
    for (const [name, on] of Object.entries(modes)) controls1[name].setAttribute('aria-pressed', String(on));
  },
  counter: (name, text) => { controls1[name].value = text; },
  showInfo,
  hideInfo,
  close: () => {
    form1.hidden = true;
    hideInfo();
    $('#Closed').hidden = false;
  },
  // Back in the main window from a result's box: its activation, then the
  // focus where it was, once the window is in the accessibility tree again,
  // so that a screen reader says the board's cursor cell alone.
  afterMessage: (before) => {
    leaveMain();
    activateMain();
    requestAnimationFrame(() => {
      if (isBoard(before)) focusBoard(layout.FocusCauses.Return);
      else if (before?.isConnected) before.focus();
    });
  },
});
start(opened);
controls1.Button1.focus({ preventScroll: true });
// For tests: the state as the driver dumps it, the layout the page was
// built from and where the board as shown shows a board pixel.
window.tarvex = { ready: true, dump, layout, shownPixel };
performance.mark('tarvex-ready');

// The worker of a new build, once it holds all of that build's files, takes
// over now that this page runs its own pair: the next load is the new
// build's.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const takeOver = (worker) => worker?.postMessage('take-over');
    takeOver(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed') takeOver(worker);
      });
    });
  }).catch(() => {});
}
