// SPDX-License-Identifier: GPL-3.0-or-later
// The start board: the picture of the board the build drew with the core,
// shown before the script runs. It must be the very board the game then
// draws, stand where that board will stand, and be gone once the game's own
// board is there.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    BOARD_CANVAS, browserSession, openPage, PHONE, readPng,
} from './support.mjs';

const session = browserSession();
const START_BOARD = '#StartBoard';
// A desktop's screen, where the window, scaled to fit, draws its board at
// its own size.
const DESKTOP = { viewport: { width: 1000, height: 800 } };

// The page as it stands before its script runs: the browser's first paint.
async function beforeScript(contextOptions) {
    const context = await session.browser.newContext({ ...contextOptions, javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(session.server.url);
    await page.locator(START_BOARD).evaluate((image) => image.decode());
    return { context, page };
}

test('the start board is the board the game draws first, pixel for pixel', async () => {
    const picture = readPng(Buffer.from(await (await fetch(new URL('start-board.png', session.server.url))).arrayBuffer()));
    const { context, page, errors } = await openPage(session.browser, session.server.url, DESKTOP);
    const board = await page.locator(BOARD_CANVAS).evaluate((canvas) => ({
        width: canvas.width,
        height: canvas.height,
        data: [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data],
    }));
    assert.deepEqual({ width: picture.width, height: picture.height }, { width: board.width, height: board.height });
    let differing = 0;
    for (let i = 0; i < board.data.length; ++i) if (picture.data[i] !== board.data[i]) ++differing;
    assert.equal(differing, 0, 'bytes of the start board differ from the game\'s first board');
    assert.equal(await page.locator(START_BOARD).count(), 0, 'the start board stays beside the game\'s');
    assert.deepEqual(errors, []);
    await context.close();
});

// In the layout for a hand, a phone upright and on its side and a small
// window: the start board stands where the game's board then stands, within
// a few CSS pixels (the game's board keeps each of its grid lines on whole
// device pixels). On a desktop's screen it stands in the window as the first
// paint lays it out, which the script then scales to fit.
const PLACES = [
    ['a phone upright', PHONE],
    ['a phone on its side', { ...PHONE, viewport: { width: 844, height: 390 } }],
    ['a small window', { viewport: { width: 562, height: 537 } }],
];
const SLACK = 6;
for (const [what, options] of PLACES) {
    test(`the start board stands where the board will: ${what}`, async () => {
        const first = await beforeScript(options);
        const start = await first.page.locator(START_BOARD).boundingBox();
        await first.context.close();
        const { context, page, errors } = await openPage(session.browser, session.server.url, options);
        const board = await page.locator(BOARD_CANVAS).boundingBox();
        for (const side of ['x', 'y', 'width', 'height'])
            assert.ok(Math.abs(start[side] - board[side]) <= SLACK,
                `${side}: the start board ${JSON.stringify(start)}, the board ${JSON.stringify(board)}`);
        assert.deepEqual(errors, []);
        await context.close();
    });
}
