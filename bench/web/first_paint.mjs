// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first board against a floor page that only paints a 435 x 441
// canvas from JavaScript, in headless Chromium, loaded in turn (A B, B A, ...)
// each in a fresh browser context: no cache, no service worker, as at a
// first visit, in a phone's viewport (390 x 844 CSS px at 3 device pixels
// each, touch: the page's layout for a hand) and a desktop's (1280 x 800).
// Each figure is the time from navigation start to the first board: the
// floor's mark once it has painted its canvas; for the game's page the
// frame that put the start board's picture (the board the build drew,
// shown until the WebAssembly draws its own) on the screen, as Chromium's
// Element Timing reports it, or else its mark once the game drew its board.
// The floor's mark comes before the frame that shows its board: the ratio
// to it favours the floor; the ratio to that frame (its first contentful
// paint) is given beside it. The game's page is also timed to its mark of
// being ready for play. Prints one JSON object, a member for
// each viewport: the medians, the median of the per-pair ratios and the
// median of the game page's longest task while it loads (0 when none reaches
// Chromium's 50 ms).
//
//   node bench/web/first_paint.mjs SITE [--pairs N] [--viewports phone,desktop]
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
// The browser contexts of the viewports measured.
const VIEWPORTS = {
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    desktop: { viewport: { width: 1280, height: 800 } },
};
const viewportsAt = args.indexOf('--viewports');
const viewports = viewportsAt > 0 ? args[viewportsAt + 1].split(',') : Object.keys(VIEWPORTS);
if (!site || !(pairs > 0) || !viewports.every((v) => v in VIEWPORTS)) {
    console.error('usage: node first_paint.mjs SITE [--pairs N] [--viewports phone,desktop]');
    process.exit(2);
}

const server = await serve({ '/': site, '/floor/': path.join(here, 'floor') });
const browser = await chromium.launch({
    executablePath: process.env.TARVEX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
});
// The first board's mark and the playable board's; the floor's board is
// both at once.
const pages = {
    tarvex: { url: server.url, picture: 'start-board', mark: 'tarvex-board-painted', playable: 'tarvex-ready' },
    floor: { url: `${server.url}floor/`, mark: 'floor-board-painted', playable: 'floor-board-painted' },
};

const markTime = (page, name) => page.waitForFunction(
    (mark) => performance.getEntriesByName(mark)[0]?.startTime, name, { timeout: 30000 })
    .then((handle) => handle.jsonValue());

// The first board's time, the playable board's, and the longest task of the
// load: until the page is ready for play (the game's page) or its board is
// painted (the floor).
async function firstPaint({ url, picture, mark, playable }, options) {
    const context = await browser.newContext(options);
    await context.addInitScript(() => {
        window.longestTask = 0;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
        }).observe({ type: 'longtask', buffered: true });
        window.picturesShown = {};
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.picturesShown[entry.identifier] ??= entry.renderTime;
        }).observe({ type: 'element', buffered: true });
    });
    const page = await context.newPage();
    await page.goto(url);
    const markMs = await markTime(page, mark);
    const playableMs = await markTime(page, playable);
    await page.waitForFunction(() => window.tarvex?.ready || !document.querySelector('#Stage'));
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    const longest = await page.evaluate(() => window.longestTask);
    // An observer is told last of all: its picture shown before the mark, or
    // none.
    const pictureMs = picture ? await page.evaluate((name) => window.picturesShown[name], picture) : undefined;
    const ms = pictureMs > 0 ? Math.min(pictureMs, markMs) : markMs;
    // The first frame with content: for the floor, the frame that shows its
    // board, some milliseconds after its mark.
    const paintMs = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    await context.close();
    return { ms, paintMs, playableMs, longest };
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function measure(options) {
    // One of each first, not counted: the browser's own start-up and the
    // disk cache of the files fall to neither.
    await firstPaint(pages.tarvex, options);
    await firstPaint(pages.floor, options);
    const runs = [];
    for (let i = 0; i < pairs; ++i) {
        const order = i % 2 === 0 ? ['tarvex', 'floor'] : ['floor', 'tarvex'];
        const run = {};
        for (const name of order) run[name] = await firstPaint(pages[name], options);
        runs.push(run);
    }
    return {
        pairs,
        tarvex_ms: median(runs.map((r) => r.tarvex.ms)),
        floor_ms: median(runs.map((r) => r.floor.ms)),
        ratio: median(runs.map((r) => r.tarvex.ms / r.floor.ms)),
        floor_paint_ms: median(runs.map((r) => r.floor.paintMs)),
        paint_ratio: median(runs.map((r) => r.tarvex.ms / r.floor.paintMs)),
        playable_ms: median(runs.map((r) => r.tarvex.playableMs)),
        playable_ratio: median(runs.map((r) => r.tarvex.playableMs / r.floor.ms)),
        longest_task_ms: median(runs.map((r) => r.tarvex.longest)),
    };
}

try {
    const result = {};
    for (const name of viewports) result[name] = await measure(VIEWPORTS[name]);
    console.log(JSON.stringify(result));
} finally {
    await browser.close();
    await server.close();
}
