// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the page, read from Chromium's accessibility
// tree: each cell named by what stands there and where, the cursor's cell
// focused, and the live region telling each command in the game's words. And
// a press on the board takes the keyboard focus there, so that keys after
// mouse or touch play act on the board.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    accessibilityTree, browserSession, cellWords, expectHeard, Game, heard, openPage,
} from './support.mjs';

const session = browserSession();

const cellOf = ({ Left, Top }) => `column ${(Left - 28) / 40 + 1}, row ${(Top - 54) / 40 + 1}`;

// The green knight that moved between two states, told as the page tells it.
function answer(before, after) {
    const moved = [];
    for (let n = 2; n <= 13; ++n) {
        const [b, a] = [before[`Image${n}`], after[`Image${n}`]];
        if (b.Left !== a.Left || b.Top !== a.Top) moved.push(`Green knight from ${cellOf(b)} to ${cellOf(a)}.`);
    }
    assert.equal(moved.length, 1, 'one green knight answers');
    return moved[0];
}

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
    assert.equal(grid.description, 'Arrow keys move over the squares; Space or Enter presses the square.');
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

test('the answer that ends a game is heard before its result', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    for (let move = 1; move < 11; ++move) await game.step('click 400 40');
    const before = game.driver.state.Images;
    let said = null;
    await game.step('click 400 40', async () => {
        await game.press(400, 40);
        await page.waitForSelector('#MessageBox', { state: 'visible' });
        said = await heard(page);
    });
    assert.deepEqual(game.driver.messages, ['You have lost']);
    assert.ok(said.endsWith(`${answer(before, game.driver.state.Images)} You have lost.`), said);
    assert.deepEqual(errors, []);
});

// The frame that shows the board's focus, as the canvas shows the cursor's
// cell: a ring of white, black, black, white just inside its square.
async function frameShown(page, col, row) {
    return page.evaluate(([left, top]) => {
        const canvas = document.querySelector('#Board canvas');
        // The square's second row: the outer white ring, then the black one.
        const data = canvas.getContext('2d').getImageData(left, top + 1, 39, 1).data;
        const at = (x) => [...data.subarray(4 * x, 4 * x + 3)].join();
        return [0, 1, 19, 37, 38].map(at).join(' ') === '255,255,255 0,0,0 0,0,0 0,0,0 255,255,255';
    }, [19 + 40 * (col - 1), 19 + 40 * (row - 1)]);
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
