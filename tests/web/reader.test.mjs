// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the page, read from Chromium's accessibility
// tree: each cell named by what stands there and where, the cursor's cell
// focused, and the live region telling each command in the game's words. And
// a press on the board takes the keyboard focus there, so that keys after
// mouse or touch play act on the board.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    accessibilityTree, browserSession, cellWords, DESKTOP_VIEWPORT, expectHeard, Game, greenAnswer as answer,
    heard, openPage,
} from './support.mjs';

const session = browserSession();

test('each cell is named by what stands there, then where, and the cursor\'s cell is focused', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    const cells = async () => {
        const tree = await accessibilityTree(page);
        const grid = tree.filter((node) => node.role === 'gridcell');
        return {
            names: Object.fromEntries(grid.map((node) => [node.id, node.name])),
            // The focused control, and the cell a screen reader says in it.
            focused: tree.filter((node) => node.focused && node.role !== 'RootWebArea')
                .map((node) => `${node.name}: ${node.active}`),
        };
    };
    await page.focus('#Board');
    const grid = (await accessibilityTree(page)).find((node) => node.role === 'grid');
    assert.equal(grid.name, 'Board');
    assert.equal(grid.description, 'Arrow keys move over the squares; Space or Enter presses the square. ' +
        'Alt+J brings you to the board from anywhere on the page, and back again.');
    let seen = await cells();
    assert.deepEqual(seen.names, cellWords(game.driver.state));
    assert.deepEqual(seen.focused, ['Board: red knight 1, column 8, row 7']);

    await game.step('select 1', () => page.keyboard.press('Space'));
    await game.step('click 280 200', async () => {
        for (const key of ['ArrowUp', 'ArrowUp', 'ArrowLeft']) await page.keyboard.press(key);
        await page.keyboard.press('Enter');
    });
    seen = await cells();
    assert.deepEqual(seen.names, cellWords(game.driver.state));
    assert.deepEqual(seen.focused, ['Board: red knight 1, column 7, row 5']);

    // An arrow at a side of the board moves nothing and says so.
    for (const [keys, words] of [
        [['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight'], 'Right edge of the board.'],
        [['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp'], 'Top edge of the board.'],
    ]) {
        for (const key of keys) await page.keyboard.press(key);
        await expectHeard(page, words, keys.join(' '));
    }
    assert.deepEqual((await cells()).focused, ['Board: empty, column 10, row 1']);
    assert.deepEqual(errors, []);
});

test('a selection, a move with its answer and the window\'s commands are heard', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    assert.equal(await heard(page), '', 'nothing is said at start');

    await game.step('select 4');
    await expectHeard(page, 'Red knight 4 selected.');
    await game.step('select 1');
    await expectHeard(page, 'Red knight 1 selected.');
    const before = game.driver.state.Images;
    await game.step('click 280 200');
    await expectHeard(page, `Red knight 1 to column 7, row 5. ${answer(before, game.driver.state.Images)}`);
    const moved = game.driver.state.Images;
    await game.step('click 400 40');
    await expectHeard(page, `No knight selected: your turn is spent. ${answer(moved, game.driver.state.Images)}`);

    for (const [command, words] of [
        ['obstacle', 'Obstacle mode is on.'],
        ['color 3', 'The board is Blue.'],
        ['usual', 'Usual mode is on.'],
        ['new', 'New game: every knight on its start square.'],
    ]) {
        await game.step(command);
        await expectHeard(page, words, command);
    }
    assert.deepEqual(errors, []);
});

// A game that ends in a loss after eleven presses that move nothing, played
// on the page beside the driver; the last press is made by `lastPress`,
// which sees the result's box while it shows.
async function lose(game, lastPress) {
    for (let move = 1; move < 11; ++move) await game.step('click 400 40');
    const before = game.driver.state.Images;
    await game.step('click 400 40', () => lastPress());
    assert.deepEqual(game.driver.messages, ['You have lost']);
    return answer(before, game.driver.state.Images);
}

