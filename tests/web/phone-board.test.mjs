// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a phone: as wide as the screen allows at every device-pixel
// ratio, drawn at the screen's own device pixels (each grid line one width,
// each square one size, nothing blurred), a press landing on the board pixel
// it shows, and a finger's tap one press while a swipe, a long press or a
// pinch presses nothing. Screenshots are kept in TARVEX_SHOTS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BOARD_CANVAS, boardOnScreen, browserSession, Game, openPage, saveShot } from './support.mjs';

const session = browserSession();

const BLACK = [0, 0, 0].join();
const RATIOS = [1, 1.5, 2, 2.625, 3, 4];
// The screens, each with the smallest square a player's finger must get on
// it, in CSS px.
const SCREENS = [
    { name: 'portrait', width: 390, height: 844, smallest: 32, ratios: RATIOS },
    { name: 'landscape', width: 844, height: 390, smallest: 26, ratios: RATIOS },
    { name: 'wide phone', width: 412, height: 915, smallest: 32, ratios: [2.625] },
    { name: 'small phone', width: 320, height: 480, smallest: 26, ratios: [2, 3] },
];
const phone = (width, height, ratio) =>
    ({ viewport: { width, height }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });

// The lengths of the runs along a line of device pixels: black (the grid's
// lines) and not.
function runs(length, colourAt) {
    const found = [];
    for (let i = 0; i < length; ++i) {
        const black = colourAt(i).join() === BLACK;
        if (!found.length || found.at(-1).black !== black) found.push({ black, length: 0 });
        ++found.at(-1).length;
    }
    return found;
}

// Across and down the middle of the fifth row and column, which no piece
// stands on at the start: the margin, then eleven lines with ten squares
// between them, each line as wide as the others, each square as wide too.
function grid(shown, t) {
    const middle = (length) => Math.round((198 / 441) * length);
    const across = runs(shown.width, (x) => shown.at(x, middle(shown.height)));
    const down = runs(shown.height, (y) => shown.at(middle(shown.width), y));
    const measure = (list, where) => {
        const inner = list.slice(1, -1);
        assert.equal(inner.length, 21, `${where}: ${JSON.stringify(list)}`);
        const lines = new Set(inner.filter((r) => r.black).map((r) => r.length));
        const squares = new Set(inner.filter((r) => !r.black).map((r) => r.length));
        assert.equal(lines.size, 1, `${where}: lines of ${[...lines]} device px`);
        assert.equal(squares.size, 1, `${where}: squares of ${[...squares]} device px`);
        return { line: [...lines][0], square: [...squares][0] };
    };
    const a = measure(across, 'across');
    const d = measure(down, 'down');
    assert.deepEqual(a, d, 'the squares are not square');
    t.diagnostic(`lines ${a.line} device px, squares ${((a.line + a.square) / shown.dpr).toFixed(2)} CSS px, ` +
        `board ${shown.box.width.toFixed(1)} x ${shown.box.height.toFixed(1)} CSS px`);
    return (a.line + a.square) / shown.dpr;
}

for (const screen of SCREENS) {
    test(`in ${screen.name} (${screen.width} x ${screen.height}) the board fills the screen, crisp at every ratio`, async (t) => {
        const widths = [];
        for (const ratio of screen.ratios) {
            const { page, context, errors } =
                await openPage(session.browser, session.server.url, phone(screen.width, screen.height, ratio));
            const shown = await boardOnScreen(page);
            const square = grid(shown, t);
            assert.ok(square >= screen.smallest, `at ${ratio}: squares of ${square} CSS px`);
            widths.push({ ratio, width: shown.box.width });
            if (ratio === 2 || ratio === 2.625 || ratio === 3 || screen.ratios.length === 1)
                await saveShot(page, `phone-${screen.width}x${screen.height}-at-${ratio}.png`);
            assert.deepEqual(errors, []);
            await context.close();
        }
        // No ratio makes the board smaller than another does, but for the
        // rounding of its squares to whole device pixels.
        const widest = Math.max(...widths.map((w) => w.width));
        for (const { ratio, width } of widths)
            assert.ok(width >= 0.98 * widest, `at ${ratio} the board is ${width} CSS px wide, elsewhere ${widest}`);
    });
}

// A press lands on the board pixel the screen shows: at the edges of a
// square's window of presses, as the driver has them.
test('at a ratio of 2.625 a tap lands on the board pixel under it, edges and all', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, phone(412, 915, 2.625));
    const game = await Game.start(page, { touch: true });
    // Knight 1 can reach the square whose presses run from 261 to 298
    // across: one pixel short of it the press spends the turn, on it the
    // knight moves.
    for (const command of ['select 1', 'click 260 200', 'select 1', 'click 261 200'])
        await game.step(command);
    assert.equal(game.driver.state.GameState.MoveCount, 2);
    assert.deepEqual(errors, []);
});

// Raw touches through the browser's input, as a finger makes them.
async function fingers(page) {
    const client = await page.context().newCDPSession(page);
    const send = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    return {
        tap: async (x, y) => { await send('touchStart', [{ x, y }]); await send('touchEnd', []); },
        swipe: async (x, y, dy) => {
            await send('touchStart', [{ x, y }]);
            for (let i = 1; i <= 10; ++i) { await send('touchMove', [{ x, y: y + (dy * i) / 10 }]); await pause(16); }
            await send('touchEnd', []);
        },
        hold: async (x, y, ms) => { await send('touchStart', [{ x, y }]); await pause(ms); await send('touchEnd', []); },
        pinch: async (x, y) => {
            await send('touchStart', [{ x: x - 10, y, id: 0 }, { x: x + 10, y, id: 1 }]);
            for (let i = 1; i <= 5; ++i) {
                await send('touchMove', [{ x: x - 10 - 8 * i, y, id: 0 }, { x: x + 10 + 8 * i, y, id: 1 }]);
                await pause(16);
            }
            await send('touchEnd', []);
        },
    };
}

test('a tap is one press; a swipe, a long press and a pinch press nothing', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, phone(390, 844, 3));
    await page.locator(BOARD_CANVAS).scrollIntoViewIfNeeded();
    const box = await page.locator(BOARD_CANVAS).boundingBox();
    // An empty square in the middle of the board.
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const moves = async () => {
        await page.waitForTimeout(400);
        return page.evaluate(() => window.tarvex.dump().GameState.MoveCount);
    };
    const finger = await fingers(page);
    await finger.swipe(x, y, -120);
    assert.equal(await moves(), 0, 'a swipe pressed');
    await finger.hold(x, y, 900);
    assert.equal(await moves(), 0, 'a long press pressed');
    await finger.pinch(x, y);
    assert.equal(await moves(), 0, 'a pinch pressed');
    await page.locator(BOARD_CANVAS).scrollIntoViewIfNeeded();
    const again = await page.locator(BOARD_CANVAS).boundingBox();
    await finger.tap(again.x + again.width / 2, again.y + again.height / 2);
    assert.equal(await moves(), 1, 'a tap is not one press');
    assert.deepEqual(errors, []);
});
