// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and what a screen reader finds: the tab order, the board as
// a grid whose cursor the arrow keys move, a move by keys, and every cell's
// words against the driver's pieces.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    browserSession, cellWords, DESKTOP_VIEWPORT, Game, openPage,
} from './support.mjs';

const session = browserSession();

async function pageCellWords(page) {
    return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Board [role=gridcell]')]
        .map((cell) => [cell.id, cell.getAttribute('aria-label')])));
}

test('the tab order ends on the board, a grid of ten rows of ten cells', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    await page.focus('[data-name=Button1]');
    const order = [];
    for (let i = 0; i < 7; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => {
            const focused = document.activeElement;
            return focused.id === 'Board' ? 'Board' : focused.dataset.name;
        }));
    }
    assert.deepEqual(order, ['Button2', 'Edit1', 'Edit2', 'Button3', 'Button4', 'Edit3', 'Board']);

    const grid = await page.evaluate(() => {
        const board = document.querySelector('#Board');
        const rows = [...board.querySelectorAll('[role=row]')];
        return {
            role: board.getAttribute('role'),
            label: board.getAttribute('aria-label'),
            rows: rows.map((row) => [...row.querySelectorAll('[role=gridcell]')].length),
            firstRow: [...rows[0].querySelectorAll('[role=gridcell]')].map((cell) => cell.id),
        };
    });
    assert.deepEqual(grid, {
        role: 'grid',
        label: 'Board',
        rows: Array(10).fill(10),
        firstRow: Array.from({ length: 10 }, (_, i) => `cell-${i + 1}-1`),
    });
    assert.deepEqual(errors, []);
});

test('a move by keys, the cursor named on the board and every cell told', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    const cursor = () => page.getAttribute('#Board', 'aria-activedescendant');
    await page.focus('#Board');
    assert.equal(await cursor(), 'cell-8-7');
    assert.deepEqual(await pageCellWords(page), cellWords(game.driver.state));

    // The arrows stop at the board's sides.
    for (const [key, times, cell] of [['ArrowRight', 5, 'cell-10-7'], ['ArrowDown', 5, 'cell-10-10'],
        ['ArrowLeft', 12, 'cell-1-10'], ['ArrowUp', 12, 'cell-1-1']]) {
        for (let i = 0; i < times; ++i) await page.keyboard.press(key);
        assert.equal(await cursor(), cell, `${key} x ${times}`);
    }
    for (let i = 0; i < 7; ++i) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < 6; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await cursor(), 'cell-8-7');

    // Space on red knight 1 selects it; two up, one left and Enter move it
    // there, as the mouse would; the computer answers.
    await game.step('select 1', () => page.keyboard.press('Space'));
    assert.equal(await page.getAttribute('#cell-8-7', 'aria-label'), 'red knight 1, selected, column 8, row 7');
    await game.step('click 280 200', async () => {
        for (const key of ['ArrowUp', 'ArrowUp', 'ArrowLeft']) await page.keyboard.press(key);
        assert.equal(await cursor(), 'cell-7-5');
        await page.keyboard.press('Enter');
    });
    assert.equal(game.driver.state.GameState.MoveCount, 1);
    assert.deepEqual(await pageCellWords(page), cellWords(game.driver.state));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Board');
    assert.deepEqual(errors, []);
});

// The page's key to the board, as the core names it ("Alt+J").
async function boardFocusKey(page) {
    const { Modifier, Letter } = await page.evaluate(() => window.tarvex.layout.BoardFocusKey);
    return { said: `${Modifier}+${Letter}`, pressed: `${Modifier}+Key${Letter}` };
}

