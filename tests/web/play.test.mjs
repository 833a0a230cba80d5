// SPDX-License-Identifier: GPL-3.0-or-later
// Play on the page by real mouse presses, checked after every event against
// the driver given the same events: a move and the computer's answer, and
// whole games to each result and its counter.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    boardShot, browserSession, compareBoard, expectState, Game, greenAnswer, openPage, readGame,
} from './support.mjs';

const session = browserSession();

test('a move by mouse and the computer\'s answer, shown and told', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    await expectState(page, game.driver.state, 'at start');

    await game.step('select 1'); // red knight 1 on column 8, row 7
    assert.equal(await page.getAttribute('#cell-8-7', 'aria-label'), 'red knight 1, selected, column 8, row 7');
    const before = game.driver.state.Images;
    await game.step('click 280 200'); // to column 7, row 5
    const answered = game.driver.state.Images;
    assert.equal(game.driver.state.GameState.MoveCount, 1);

    // The one green knight that moved, told as a player counts cells.
    const told = greenAnswer(before, answered);
    await page.waitForFunction((text) => document.querySelector('#Announcer').textContent.includes(text), told);
    assert.equal(await page.getAttribute('#cell-7-5', 'aria-label'), 'red knight 1, column 7, row 5');
    assert.equal(await page.getAttribute('#cell-8-7', 'aria-label'), 'empty, column 8, row 7');

    const problems = compareBoard(await boardShot(page), await game.driver.board(), answered);
    assert.deepEqual(problems, []);
    assert.deepEqual(errors, []);
});

// Each game ends in its message and counts in its field; the board at the end
// is the driver's. The golden games are played as their scripts say, every
// selection a press on the knight's picture.
const games = [
    { name: 'won', message: 'You have won ', counter: 'Edit1' },
    { name: 'drawn', message: 'It was a draw', counter: 'Edit3' },
    { name: 'obstacle', message: 'You have lost', counter: 'Edit2' },
    // Eleven presses that move nothing: every press is a move, and the
    // computer's knights fill the red start block first.
    { name: 'eleven presses on an empty cell', script: 'click 400 40\n'.repeat(11),
      message: 'You have lost', counter: 'Edit2' },
];

for (const { name, script, message, counter } of games) {
    test(`a whole game to its result: ${name}`, async () => {
        const { page, errors } = await openPage(session.browser, session.server.url);
        const game = await Game.start(page);
        await game.replay(script ?? readGame(name));
        assert.deepEqual(game.driver.messages, [message]);
        const counters = await page.evaluate(() => ['Edit1', 'Edit2', 'Edit3'].map(
            (name) => document.querySelector(`[data-name=${name}]`).value));
        assert.deepEqual(counters, ['Edit1', 'Edit2', 'Edit3'].map((field) => (field === counter ? '1' : '0')));
        const problems = compareBoard(await boardShot(page), await game.driver.board(), game.driver.state.Images);
        assert.deepEqual(problems, []);
        assert.deepEqual(errors, []);
    });
}
