// SPDX-License-Identifier: GPL-3.0-or-later
// The board the page shows, pixel by pixel against the driver's board image:
// in each colour scheme, and crisp when the window is scaled up.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    BOARD_CANVAS, boardShot, browserSession, compareBoard, Game, openPage, pixel, readPng, WINDOW_VIEWPORT,
} from './support.mjs';

const session = browserSession();

test('the board in each colour scheme is the driver\'s, with every piece on it', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const game = await Game.start(page);
    await game.step('new'); // the same state as at start, through the page's button
    // Blue, green, then gray again: each scheme is painted from another one.
    for (const command of ['color 3', 'color 1', 'color 2']) {
        await game.step(command);
        const problems = compareBoard(await boardShot(page), await game.driver.board(), game.driver.state.Images);
        assert.deepEqual(problems, [], `after ${command}`);
    }
    assert.deepEqual(errors, []);
});

test('at twice the window\'s size every board pixel is a square of four', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const small = await boardShot(page);
    await page.setViewportSize({ width: 2 * WINDOW_VIEWPORT.width, height: 2 * WINDOW_VIEWPORT.height });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const box = await page.locator(BOARD_CANVAS).boundingBox();
    assert.deepEqual([box.width, box.height], [2 * small.width, 2 * small.height]);
    const large = readPng(await page.screenshot({ clip: box }));
    let blurred = 0;
    for (let y = 0; y < large.height; ++y)
        for (let x = 0; x < large.width; ++x)
            if (pixel(large, x, y).join() !== pixel(small, x >> 1, y >> 1).join()) ++blurred;
    assert.equal(blurred, 0, 'screen pixels that are not their board pixel\'s colour');
    assert.deepEqual(errors, []);
});