test('the key to the board brings the focus there from anywhere and back, the tab order kept', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, { viewport: DESKTOP_VIEWPORT });
    await Game.start(page);
    const key = await boardFocusKey(page);
    const focused = () => page.evaluate(() => {
        const element = document.activeElement;
        return element.id === 'Board' ? 'Board' : element.dataset.name ?? element.tagName;
    });
    const open = () => page.evaluate(() => [...document.querySelectorAll('[role=menu]')].filter((m) => !m.hidden).length);

    // The board's description says the key, after the keys that play it.
    const description = await page.evaluate(() => document.getElementById(
        document.querySelector('#Board').getAttribute('aria-describedby')).textContent);
    assert.match(description, new RegExp(`^Arrow keys .*\\. ${key.said.replace('+', '\\+')} brings you to the board`));

    // From a control to the board and back to it; from the board with
    // nothing to go back to, to the first tab stop.
    for (const [from, reached] of [
        ['[data-name=Button1]', ['Board', 'Button1']],
        ['[data-name=Edit2]', ['Board', 'Edit2']],
        ['[data-name=Button4]', ['Board', 'Button4']],
        ['#Board', ['Button1', 'Board', 'Button1']],
    ]) {
        await page.focus(from);
        const seen = [];
        for (const _ of reached) {
            await page.keyboard.press(key.pressed);
            seen.push(await focused());
        }
        assert.deepEqual(seen, reached, `${key.said} from ${from}`);
    }
    // Focus taken elsewhere in between leaves nothing to go back to.
    await page.focus('[data-name=Edit1]');
    await page.keyboard.press(key.pressed);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Board');
    await page.keyboard.press(key.pressed);
    assert.equal(await focused(), 'Button1', 'back after Shift+Tab and Tab');

    // From an open menu: the menus close, and the way back is the first
    // tab stop. Alt alone still reaches the menu bar, the key does not.
    await page.focus('[data-name=Button2]');
    await page.keyboard.press('F10');
    await page.keyboard.press('Enter');
    assert.equal(await open(), 1);
    await page.keyboard.press(key.pressed);
    assert.equal(await focused(), 'Board');
    assert.equal(await open(), 0);
    await page.keyboard.press(key.pressed);
    assert.equal(await focused(), 'Button1');
    await page.keyboard.press('Alt');
    assert.equal(await focused(), 'Game1', 'Alt alone');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'Button1');

    // The tab order is as the window's.
    const order = [];
    for (let i = 0; i < 7; ++i) {
        await page.keyboard.press('Tab');
        order.push(await focused());
    }
    assert.deepEqual(order, ['Button2', 'Edit1', 'Edit2', 'Button3', 'Button4', 'Edit3', 'Board']);
    assert.deepEqual(errors, []);
});

test('the counters are read-only and look as the window\'s edits', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    await Game.start(page);
    const counters = await page.evaluate(() => window.tarvex.layout.Main.Counters.map((c) => c.Control));
    for (const name of counters) {
        const selector = `[data-name=${name}]`;
        await page.focus(selector);
        await page.keyboard.type('12');
        const seen = await page.evaluate((s) => {
            const edit = document.querySelector(s);
            const style = getComputedStyle(edit);
            return { readOnly: edit.readOnly, value: edit.value, background: style.backgroundColor, color: style.color };
        }, selector);
        assert.deepEqual(seen, { readOnly: true, value: '0', background: 'rgb(0, 128, 128)', color: 'rgb(255, 255, 255)' }, name);
    }
    assert.deepEqual(errors, []);
});

test('entered by a key the grid is said first, then its cursor\'s cell; each cell\'s words are its text', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    const key = await boardFocusKey(page);
    const active = () => page.getAttribute('#Board', 'aria-activedescendant');
    for (const [from, enter] of [['[data-name=Button1]', key.pressed], ['[data-name=Edit3]', 'Tab']]) {
        await page.focus(from);
        await page.keyboard.press(enter);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Board', enter);
        assert.equal(await active(), null, `${enter}: the grid alone first`);
        await page.waitForFunction(() => document.querySelector('#Board').getAttribute('aria-activedescendant') === 'cell-8-7');
        // Left, the board has no active cell.
        await page.keyboard.press(key.pressed);
        assert.equal(await active(), null, `${enter}: left`);
    }
    const texts = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Board [role=gridcell]')]
        .map((cell) => [cell.id, cell.textContent])));
    assert.deepEqual(texts, cellWords(game.driver.state));
    assert.deepEqual(errors, []);
});
