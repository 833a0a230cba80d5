// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar from the core's menu table, by mouse and by keyboard as on
// the desktop (F10 or Alt reaches it, the arrows walk it, Enter or Space
// chooses, Escape leaves), and for a hand the menu's commands that no button
// has, as buttons under the counters.
import { calls, layout } from './core.js';
import { $, make } from './dom.js';
import { act, isBusy } from './requests.js';

const menus = {};
const items = {};
let bar;
let fallbackFocus;
let beforeMenu = null;

const itemNamed = (name) => layout.Main.Menu.find((i) => i.Name === name);

// `fallback` takes the focus when the menu bar is left and the control that
// had it is gone.
export function buildMenuBar(fallback) {
  fallbackFocus = fallback;
  bar = $('#MainMenu1');
  const form1 = $('#Form1');
  menus[''] = bar;
  for (const item of layout.Main.Menu) {
    const parent = menus[item.Parent];
    const entry = make('div', { textContent: item.Caption, tabIndex: -1 }, parent);
    entry.dataset.name = item.Name;
    entry.setAttribute('role', 'menuitem');
    items[item.Name] = entry;
    if (item.Opens) {
      const menu = make('div', { hidden: true }, item.Parent ? parent : form1);
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', item.Caption);
      menu.dataset.of = item.Name;
      entry.setAttribute('aria-haspopup', 'menu');
      entry.setAttribute('aria-expanded', 'false');
      menus[item.Name] = menu;
    }
  }
  bar.firstChild.tabIndex = 0;

  for (const [name, entry] of Object.entries(items)) {
    const item = itemNamed(name);
    entry.addEventListener('click', (e) => {
      e.stopPropagation();
      if (item.Opens && !menus[name].hidden && !item.Parent) closeMenus();
      else choose(name);
    });
    entry.addEventListener('pointerenter', () => {
      if (item.Opens && item.Parent) openMenu(name);
    });
    entry.addEventListener('keydown', (e) => menuKey(e, name));
  }
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('[role=menu], [role=menubar]')) closeMenus();
  });
  // F10 at once; Alt once it is let go without another key between, as
  // Alt with a letter is a key of its own (the page's key to the board).
  let altAlone = false;
  const reachable = () => !isBusy() && form1.contains(document.activeElement || form1);
  const reachBar = (e) => {
    if (!reachable()) return;
    e.preventDefault();
    beforeMenu = document.activeElement;
    bar.firstChild.focus();
  };
  document.addEventListener('keydown', (e) => {
    altAlone = e.key === 'Alt' && !e.repeat ? true : altAlone && e.key === 'Alt';
    if (e.key === 'F10') reachBar(e);
    else if (e.key === 'Alt' && reachable()) e.preventDefault();
  }, true);
  document.addEventListener('keyup', (e) => {
    if (e.key === 'Alt' && altAlone) reachBar(e);
    altAlone = false;
  }, true);
}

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

export function closeMenus() {
  for (const [name, m] of Object.entries(menus)) {
    if (name === '') continue;
    m.hidden = true;
    items[name].setAttribute('aria-expanded', 'false');
  }
}

// Opens the item's menu, or runs its command.
function choose(name) {
  if (itemNamed(name).Opens) return openMenu(name);
  closeMenus();
  act(() => calls.control(name));
  return null;
}

function menuKey(e, name) {
  const entry = items[name];
  const siblings = [...entry.parentElement.children].filter((c) => c.getAttribute('role') === 'menuitem');
  const at = siblings.indexOf(entry);
  const topLevel = entry.parentElement === bar;
  const item = itemNamed(name);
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
      (beforeMenu && beforeMenu.isConnected ? beforeMenu : fallbackFocus).focus();
    }
  } else return;
  e.preventDefault();
}

// For a hand, the menu's commands that no button has stand as buttons, under
// their menu's caption, at the end of `client`.
export function buildHandMenu(client) {
  const handMenu = make('div', { id: 'HandMenu' }, client);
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
}
