// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone and on a desktop monitor: the whole window visible and
// as large as fits, nothing to scroll, and play by touch. Screenshots of both
// are kept in TARVEX_SHOTS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    browserSession, Game, openPage, saveShot,
} from './support.mjs';

const session = browserSession();

// Where the window stands in the viewport and whether anything scrolls.
async function fit(page) {
    return page.evaluate(() => {
        const rect = document.querySelector('#Form1').getBoundingClientRect();
        const root = document.scrollingElement;
        return {
            left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom,
            width: innerWidth, height: innerHeight, zoom: visualViewport.scale,
            scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
        };
    });
}

const screens = [
    { name: 'phone', shot: 'phone.png', touch: true,
      options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { name: 'desktop', shot: 'desktop.png', touch: false,
      options: { viewport: { width: 1280, height: 800 } } },
];

for (const { name, shot, touch, options } of screens) {
    test(`the whole window fits a ${name} screen and plays`, async () => {
        const { page, errors } = await openPage(session.browser, session.server.url, options);
        const f = await fit(page);
        // The browser need not zoom out: the page's own scale fits it.
        assert.deepEqual([f.width, f.height, f.zoom], [options.viewport.width, options.viewport.height, 1]);
        assert.equal(f.scrolls, false, 'the page scrolls');
        assert.ok(f.left >= -0.5 && f.top >= -0.5 && f.right <= f.width + 0.5 && f.bottom <= f.height + 0.5,
            `the window is not wholly in the viewport: ${JSON.stringify(f)}`);
        // As large as fits: it touches the viewport's sides or its top and bottom.
        const filled = Math.max((f.right - f.left) / f.width, (f.bottom - f.top) / f.height);
        assert.ok(filled > 0.97, `the window fills ${filled} of the viewport`);

        const game = await Game.start(page, { touch });
        await game.step('select 1');
        await game.step('click 280 200');
        assert.equal(game.driver.state.GameState.MoveCount, 1);
        assert.equal(await page.getAttribute('#cell-7-5', 'aria-label'), 'red knight 1, column 7, row 5');
        await saveShot(page, shot);
        assert.deepEqual(errors, []);
    });
}
