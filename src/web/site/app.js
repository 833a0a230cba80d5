// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window: the same game as the desktop program, from the same core
// compiled to WebAssembly. This script is glue only: it builds the windows
// from the core's layout tables, hands every event to the core and shows what
// the core asks for, in the order it asks.
'use strict';

(async () => {
  const core = await TarvexModule();
  const text = (ptr) => core.UTF8ToString(ptr);
  const json = (ptr) => JSON.parse(text(ptr));
  const withName = (fn, name) => {
    const bytes = new TextEncoder().encode(name + '\0');
    const at = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, at);
    fn(at);
    core._free(at);
  };

  const layout = json(core._tvx_layout());
  const $ = (selector, root = document) => root.querySelector(selector);
  const make = (tag, props = {}, parent = null) => {
    const element = Object.assign(document.createElement(tag), props);
    if (parent) parent.appendChild(element);
    return element;
  };
  // Colours are the core's values: red in the low byte, then green, then blue.
  const css = (color) =>
    `rgb(${color & 255}, ${(color >> 8) & 255}, ${(color >> 16) & 255})`;
  const fontOf = (font) => `${font.Bold ? 'bold ' : ''}${font.Pixels}px "Liberation Sans", Arial, Helvetica, sans-serif`;

  const stage = $('#Stage');
  const form1 = $('#Form1');
  const form2 = $('#Form2');
  const modal = $('#Modal');
  const messageBox = $('#MessageBox');
  const announcer = $('#Announcer');
  document.title = layout.Title;
  $('#Form1-Caption').textContent = layout.Main.Caption;
  $('#Form2-Caption').textContent = layout.Info.Caption;
  $('#MessageTitle').textContent = layout.Title;

  // --- Fitting the window to the screen -------------------------------------
  // The whole window scales to the viewport, as large as fits, where its text
  // stays at least 14 CSS px; else (a phone, a small window, a zoomed page)
  // the same controls flow under the board for a hand. The board is scaled
  // on its own so that each of its pixels covers a whole number of device
  // pixels wherever it is drawn at one or more, and stands on whole device
  // pixels: every grid line has one width.
  const WINDOW = { width: layout.Main.OuterWidth, height: layout.Main.OuterHeight };
  document.documentElement.style.setProperty('--window-width', `${WINDOW.width}px`);
  document.documentElement.style.setProperty('--window-height', `${WINDOW.height}px`);
  const SMALLEST_TEXT = 14;
  let surface;
  let boardControl;
  function fit() {
    const root = document.documentElement;
    const dpr = window.devicePixelRatio || 1;
    const scale = Math.min(innerWidth / WINDOW.width, innerHeight / WINDOW.height);
    const hand = scale * layout.Main.Font.Pixels < SMALLEST_TEXT;
    root.classList.toggle('hand', hand);
    const board = $('#Board');
    const { Width: width, Height: height } = boardControl;
    let outer;
    let boardScale;
    let left = 0;
    let top = 0;
    if (!hand) {
      outer = scale;
      stage.style.transform = `scale(${scale})`;
      // On whole pixels: the browser draws a scaled layer from there.
      stage.style.left = `${Math.max(0, Math.floor((root.clientWidth - WINDOW.width * scale) / 2))}px`;
      stage.style.top = `${Math.max(0, Math.floor((root.clientHeight - WINDOW.height * scale) / 2))}px`;
      board.style.left = `${boardControl.Left}px`;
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
      const room = root.clientWidth - 24;
      const down = innerHeight - 44 - 24;
      const beside = room - (down / height) * width >= 12 + 2 * 150;
      root.classList.toggle('beside', beside);
      const fitted = Math.min((beside ? room - 12 - 2 * 150 : room) / width, down / height);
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

  // --- Building a window from its table --------------------------------------
  // Tab stops come first in their order, then the board (the last stop, for
  // keyboard play), then the controls that take no focus. Builds the controls
  // `which` takes and not yet in `controls`, and puts them all in that order.
  function buildClient(win, root, buttonsFirst, which = () => true, controls = {}) {
    const client = $('.client', root);
    client.style.width = `${win.Width}px`;
    client.style.font = fontOf(win.Font);
    client.style.background = css(win.Background);
    root.style.background = css(win.Background);
    const ordered = [...win.Controls].sort((a, b) => {
      const rank = (c) => (c.Tab >= 0 ? c.Tab : c.Board ? 1000 : 2000);
      return rank(a) - rank(b);
    });
    for (const c of ordered) {
      if (controls[c.Name]) {
        client.appendChild(controls[c.Name]);
        continue;
      }
      if (!which(c)) continue;
      let element;
      switch (c.Kind) {
        case 'Button':
          element = make('button', { type: 'button', textContent: c.Caption });
          break;
        case 'Label':
          element = make('div', { className: 'label', textContent: c.Caption });
          break;
        case 'Edit':
          element = make('input', { type: 'text', readOnly: c.ReadOnly, spellcheck: false });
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
      client.appendChild(element);
      controls[c.Name] = element;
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

  // --- The board control ------------------------------------------------------
  const cells = [];
  let canvas;
  function buildBoard(c) {
    const board = make('div', { id: 'Board', tabIndex: 0 });
    board.setAttribute('role', 'grid');
    board.setAttribute('aria-label', layout.BoardName);
    // The keys that play it, said after its name.
    const help = make('div', { id: 'BoardKeys', className: 'unseen', textContent: layout.BoardKeys }, board);
    board.setAttribute('aria-describedby', help.id);
    boardControl = c;
    surface = make('div', { className: 'surface' }, board);
    canvas = make('canvas', { width: c.Width, height: c.Height }, surface);
    canvas.dataset.name = c.Name;
    canvas.setAttribute('aria-hidden', 'true');
    canvas.style.width = `${c.Width}px`;
    canvas.style.height = `${c.Height}px`;
    // Each cell over its painted square, in the core's board pixels.
    const grid = layout.Grid;
    for (let row = 1; row <= grid.Cells; row++) {
      const line = make('div', {}, surface);
      line.setAttribute('role', 'row');
      for (let col = 1; col <= grid.Cells; col++) {
        const cell = make('div', { id: `cell-${col}-${row}` }, line);
        cell.setAttribute('role', 'gridcell');
        cell.setAttribute('aria-describedby', '');
        cell.style.left = `${grid.SquareOrigin + grid.CellPixels * (col - 1)}px`;
        cell.style.top = `${grid.SquareOrigin + grid.CellPixels * (row - 1)}px`;
        cell.style.width = `${grid.SquareSize}px`;
        cell.style.height = `${grid.SquareSize}px`;
        cells.push(cell);
      }
    }
    // A press takes the keyboard focus to the board, so that Space or Enter
    // after mouse play acts on the board, at the pressed cell. The focus
    // frame is drawn only once a key is used, as :focus-visible would.
    let pressing = false;
    board.addEventListener('pointerdown', (e) => {
      // Any mouse button presses, as on the desktop; a pen or a finger by its tip.
      if (e.pointerType !== 'mouse' && e.button !== 0) return;
      e.preventDefault();
      pressing = true;
      board.focus({ preventScroll: true });
      pressing = false;
      act(() => core._tvx_focus(0));
      const r = canvas.getBoundingClientRect();
      const x = Math.floor(((e.clientX - r.left) * c.Width) / r.width);
      const y = Math.floor(((e.clientY - r.top) * c.Height) / r.height);
      if (x < 0 || y < 0 || x >= c.Width || y >= c.Height) return;
      act(() => core._tvx_press(x, y));
    });
    board.addEventListener('contextmenu', (e) => e.preventDefault());
    const keys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, ' ': 4, Enter: 4 };
    board.addEventListener('keydown', (e) => {
      if (!(e.key in keys) || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      act(() => {
        core._tvx_focus(1);
        core._tvx_key(keys[e.key]);
      });
    });
    board.addEventListener('focus', () => act(() => core._tvx_focus(pressing ? 0 : 1)));
    board.addEventListener('blur', () => act(() => core._tvx_focus(0)));
    return board;
  }

  const context = () => canvas.getContext('2d');
  let painted = false;
  function drawBoard() {
    const at = core._tvx_board();
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at, canvas.width * canvas.height * 4);
    context().putImageData(new ImageData(pixels.slice(), canvas.width, canvas.height), 0, 0);
    if (!painted) {
      painted = true;
      performance.mark('tarvex-board-painted');
    }
  }

  function drawPicture(target, which) {
    const at = core._tvx_picture(which);
    const width = core.HEAPU8[at];
    const height = core.HEAPU8[at + 4];
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at + 8, width * height * 4);
    target.getContext('2d').putImageData(new ImageData(pixels.slice(), width, height), 0, 0);
  }

  // --- The first board -----------------------------------------------------
  // The board comes first: built, its game opened and painted before the rest
  // of the window, which is built once the board shows.
  let started = false;
  const controls1 = buildClient(layout.Main, form1, true, (c) => c.Board);
  $('.client', form1).style.height = `${layout.Main.Height - 20}px`;
  fit();
  core._tvx_open();
  drawBoard();
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

  // --- The menu bar -----------------------------------------------------------
  const bar = $('#MainMenu1');
  const menus = { '': bar };
  const items = {};
  for (const item of layout.Main.Menu) {
    const parent = menus[item.Parent];
    const entry = make('div', { textContent: item.Caption, tabIndex: -1 }, parent);
    entry.dataset.name = item.Name;
    entry.setAttribute('role', 'menuitem');
    items[item.Name] = entry;
    if (item.Opens) {
      const menu = make('div', { hidden: true }, item.Parent ? parent : stage.querySelector('#Form1'));
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', item.Caption);
      menu.dataset.of = item.Name;
      entry.setAttribute('aria-haspopup', 'menu');
      entry.setAttribute('aria-expanded', 'false');
      menus[item.Name] = menu;
    }
  }
  bar.firstChild.tabIndex = 0;

  function openMenu(name) {
    const entry = items[name];
    const menu = menus[name];
    // Close the menus that are not on the way to this one.
    for (const [other, m] of Object.entries(menus)) {
      if (other === '' || m.contains(entry) || other === name) continue;
      m.hidden = true;
      items[other].setAttribute('aria-expanded', 'false');
    }
    const host = menu.parentElement.getBoundingClientRect();
    const r = entry.getBoundingClientRect();
    const scale = host.width / menu.parentElement.offsetWidth || 1;
    const topLevel = entry.parentElement === bar;
    menu.style.left = `${(topLevel ? r.left - host.left : r.right - host.left) / scale}px`;
    menu.style.top = `${(topLevel ? r.bottom - host.top : r.top - host.top) / scale}px`;
    menu.hidden = false;
    entry.setAttribute('aria-expanded', 'true');
    return menu;
  }
  function closeMenus() {
    for (const [name, m] of Object.entries(menus)) {
      if (name === '') continue;
      m.hidden = true;
      items[name].setAttribute('aria-expanded', 'false');
    }
  }
  function choose(name) {
    const item = layout.Main.Menu.find((i) => i.Name === name);
    if (item.Opens) {
      const menu = openMenu(name);
      return menu;
    }
    closeMenus();
    act(() => withName(core._tvx_control, name));
    return null;
  }
  for (const [name, entry] of Object.entries(items)) {
    entry.addEventListener('click', (e) => {
      e.stopPropagation();
      const item = layout.Main.Menu.find((i) => i.Name === name);
      if (item.Opens && !menus[name].hidden && !item.Parent) closeMenus();
      else choose(name);
    });
    entry.addEventListener('pointerenter', () => {
      const item = layout.Main.Menu.find((i) => i.Name === name);
      if (item.Opens && item.Parent) openMenu(name);
    });
    entry.addEventListener('keydown', (e) => menuKey(e, name));
  }
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('[role=menu], [role=menubar]')) closeMenus();
  });
  // The menu bar by keyboard, as on the desktop: F10 or Alt reaches it, the
  // arrows walk it, Enter or Space chooses, Escape leaves.
  function menuKey(e, name) {
    const entry = items[name];
    const siblings = [...entry.parentElement.children].filter((c) => c.getAttribute('role') === 'menuitem');
    const at = siblings.indexOf(entry);
    const topLevel = entry.parentElement === bar;
    const item = layout.Main.Menu.find((i) => i.Name === name);
    const focus = (el) => el && el.focus();
    const next = topLevel ? 'ArrowRight' : 'ArrowDown';
    const previous = topLevel ? 'ArrowLeft' : 'ArrowUp';
    if (e.key === next) focus(siblings[(at + 1) % siblings.length]);
    else if (e.key === previous) focus(siblings[(at + siblings.length - 1) % siblings.length]);
    else if (e.key === 'Enter' || e.key === ' ' || (item.Opens && (e.key === (topLevel ? 'ArrowDown' : 'ArrowRight')))) {
      const menu = choose(name);
      if (menu) focus(menu.querySelector('[role=menuitem]'));
    } else if (e.key === 'Escape' || (!topLevel && e.key === 'ArrowLeft')) {
      const parentMenu = entry.parentElement;
      parentMenu.hidden = parentMenu !== bar;
      const opener = items[parentMenu.dataset.of];
      if (opener) {
        opener.setAttribute('aria-expanded', 'false');
        focus(opener);
      } else {
        closeMenus();
        restoreFocus();
      }
    } else return;
    e.preventDefault();
  }
  let beforeMenu = null;
  function restoreFocus() {
    (beforeMenu && beforeMenu.isConnected ? beforeMenu : controls1.Button1).focus();
  }
  document.addEventListener('keydown', (e) => {
    if ((e.key === 'F10' || e.key === 'Alt') && !busy && form1.contains(document.activeElement || form1)) {
      e.preventDefault();
      beforeMenu = document.activeElement;
      bar.firstChild.focus();
    }
  });

  // --- The windows --------------------------------------------------------------
  buildClient(layout.Main, form1, true, () => true, controls1);
  // Each counter field is named by the caption of the label over it.
  for (const counter of layout.Main.Counters) controls1[counter.Control].setAttribute('aria-label', counter.Name);
  const controls2 = buildClient(layout.Info, form2, false);
  $('.client', form2).style.height = `${layout.Info.Height}px`;
  // The dialog's client size in its frame and under its caption, centred on
  // the main window as laid out.
  const frame = 2 * layout.Main.FrameBorder;
  form2.style.width = `${layout.Info.Width + frame}px`;
  form2.style.left = `${(WINDOW.width - layout.Info.Width - frame) / 2}px`;
  form2.style.top = `${(WINDOW.height - layout.Info.Height - frame - layout.Main.CaptionHeight) / 2}px`;
  for (const c of layout.Info.Controls) if (c.Logo) drawPicture(controls2[c.Name], 1);
  const memo = controls2.Memo1;
  memo.setAttribute('aria-labelledby', 'Form2-Caption');
  const infoLabels = layout.Info.Controls.filter((c) => c.Kind === 'Label').map((c) => controls2[c.Name]);

  for (const c of layout.Main.Controls.filter((e) => e.Kind === 'Button'))
    controls1[c.Name].addEventListener('click', () => act(() => withName(core._tvx_control, c.Name)));

  // For a hand, the menu's commands that no button has stand as buttons under
  // the counters, under their menu's caption.
  const handMenu = make('div', { id: 'HandMenu' }, $('.client', form1));
  const buttonCaptions = new Set(layout.Main.Controls.filter((c) => c.Kind === 'Button').map((c) => c.Caption));
  for (const menu of layout.Main.Menu.filter((m) => m.Opens)) {
    const commands = layout.Main.Menu.filter((i) => i.Parent === menu.Name && !i.Opens && !buttonCaptions.has(i.Caption));
    if (!commands.length) continue;
    const group = make('div', { className: 'group' }, handMenu);
    group.setAttribute('role', 'group');
    const caption = make('div', { className: 'label', id: `Hand-${menu.Name}`, textContent: menu.Caption }, group);
    group.setAttribute('aria-labelledby', caption.id);
    for (const item of commands) {
      const button = make('button', { type: 'button', textContent: item.Caption }, group);
      button.dataset.command = item.Name;
      button.addEventListener('click', () => choose(item.Name));
    }
  }
  addEventListener('resize', fit);
  if (window.visualViewport) visualViewport.addEventListener('resize', fit);
  fit();

  // Which window is active: the main window's activation hides the dialog.
  let active = 'Form1';
  function activateMain() {
    if (active === 'Form1') return;
    active = 'Form1';
    act(() => core._tvx_activate());
  }
  form1.addEventListener('pointerdown', activateMain, true);
  form1.addEventListener('focusin', activateMain);

  function showInfo() {
    form2.hidden = false;
    active = 'Form2';
    const page = json(core._tvx_info_page());
    if (page.Points > 0) {
      memo.style.fontSize = `${(page.Points * 96) / 72}px`;
      memo.style.setProperty('--px', memo.style.fontSize);
    }
    memo.value = page.Text;
    memo.setSelectionRange(0, 0);
    memo.scrollTop = 0;
    for (const label of infoLabels) label.hidden = !page.Labels;
    const first = layout.Info.Controls.filter((c) => c.Tab >= 0).sort((a, b) => a.Tab - b.Tab)[0];
    controls2[first.Name].focus({ preventScroll: true });
  }
  function closeInfo() {
    if (form2.hidden) return;
    form2.hidden = true;
    active = 'Form2';
    activateMain();
    controls1.Button1.focus();
  }
  for (const c of layout.Info.Controls.filter((e) => e.Closes))
    controls2[c.Name].addEventListener('click', closeInfo);
  $('.close', form2).addEventListener('click', closeInfo);
  form2.addEventListener('pointerdown', () => { active = 'Form2'; });
  // The dialog by keyboard: Tab stays among its stops, Escape closes it.
  form2.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      closeInfo();
    } else if (e.key === 'Tab') {
      const stops = layout.Info.Controls.filter((c) => c.Tab >= 0).sort((a, b) => a.Tab - b.Tab)
        .map((c) => controls2[c.Name]);
      const at = stops.indexOf(document.activeElement);
      e.preventDefault();
      stops[(at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
    }
  });

  // --- Messages, requests and the timer ----------------------------------------
  // A result is a modal box: nothing else happens until it is closed, and what
  // the game asked after it (its counter) is shown after it, in order.
  let busy = false;
  let queue = [];
  let timer = null;

  function message(words) {
    return new Promise((resolve) => {
      busy = true;
      modal.hidden = false;
      $('#MessageText').textContent = words;
      messageBox.hidden = false;
      // Centred across the main window as laid out.
      messageBox.style.left = `${(WINDOW.width - messageBox.offsetWidth) / 2}px`;
      messageBox.style.top = '200px';
      const ok = $('#MessageOk');
      const before = document.activeElement;
      ok.focus();
      const close = (e) => {
        if (e.type === 'keydown' && !['Enter', ' ', 'Escape'].includes(e.key)) return;
        e.preventDefault();
        ok.removeEventListener('click', close);
        messageBox.removeEventListener('keydown', close);
        messageBox.hidden = true;
        modal.hidden = true;
        busy = false;
        if (before && before.isConnected) before.focus();
        resolve();
      };
      ok.addEventListener('click', close);
      messageBox.addEventListener('keydown', close);
    });
  }

  // Shows what the game asked for, in order, then the window as it stands.
  // It stops only while a message box is open, and goes on once it is closed.
  let draining = false;
  function drain() {
    draining = true;
    while (queue.length) {
      const request = queue.shift();
      if ('Message' in request) {
        // The answer that led to the result is heard first, then the result.
        announce(request.Said);
        show();
        message(request.Message).then(() => {
          // Back in the main window from the box.
          active = 'Form2';
          activateMain();
          drain();
        });
        return;
      } else if ('Counter' in request) {
        controls1[request.Counter].value = request.Text;
      } else if ('ShowInfo' in request) {
        showInfo();
      } else if ('HideInfo' in request) {
        form2.hidden = true;
      } else if ('Close' in request) {
        clearTimeout(timer);
        form1.hidden = true;
        form2.hidden = true;
        $('#Closed').hidden = false;
        busy = true;
        queue = [];
      }
    }
    show();
    draining = false;
  }

  // Runs one thing in the game, then shows what it changed.
  function act(run) {
    if (!started || busy) return;
    run();
    queue.push(...json(core._tvx_requests()));
    if (!draining) drain();
  }

  // What a player hears of each command, in the live region: each telling is
  // a new line of it, so that the same words twice are heard twice.
  function announce(words) {
    if (!words) return;
    make('p', { textContent: words }, announcer);
    while (announcer.childElementCount > 3) announcer.firstElementChild.remove();
  }

  let shownCells = [];
  function show() {
    const view = json(core._tvx_view());
    drawBoard();
    view.Cells.forEach((words, i) => {
      if (shownCells[i] !== words) cells[i].setAttribute('aria-label', words);
    });
    shownCells = view.Cells;
    const board = $('#Board');
    board.setAttribute('aria-activedescendant', `cell-${view.CursorCol}-${view.CursorRow}`);
    announce(view.Said);
    if (view.Timer1 && timer === null && !busy) {
      timer = setTimeout(() => {
        timer = null;
        act(() => core._tvx_tick());
      }, view.Interval);
    }
  }

  // --- Start-up -------------------------------------------------------------
  // The main window is built and shown; its first activation starts a game.
  // What opening the game asked of the window, then the window as it stands.
  started = true;
  act(() => {});
  controls1.Button1.focus({ preventScroll: true });
  window.tarvex = {
    ready: true,
    dump: () => json(core._tvx_dump()),
  };

  // The worker of a new build, once it holds all of that build's files,
  // takes over now that this page runs its own pair: the next load is the
  // new build's.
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
})();
