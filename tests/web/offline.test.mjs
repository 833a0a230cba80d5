// SPDX-License-Identifier: GPL-3.0-or-later
// Installable and offline: the manifest names icons that are there at their
// sizes, Chromium finds the page installable, and once the service worker has
// cached the page, a reload with the network off and the server gone still
// plays. A new build on the same address replaces the old one whole, and a
// hanging network does not hold the page up.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
    browserSession, Game, openPage, pixel, readPng, SITE, waitReady,
} from './support.mjs';
import { serve } from './server.mjs';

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
    assert.ok(manifest.id, 'the manifest has no id');
    const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable');
    assert.equal(maskable.length, 1, 'one maskable icon');
    // The knight stays inside the circle of 80 % of the side that any mask
    // keeps: outside it, only the background.
    const mask = readPng(Buffer.from(await (await fetch(new URL(maskable[0].src, manifestUrl))).arrayBuffer()));
    const background = pixel(mask, 0, 0).join();
    let outside = 0;
    let inside = 0;
    const middle = mask.width / 2;
    for (let y = 0; y < mask.height; ++y)
        for (let x = 0; x < mask.width; ++x) {
            const other = pixel(mask, x, y).join() !== background;
            if (Math.hypot(x + 0.5 - middle, y + 0.5 - middle) > 0.4 * mask.width) outside += other;
            else inside += other;
        }
    assert.equal(outside, 0, 'the maskable icon draws outside its safe zone');
    assert.ok(inside > 0.2 * mask.width * mask.height, 'the knight is small in the maskable icon');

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

// Build B from build A's files: another tarvex.js, another tarvex.wasm (a
// custom section more, which WebAssembly ignores) and another worker.
function buildB(dir) {
    const file = (name) => path.join(dir, name);
    writeFileSync(file('tarvex.js'), readFileSync(file('tarvex.js'), 'utf8') + '\n// build B\n');
    const section = Buffer.from([0, 7, 5, ...Buffer.from('buildB')]);
    writeFileSync(file('tarvex.wasm'), Buffer.concat([readFileSync(file('tarvex.wasm')), section]));
    writeFileSync(file('sw.js'), readFileSync(file('sw.js'), 'utf8').replace(/const BUILD = '([^']*)'/, "const BUILD = '$1-b'"));
    return { js: readFileSync(file('tarvex.js')), wasm: readFileSync(file('tarvex.wasm')) };
}

test('a new build replaces the old one whole, and a hanging network still starts the page', async (t) => {
    const dir = mkdtempSync(path.join(os.tmpdir(), 'tarvex-site-'));
    t.after(() => rmSync(dir, { recursive: true, force: true }));
    cpSync(SITE, dir, { recursive: true });
    const a = { js: readFileSync(path.join(dir, 'tarvex.js')), wasm: readFileSync(path.join(dir, 'tarvex.wasm')) };
    let server = await serve({ '/': dir });
    const { port } = new URL(server.url);
    const context = await session.browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    // The pair each load runs, as the page received it.
    let pair = {};
    page.on('response', async (response) => {
        const name = new URL(response.url()).pathname.slice(1);
        if (name === 'tarvex.js' || name === 'tarvex.wasm') pair[name.slice(7)] = await response.body();
    });
    const load = async (how) => {
        pair = {};
        await how();
        await waitReady(page);
        for (let i = 0; i < 100 && !(pair.js && pair.wasm); ++i) await new Promise((resolve) => setTimeout(resolve, 20));
        return pair;
    };
    const caches = () => page.evaluate(() => caches.keys());
    const runs = (got, build) => got.js?.equals(build.js) && got.wasm?.equals(build.wasm);

    assert.ok(runs(await load(() => page.goto(server.url)), a), 'build A');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const [cacheA] = await caches();
    assert.match(cacheA, /^tarvex-[0-9a-f]{16}$/);

    const b = buildB(dir);
    // The first load after the deploy still runs A's pair from A's cache,
    // while B's worker fills its own; then B takes over and A's cache goes.
    assert.ok(runs(await load(() => page.reload()), a), 'the first reload runs A\'s pair, whole');
    for (let i = 0; i < 200 && (await caches()).includes(cacheA); ++i)
        await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(await caches(), [`${cacheA}-b`]);
    assert.ok(runs(await load(() => page.reload()), b), 'the second reload runs B\'s pair');

    // A network that takes connections and never answers: the page starts
    // from the cache all the same.
    await server.close();
    const held = [];
    const hanging = net.createServer((socket) => held.push(socket));
    await new Promise((resolve) => hanging.listen(Number(port), '127.0.0.1', resolve));
    t.after(() => {
        for (const socket of held) socket.destroy();
        hanging.close();
    });
    const start = Date.now();
    await page.reload({ waitUntil: 'commit' });
    await waitReady(page);
    const took = Date.now() - start;
    t.diagnostic(`started in ${took} ms with the network hanging`);
    assert.ok(took < 5000, `the page took ${took} ms to start with the network hanging`);
    assert.deepEqual(errors, []);
    await context.close();
});
