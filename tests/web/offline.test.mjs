// SPDX-License-Identifier: GPL-3.0-or-later
// Installable and offline: the manifest names icons that are there at their
// sizes, Chromium finds the page installable, and once the service worker has
// cached the page, a reload with the network off and the server gone still
// plays.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    browserSession, Game, openPage, readPng, waitReady,
} from './support.mjs';

const session = browserSession();

test('the manifest and its icons make the page installable', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url);
    const href = await page.getAttribute('link[rel=manifest]', 'href');
    const manifestUrl = new URL(href, session.server.url);
    const manifest = await (await fetch(manifestUrl)).json();
    assert.ok(manifest.name && manifest.start_url && manifest.display, JSON.stringify(manifest));
    const sizes = [];
    for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, manifestUrl));
        assert.equal(response.status, 200, icon.src);
        const png = readPng(Buffer.from(await response.arrayBuffer()));
        assert.equal(icon.sizes, `${png.width}x${png.height}`, icon.src);
        sizes.push(png.width);
    }
    assert.ok(sizes.includes(192) && sizes.includes(512), `icons at ${sizes}`);

    // Chromium's own judgement, apart from this being a private window.
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
    assert.deepEqual(errors, []);
});

test('a reload with the network off still plays', async () => {
    const { context, page, errors } = await openPage(session.browser, session.server.url);
    const active = await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 10000)),
    ]));
    assert.ok(active, 'no service worker became active');
    await context.setOffline(true);
    await session.server.close();
    session.server = null;
    await page.reload();
    await waitReady(page);
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    const game = await Game.start(page);
    await game.step('select 1');
    await game.step('click 280 200');
    assert.equal(game.driver.state.GameState.MoveCount, 1);
    // Nothing failed to load: every file came from the worker's cache.
    assert.deepEqual(errors, []);
});
