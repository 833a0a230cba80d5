// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse (pinned in bench/web/package-lock.json) on the page in Debian's
// headless Chromium, served from 127.0.0.1: its mobile and desktop
// performance scores and the figures behind them, the median of RUNS runs of
// each. Prints one JSON object.
//
//   node bench/web/lighthouse.mjs SITE [--runs N]
//
// This Chromium's traces make some of Lighthouse's audits error (the tool's
// fault); the performance score stands on the metrics, which it measures.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const { serve } = await import(path.join(here, '..', '..', 'tests', 'web', 'server.mjs'));

const args = process.argv.slice(2);
const site = args[0];
const runsAt = args.indexOf('--runs');
const runs = runsAt > 0 ? Number(args[runsAt + 1]) : 3;
if (!site || !(runs > 0)) {
    console.error('usage: node lighthouse.mjs SITE [--runs N]');
    process.exit(2);
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const server = await serve({ '/': site });
const chrome = await chromeLauncher.launch({
    chromePath: process.env.TARVEX_CHROMIUM || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-dev-shm-usage'],
});
try {
    const result = {};
    for (const [form, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
        const scores = [];
        const metrics = { fcp: [], lcp: [], tbt: [], si: [], cls: [] };
        for (let i = 0; i < runs; ++i) {
            const { lhr } = await lighthouse(server.url, {
                port: chrome.port, onlyCategories: ['performance'], output: 'json', logLevel: 'error',
            }, config);
            scores.push(Math.round(100 * (lhr.categories.performance.score ?? 0)));
            const value = (id) => lhr.audits[id]?.numericValue ?? NaN;
            metrics.fcp.push(value('first-contentful-paint'));
            metrics.lcp.push(value('largest-contentful-paint'));
            metrics.tbt.push(value('total-blocking-time'));
            metrics.si.push(value('speed-index'));
            metrics.cls.push(value('cumulative-layout-shift'));
        }
        result[form] = {
            score: median(scores),
            ...Object.fromEntries(Object.entries(metrics).map(([name, values]) => [name, median(values)])),
        };
    }
    console.log(JSON.stringify({ runs, ...result }));
} finally {
    await chrome.kill();
    await server.close();
}