test('a result is said once: the last move and the answer in its box, then the cursor\'s cell', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    let said = null;
    let box = null;
    const told = await lose(game, async () => {
        await game.press(400, 40);
        await page.waitForSelector('#MessageBox', { state: 'visible' });
        said = await heard(page);
        const tree = await accessibilityTree(page);
        box = tree.find((node) => node.id === 'MessageBox');
    });
    // The live region says neither the last move, nor the answer, nor the
    // result: a screen reader would say them after the box.
    assert.doesNotMatch(said, /lost/);
    assert.ok(!said.endsWith(told), said);
    // The box is a dialog that says the last press, the answer, then the
    // result (an alert dialog would be said twice: as an alert and as the
    // window the focus enters).
    assert.equal(box.role, 'dialog');
    assert.equal(box.description, `No knight selected: your turn is spent. ${told} You have lost`);

    // Closed, the focus is back on the board and its cursor's cell is the
    // one a screen reader says; the live region says nothing more.
    await page.waitForFunction(() => document.activeElement?.id === 'Board' &&
        document.activeElement.hasAttribute('aria-activedescendant'));
    const tree = await accessibilityTree(page);
    const focused = tree.filter((node) => node.focused && node.role !== 'RootWebArea');
    assert.deepEqual(focused.map((node) => `${node.role} ${node.name}: ${node.active}`),
        ['grid Board: empty, column 10, row 1']);
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.equal(await heard(page), said, 'the live region spoke after the box');
    assert.deepEqual(errors, []);
});

test('the mode buttons tell which mode is on', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, { viewport: DESKTOP_VIEWPORT });
    const game = await Game.start(page);
    const modes = async () => {
        const tree = await accessibilityTree(page);
        return Object.fromEntries(['Obstacle', 'Usual'].map((name) => [name,
            tree.find((node) => node.role === 'button' && node.name === name)?.pressed]));
    };
    assert.deepEqual(await modes(), { Obstacle: 'false', Usual: 'true' }, 'at start');
    for (const [command, menu, pressed] of [
        ['obstacle', null, { Obstacle: 'true', Usual: 'false' }],
        ['usual', ['Game1', 'Exit1', 'No1'], { Obstacle: 'false', Usual: 'true' }],
        ['obstacle', ['Game1', 'Exit1', 'Yes1'], { Obstacle: 'true', Usual: 'false' }],
        ['new', null, { Obstacle: 'true', Usual: 'false' }],
        ['usual', null, { Obstacle: 'false', Usual: 'true' }],
    ]) {
        await game.step(command, menu ? () => game.menu(...menu) : undefined);
        assert.deepEqual(await modes(), pressed, `after ${command}${menu ? ' by the menu' : ''}`);
    }
    assert.deepEqual(errors, []);
});

// The frame that shows the board's focus, as the canvas shows the cursor's
// cell: a ring of white, black, black, white just inside its square.
async function frameShown(page, col, row) {
    return page.evaluate(([col, row]) => {
        const { Squares, SquareSize: size } = window.tarvex.layout.Grid;
        const [, , left, top] = Squares.find(([c, r]) => c === col && r === row);
        const canvas = document.querySelector('#Board canvas');
        // The square's second row: the outer white ring, then the black one,
        // each read where the board as shown shows it.
        const at = (x) => {
            const [sx, sy] = window.tarvex.shownPixel(left + x, top + 1);
            return [...canvas.getContext('2d').getImageData(sx, sy, 1, 1).data.subarray(0, 3)].join();
        };
        const middle = Math.floor(size / 2);
        return [0, 1, middle, size - 2, size - 1].map(at).join(' ') ===
            '255,255,255 0,0,0 0,0,0 0,0,0 255,255,255';
    }, [col, row]);
}

for (const touch of [false, true]) {
    test(`a ${touch ? 'touch' : 'mouse press'} on the board takes the keys there, framed once a key is used`, async () => {
        const { page, errors } = await openPage(session.browser, session.server.url, { hasTouch: touch });
        const game = await Game.start(page, { touch });
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button1');
        await game.step('select 1');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Board');
        assert.equal(await page.getAttribute('#Board', 'aria-activedescendant'), 'cell-8-7');
        assert.equal(await frameShown(page, 8, 7), false, 'a frame after a press');

        // Space presses the cursor's cell, where the player pressed: the
        // knight stays selected, and no new game starts.
        await game.step('select 1', () => page.keyboard.press('Space'));
        assert.equal(await frameShown(page, 8, 7), true, 'no frame once a key is used');
        await game.step('click 280 200', async () => {
            for (const key of ['ArrowUp', 'ArrowUp', 'ArrowLeft', 'Enter']) await page.keyboard.press(key);
        });
        assert.equal(game.driver.state.GameState.MoveCount, 1);

        // A press on another cell moves the cursor there.
        await game.step('click 400 40');
        assert.equal(await page.getAttribute('#Board', 'aria-activedescendant'), 'cell-10-1');
        assert.equal(await frameShown(page, 10, 1), false, 'a frame after a press');
        assert.deepEqual(errors, []);
    });
}
