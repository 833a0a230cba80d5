// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out what the core asks, in order. Each call of the board control
// returns a list: the board's changes (drawn, told, said, the mode buttons
// and the timer), a result's box, a counter's text, the dialog shown or
// hidden, the window closed. A result is a modal box: nothing else happens
// until it is closed, and what the game asked after it is carried out after
// it, in order.
import { calls } from './core.js';
import { showMessage } from './messages.js';
import { announce, hold, takeHeld } from './speech.js';

// What each request does to the windows, given once they are built.
const handlers = {
  board: () => {},
  modes: () => {},
  counter: () => {},
  showInfo: () => {},
  hideInfo: () => {},
  close: () => {},
  afterMessage: () => {},
};
export function onRequests(given) {
  Object.assign(handlers, given);
}

let started = false;
let busy = false;
// The window's timer: one shot for each Start of the changes. A tick that
// falls while a box is open waits until it is closed.
let timer = null;
let tickDue = false;

export const isBusy = () => busy;

// The window is built: what opening the game asked is carried out, and the
// player's commands run from now on.
export function start(requests) {
  started = true;
  carry(requests);
}

// Runs one call of the core and carries out what it asks; nothing runs while
// a box is open. A call made while another's list is carried out (the board
// taking the focus for a press) is carried out at once, before the rest.
export function act(call) {
  if (started && !busy) carry(call());
}

// The board's focus comes and goes while a box is open too.
export function actAlways(call) {
  if (started) carry(call());
}

function carry(requests) {
  for (const [i, request] of requests.entries()) {
    if ('Changes' in request) {
      const next = requests[i + 1];
      carryChanges(request.Changes, next !== undefined && 'Message' in next);
    } else if ('Message' in request) {
      busy = true;
      showMessage(request.Message, takeHeld()).then((before) => {
        busy = false;
        carry(requests.slice(i + 1));
        handlers.afterMessage(before);
        if (tickDue) tick();
      });
      return;
    } else if ('Counter' in request) {
      handlers.counter(request.Counter, request.Text);
    } else if ('ShowInfo' in request) {
      handlers.showInfo();
    } else if ('HideInfo' in request) {
      handlers.hideInfo();
    } else if ('Close' in request) {
      setTimer('Stop');
      busy = true;
      handlers.close();
      return;
    }
  }
}

// In the order a window carries out a change set: draws anew, tells
// assistive technologies of the cells, says the words, sets the mode
// buttons and its timer. The words wait for the computer's answer when one
// is due, and go into the result's box when one follows.
function carryChanges(changes, beforeBox) {
  handlers.board(changes);
  if (changes.Timer === 'Start' || beforeBox) hold(changes.Words);
  else announce(changes.Words);
  if (changes.Modes) handlers.modes(changes.Modes);
  setTimer(changes.Timer, changes.Interval);
}

function setTimer(change, interval) {
  if (change === 'None') return;
  clearTimeout(timer);
  timer = null;
  tickDue = false;
  if (change === 'Start') timer = setTimeout(tick, interval);
}

function tick() {
  timer = null;
  tickDue = busy;
  if (!busy) act(calls.tick);
}
