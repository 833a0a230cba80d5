// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the web's own tools judge it: its Content-Security-Policy holds
// through a whole game without a single violation, and axe-core finds no
// violation, target sizes included, on a desktop and on a phone: on load,
// with the rules open and with a result showing.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import {
    browserSession, DESKTOP_VIEWPORT, Game, PHONE, readGame, waitReady,
} from './support.mjs';

const session = browserSession();
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The page with every policy violation and every error it logs recorded from
// its first script on.
async function openWatched(contextOptions) {
    const context = await session.browser.newContext(contextOptions);
    await context.addInitScript(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation',
            (e) => window.violations.push(`${e.effectiveDirective} ${e.blockedURI}`));
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
    await page.goto(session.server.url);
    await waitReady(page);
    return { context, page, errors };
}

test('a whole game under the page\'s Content-Security-Policy raises no violation', async () => {
    const { context, page, errors } = await openWatched({ viewport: DESKTOP_VIEWPORT });
    const game = await Game.start(page);
    await game.replay(readGame('won'));
    await game.menu('Info1', 'Help1');
    await page.click('#Form2 [data-name=Button1]');
    assert.deepEqual(game.driver.messages, ['You have won ']);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    assert.deepEqual(errors, []);

    // The policy is in force: an inline script does not run, and says so.
    const ran = await page.evaluate(() => new Promise((resolve) => {
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true;';
        document.head.append(script);
        setTimeout(() => resolve(window.inlineRan === true), 100);
    }));
    assert.equal(ran, false, 'an inline script ran');
    assert.deepEqual(await page.evaluate(() => window.violations), ['script-src-elem inline']);
    await context.close();
});

// axe-core's violations on the page as it stands, each with the elements it
// names. The board's cells carry ARIA 1.3's text for a cell's column and
// row, which this axe-core does not know yet: it is told of them.
async function axe(page) {
    if (!(await page.evaluate(() => 'axe' in window))) {
        await page.addScriptTag({ path: AXE });
        await page.evaluate(() => {
            const names = ['aria-colindextext', 'aria-rowindextext'];
            const { allowedAttrs } = window.axe.utils.getStandards().ariaRoles.gridcell;
            window.axe.configure({
                standards: {
                    ariaAttrs: Object.fromEntries(names.map((name) => [name, { type: 'string', allowEmpty: true }])),
                    ariaRoles: { gridcell: { allowedAttrs: [...allowedAttrs, ...names] } },
                },
            });
        });
    }
    const { violations } = await page.evaluate(() => window.axe.run(document, {
        rules: { 'target-size': { enabled: true } },
        resultTypes: ['violations'],
    }));
    return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const screens = [
    { name: 'desktop', options: { viewport: { width: 1280, height: 800 } }, touch: false },
    { name: 'phone', options: PHONE, touch: true },
];

for (const { name, options, touch } of screens) {
    test(`axe-core finds no violation on a ${name}: on load, with the rules open, with a result showing`, async () => {
        // axe is injected as a script of the test's own, which the page's
        // policy would refuse.
        const { context, page, errors } = await openWatched({ ...options, bypassCSP: true });
        assert.deepEqual(await axe(page), [], 'on load');

        // Eleven presses on an empty square lose the game.
        const game = await Game.start(page, { touch });
        for (let move = 1; move < 11; ++move) await game.step('click 400 40');
        await game.step('click 400 40', async () => {
            await game.press(400, 40);
            await page.waitForSelector('#MessageBox', { state: 'visible' });
            assert.deepEqual(await axe(page), [], 'with a result showing');
        });
        assert.deepEqual(game.driver.messages, ['You have lost']);

        await game.menu('Info1', 'Help1');
        assert.deepEqual(await axe(page), [], 'with the rules open');
        await page.click('#Form2 [data-name=Button1]');
        assert.deepEqual(errors, []);
        await context.close();
    });
}
