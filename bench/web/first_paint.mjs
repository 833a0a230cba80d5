// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first board against a floor page that only paints a 435 x 441
// canvas from JavaScript, in headless Chromium, loaded in turn (A B, B A, ...)
// each in a fresh browser context: no cache, no service worker, as at a
// first visit. Each figure is the time from navigation start to the page's
// mark after its first board paint. Prints one JSON object: the medians, the
// median of the per-pair ratios and the median of the game page's longest
// task while it loads (0 when none reaches Chromium's 50 ms).
//
//   node bench/web/first_paint.mjs SITE [--pairs N]
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
// playwright-core as the browser tests pin it (npm ci in tests/web).
const require = createRequire(path.join(here, '..', '..', 'tests', 'web', 'package.json'));
const { chromium } = require('playwright-core');
const { serve } = await import(path.join(here, '..', '..', 'tests', 'web', 'server.mjs'));

const args = process.argv.slice(2);
const site = args[0];
const pairsAt = args.indexOf('--pairs');
const pairs = pairsAt > 0 ? Number(args[pairsAt + 1]) : 21;
if (!site || !(pairs > 0)) {
    console.error('usage: node first_paint.mjs SITE [--pairs N]');
    process.exit(2);
}

const server = await serve({ '/': site, '/floor/': path.join(here, 'floor') });
const browser = await chromium.launch({
    executablePath: process.env.TARVEX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
});
const pages = {
    tarvex: { url: server.url, mark: 'tarvex-board-painted' },
    floor: { url: `${server.url}floor/`, mark: 'floor-board-painted' },
};

// The first board's time, and the longest task of the load: until the page
// is ready for play (the game's page) or its board is painted (the floor).
async function firstPaint({ url, mark }) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.addInitScript(() => {
        window.longestTask = 0;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
        }).observe({ type: 'longtask', buffered: true });
    });
    const page = await context.newPage();
    await page.goto(url);
    const handle = await page.waitForFunction(
        (name) => performance.getEntriesByName(name)[0]?.startTime, mark, { timeout: 30000 });
    const ms = await handle.jsonValue();
    await page.waitForFunction(() => window.tarvex?.ready || !document.querySelector('#Stage'));
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    const longest = await page.evaluate(() => window.longestTask);
    await context.close();
    return { ms, longest };
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

try {
    // One of each first, not counted: the browser's own start-up and the
    // disk cache of the files fall to neither.
    await firstPaint(pages.tarvex);
    await firstPaint(pages.floor);
    const runs = [];
    for (let i = 0; i < pairs; ++i) {
        const order = i % 2 === 0 ? ['tarvex', 'floor'] : ['floor', 'tarvex'];
        const run = {};
        for (const name of order) run[name] = await firstPaint(pages[name]);
        runs.push(run);
    }
    console.log(JSON.stringify({
        pairs,
        tarvex_ms: median(runs.map((r) => r.tarvex.ms)),
        floor_ms: median(runs.map((r) => r.floor.ms)),
        ratio: median(runs.map((r) => r.tarvex.ms / r.floor.ms)),
        longest_task_ms: median(runs.map((r) => r.tarvex.longest)),
    }));
} finally {
    await browser.close();
    await server.close();
}
