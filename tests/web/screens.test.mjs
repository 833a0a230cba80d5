// SPDX-License-Identifier: GPL-3.0-or-later
// The page on phones, on a desktop monitor and zoomed. Where the window fitted
// to the screen would make its text smaller than 14 CSS px, the controls flow
// under the board for a hand: every target at least 44 x 44 CSS px, every
// text at least 16 CSS px, nothing to scroll sideways. On a desktop the whole
// window shows, as large as fits. For a hand the board is drawn at device
// pixels, in the whole window each of its pixels covers a whole number of
// them: every grid line has one width, and the game plays. Screenshots are
// kept in TARVEX_SHOTS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    BOARD, BOARD_CANVAS, boardOnScreen, browserSession, Game, openPage, pixel, readPng, saveShot, WINDOW_VIEWPORT,
} from './support.mjs';

const session = browserSession();

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const screens = [
    { name: 'phone', shot: 'phone.png', hand: true, options: { viewport: { width: 390, height: 844 }, ...phone } },
    { name: 'small phone', shot: 'phone-small.png', hand: true,
      options: { viewport: { width: 320, height: 480 }, ...phone, deviceScaleFactor: 2 } },
    { name: 'phone in landscape', shot: 'phone-landscape.png', hand: true,
      options: { viewport: { width: 844, height: 390 }, ...phone } },
    { name: 'desktop', shot: 'desktop.png', hand: false, options: { viewport: { width: 1280, height: 800 } } },
];

// What a player sees and touches: the smallest text and target shown, and
// whether anything scrolls sideways.
async function measure(page) {
    return page.evaluate(() => {
        const shown = (element) => element.checkVisibility() && !element.closest('.unseen');
        const texts = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode())
            if (node.textContent.trim() && shown(node.parentElement))
                texts.push({ text: node.textContent.trim(), px: parseFloat(getComputedStyle(node.parentElement).fontSize) });
        for (const field of document.querySelectorAll('input, textarea'))
            if (shown(field)) texts.push({ text: field.dataset.name, px: parseFloat(getComputedStyle(field).fontSize) });
        const targets = [...document.querySelectorAll('button, input, [role=menuitem], #Board')].filter(shown)
            .map((element) => {
                const r = element.getBoundingClientRect();
                return { name: element.dataset.name ?? element.dataset.command ?? element.id, width: r.width, height: r.height };
            });
        const smallest = (list, size) => list.reduce((a, b) => (size(b) < size(a) ? b : a));
        const root = document.scrollingElement;
        return {
            hand: document.documentElement.classList.contains('hand'),
            text: smallest(texts, (t) => t.px),
            target: smallest(targets, (t) => Math.min(t.width, t.height)),
            scrollsAcross: root.scrollWidth > innerWidth,
        };
    });
}

// The board on the screen against the canvas the page draws. For a hand the
// canvas is drawn at device pixels: each of its pixels must be one device
// pixel of its colour. In the whole window each board pixel must be a square
// of k x k device pixels of its own colour, k whole. Says which, with k, or
// the board's scale where it is drawn at less than one device pixel a board
// pixel.
async function boardPixels(page) {
    if (await page.evaluate(() => document.documentElement.classList.contains('hand'))) {
        await boardOnScreen(page);
        return 'the board drawn at device pixels';
    }
    await page.evaluate(() => document.activeElement?.blur());
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const dpr = await page.evaluate(() => devicePixelRatio);
    const box = await page.locator(BOARD_CANVAS).boundingBox();
    // Within a thousandth of a device pixel: the window's scale comes as a
    // float through the layout.
    const whole = (value) => Math.abs(value - Math.round(value)) < 1e-3;
    const k = (box.width * dpr) / BOARD.width;
    if (k < 1 - 1e-3) return `${k} device pixels a board pixel`;
    assert.ok(whole(k) && whole((box.height * dpr) / BOARD.height), `${k} device pixels a board pixel`);
    assert.ok(whole(box.x * dpr) && whole(box.y * dpr), `the board stands between device pixels: ${box.x}, ${box.y}`);
    return `${await comparePixels(page, { x: Math.round(box.x * dpr), y: Math.round(box.y * dpr) }, Math.round(k), dpr)} device pixels a board pixel`;
}

async function comparePixels(page, at, k, dpr) {
    // A shot of whole CSS pixels around the board, cut to its device pixels.
    const clip = { x: Math.floor(at.x / dpr), y: Math.floor(at.y / dpr),
        width: Math.ceil((k * BOARD.width) / dpr) + 2, height: Math.ceil((k * BOARD.height) / dpr) + 2 };
    const whole = readPng(await page.screenshot({ clip, scale: 'device' }));
    const [ox, oy] = [at.x - clip.x * dpr, at.y - clip.y * dpr];
    const shot = { width: k * BOARD.width, height: k * BOARD.height };
    shot.at = (x, y) => pixel(whole, ox + x, oy + y);
    const own = await page.evaluate((selector) => {
        const canvas = document.querySelector(selector);
        return [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data];
    }, BOARD_CANVAS);
    let wrong = 0;
    let first = null;
    for (let y = 0; y < shot.height; ++y)
        for (let x = 0; x < shot.width; ++x) {
            const i = 4 * (Math.floor(y / k) * BOARD.width + Math.floor(x / k));
            const [r, g, b] = shot.at(x, y);
            if (r !== own[i] || g !== own[i + 1] || b !== own[i + 2]) {
                ++wrong;
                first ??= `(${x}, ${y})`;
            }
        }
    assert.equal(wrong, 0, `device pixels not their board pixel's colour, first at ${first}`);
    return k;
}

for (const { name, shot, hand, options } of screens) {
    test(`on a ${name} screen the page ${hand ? 'is laid out for a hand' : 'shows the whole window'} and plays`, async (t) => {
        const { page, errors } = await openPage(session.browser, session.server.url, options);
        const seen = await measure(page);
        t.diagnostic(`smallest text ${seen.text.px} px (${seen.text.text}), smallest target ` +
            `${seen.target.width} x ${seen.target.height} (${seen.target.name})`);
        assert.equal(seen.hand, hand);
        assert.equal(seen.scrollsAcross, false, 'the page scrolls sideways');
        if (hand) {
            assert.ok(seen.text.px >= 16, `text of ${seen.text.px} px: ${seen.text.text}`);
            assert.ok(seen.target.width >= 44 && seen.target.height >= 44, `a target of ${JSON.stringify(seen.target)}`);
        } else {
            const f = await page.evaluate(() => {
                const r = document.querySelector('#Form1').getBoundingClientRect();
                return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight };
            });
            assert.ok(f.left >= -0.5 && f.top >= -0.5 && f.right <= f.width + 0.5 && f.bottom <= f.height + 0.5,
                `the window is not wholly in the viewport: ${JSON.stringify(f)}`);
            const filled = Math.max((f.right - f.left) / f.width, (f.bottom - f.top) / f.height);
            assert.ok(filled > 0.97, `the window fills ${filled} of the viewport`);
            assert.ok(seen.text.px * filled * f.width / WINDOW_VIEWPORT.width >= 14 * 0.97, 'the window\'s text is smaller than 14 px');
        }
        t.diagnostic(await boardPixels(page));

        const game = await Game.start(page, { touch: options.hasTouch === true });
        await game.step('select 1');
        await game.step('click 280 200');
        assert.equal(game.driver.state.GameState.MoveCount, 1);
        assert.equal(await page.getAttribute('#cell-7-5', 'aria-label'), 'red knight 1, column 7, row 5');
        await saveShot(page, shot);
        assert.deepEqual(errors, []);
    });
}

// Browser zoom at 200 % on a 1280 x 800 screen: half the CSS pixels across,
// twice the device pixels to each. The text grows and the page turns to the
// layout for a hand.
test('zoomed to 200 % the text grows and the page is laid out for a hand', async () => {
    const textOn = async (options) => {
        const { page, context, errors } = await openPage(session.browser, session.server.url, options);
        const seen = await measure(page);
        const dpr = await page.evaluate(() => devicePixelRatio);
        const newButton = await page.evaluate(() =>
            parseFloat(getComputedStyle(document.querySelector('[data-name=Button1]')).fontSize) *
            document.querySelector('[data-name=Button1]').getBoundingClientRect().height /
            document.querySelector('[data-name=Button1]').offsetHeight);
        await boardPixels(page);
        await context.close();
        assert.deepEqual(errors, []);
        return { hand: seen.hand, scrollsAcross: seen.scrollsAcross, devicePx: newButton * dpr };
    };
    const plain = await textOn({ viewport: { width: 1280, height: 800 } });
    const zoomed = await textOn({ viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 });
    assert.equal(plain.hand, false);
    assert.equal(zoomed.hand, true);
    assert.equal(zoomed.scrollsAcross, false);
    assert.ok(zoomed.devicePx > 1.5 * plain.devicePx, `the New button's text: ${plain.devicePx} then ${zoomed.devicePx} device px`);
});
