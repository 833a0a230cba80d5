// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: headless Chromium on the page served from
// the build's site folder, the native headless driver (tarvex-sim) as the
// reference for every state and board, and the player's events on the page
// (mouse, touch, keys, menus) next to the driver's commands they stand for.
//
// Environment: TARVEX_SITE (the site folder), TARVEX_HOST_SIM (tarvex-sim of
// a native build), TARVEX_SHOTS (where screenshots go; optional) and
// TARVEX_CHROMIUM (the browser; /usr/bin/chromium by default).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { isDeepStrictEqual } from 'node:util';
import { inflateSync } from 'node:zlib';

import { serve } from './server.mjs';

function playwright() {
    try {
        return createRequire(import.meta.url)('playwright-core');
    } catch {
        throw new Error('playwright-core is missing: run npm ci in tests/web (scripts/test-web does)');
    }
}
const { chromium } = playwright();

function required(name) {
    const value = process.env[name];
    if (!value) throw new Error(`${name} is not set: run the browser tests through ctest or scripts/test-web`);
    return value;
}

export const SITE = required('TARVEX_SITE');
export const SIM = required('TARVEX_HOST_SIM');
export const SHOTS = process.env.TARVEX_SHOTS || os.tmpdir();
export const GAMES = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'games');

// The board image in the main window's client area and the pictures on it.
export const BOARD = { left: 8, top: 32, width: 435, height: 441 };
export const PIECE = 35;
export const BOARD_CANVAS = '#Board canvas[data-name=Image1]';
// At this viewport the board is drawn at its own size: one CSS pixel for each
// of its pixels.
export const WINDOW_VIEWPORT = { width: 562, height: 537 };
// At this viewport the window fits at twice its size, its text large enough
// for the window itself, menu bar and all, rather than the layout for a hand.
export const DESKTOP_VIEWPORT = { width: 2 * 562, height: 2 * 537 };
// A phone in portrait.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// --- The browser and the page -------------------------------------------

export async function launchBrowser() {
    return chromium.launch({
        executablePath: process.env.TARVEX_CHROMIUM || '/usr/bin/chromium',
        // As root (CI) Chromium's sandbox cannot start; /dev/shm may be small.
        args: ['--no-sandbox', '--disable-dev-shm-usage'],
    });
}

export function serveSite() {
    return serve({ '/': SITE });
}

// The browser and the site's server that one file of tests shares: started
// before its first test and closed after its last. A test may close the
// server itself and set it to null (to go offline).
export function browserSession() {
    const session = { browser: null, server: null };
    before(async () => {
        [session.browser, session.server] = await Promise.all([launchBrowser(), serveSite()]);
    });
    after(async () => {
        await session.browser?.close();
        await session.server?.close();
    });
    return session;
}

// A fresh browser context (no cache, no service worker) with the page loaded
// and its game ready. `errors` collects what the page throws or logs as an
// error; a test ends by checking it is empty.
export async function openPage(browser, url, contextOptions = {}) {
    const context = await browser.newContext({ viewport: WINDOW_VIEWPORT, ...contextOptions });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
    await page.goto(url);
    await waitReady(page);
    return { context, page, errors };
}

export async function waitReady(page) {
    await page.waitForFunction(() => window.tarvex && window.tarvex.ready, null, { timeout: 20000 });
}

export async function saveShot(page, name) {
    mkdirSync(SHOTS, { recursive: true });
    const file = path.join(SHOTS, name);
    await page.screenshot({ path: file });
    return file;
}

// --- The driver -----------------------------------------------------------

// tarvex-sim beside the page, fed one command at a time: each command is
// followed by as many ticks as the computer's answer takes, as the page's
// timer gives them.
export class Driver {
    static async start() {
        const driver = new Driver();
        driver.state = (await driver.send([])).state;
        return driver;
    }

    constructor() {
        this.lines = [];
        this.messages = [];
        this.process = spawn(SIM, [], { stdio: ['pipe', 'pipe', 'pipe'] });
        this.process.unref();
        this.output = [];
        this.waiting = null;
        this.errors = '';
        let partial = '';
        this.process.stdout.on('data', (chunk) => {
            partial += chunk;
            const lines = partial.split('\n');
            partial = lines.pop();
            this.output.push(...lines.map((line) => JSON.parse(line)));
            this.waiting?.();
        });
        this.process.stderr.on('data', (chunk) => { this.errors += chunk; });
        this.process.on('exit', () => this.waiting?.());
    }

    // Runs the lines and a dump; the messages shown on the way and the state.
    async send(lines) {
        this.lines.push(...lines);
        this.process.stdin.write([...lines, 'dump'].map((line) => line + '\n').join(''));
        const messages = [];
        for (;;) {
            while (this.output.length > 0) {
                const out = this.output.shift();
                if ('Message' in out) messages.push(out.Message);
                else return { messages, state: out };
            }
            if (this.process.exitCode !== null) throw new Error(`tarvex-sim ended: ${this.errors}`);
            await new Promise((resolve) => { this.waiting = resolve; });
            this.waiting = null;
        }
    }

    // Runs a command and the ticks after it; returns the messages it showed.
    async apply(command) {
        let { messages, state } = await this.send([command]);
        for (let ticks = 0; state.Timer1 === 1; ++ticks) {
            assert.ok(ticks < 50, `the timer still runs 50 ticks after ${command}`);
            const next = await this.send(['tick']);
            messages.push(...next.messages);
            state = next.state;
        }
        this.messages.push(...messages);
        this.state = state;
        return messages;
    }

    // The driver's board image now, as readPpm gives it.
    async board() {
        const dir = mkdtempSync(path.join(os.tmpdir(), 'tarvex-board-'));
        try {
            const file = path.join(dir, 'board.ppm');
            await this.send([`board ${file}`]);
            this.lines.pop();
            return readPpm(readFileSync(file));
        } finally {
            rmSync(dir, { recursive: true, force: true });
        }
    }

    close() {
        this.process.stdin.end();
    }
}

// The picture uppermost at (x, y) of the client area (a later image lies
// above an earlier one), or null: what a press there reaches.
export function imageAt(images, x, y) {
    for (let n = 27; n >= 2; --n) {
        const image = images[`Image${n}`];
        if (image.Visible && x >= image.Left && y >= image.Top && x < image.Left + PIECE &&
            y < image.Top + PIECE)
            return n;
    }
    return null;
}

// The state's parts that the expected state names (the page may tell more).
function pick(actual, expected) {
    if (Array.isArray(expected))
        return Array.isArray(actual) ? expected.map((e, i) => pick(actual[i], e)) : actual;
    if (expected !== null && typeof expected === 'object') {
        if (actual === null || typeof actual !== 'object') return actual;
        return Object.fromEntries(Object.keys(expected).map((k) => [k, pick(actual[k], expected[k])]));
    }
    return actual;
}

export async function pageState(page) {
    return page.evaluate(() => window.tarvex.dump());
}

// Waits until the page's state equals `expected`; else fails with the
// difference.
export async function expectState(page, expected, what, timeout = 5000) {
    const deadline = Date.now() + timeout;
    let actual;
    do {
        actual = pick(await pageState(page), expected);
        if (isDeepStrictEqual(actual, expected)) return;
        await new Promise((resolve) => setTimeout(resolve, 5));
    } while (Date.now() < deadline);
    assert.deepStrictEqual(actual, expected, `${what}: the page shows another state than the driver`);
}

// --- The player's events on the page ----------------------------------------

// A game on the page with the driver beside it: every step is one event of
// the player on the page and the driver's command for it, after which both
// must show the same state and the same messages.
export class Game {
    static async start(page, { touch = false } = {}) {
        const game = new Game();
        game.page = page;
        game.touch = touch;
        game.driver = await Driver.start();
        page.once('close', () => game.driver.close());
        return game;
    }

    // A real press (mouse or finger) on the board at its pixel (x, y).
    async press(x, y) {
        // For a hand the page scrolls: the board comes into view as a player
        // would scroll it there.
        await this.page.locator(BOARD_CANVAS).scrollIntoViewIfNeeded();
        const box = await this.page.locator(BOARD_CANVAS).boundingBox();
        assert.ok(box, 'the board is not on the screen');
        const px = box.x + ((x + 0.5) * box.width) / BOARD.width;
        const py = box.y + ((y + 0.5) * box.height) / BOARD.height;
        if (this.touch) await this.page.touchscreen.tap(px, py);
        else await this.page.mouse.click(px, py);
    }

    // A menu command through the menu bar, or for a hand by its button.
    async menu(...names) {
        if (await this.page.evaluate(() => document.documentElement.classList.contains('hand')))
            return this.page.click(`[data-command=${names.at(-1)}]`);
        for (const name of names) await this.page.click(`[data-name=${name}]`);
    }

    // The page's event for one of the driver's commands.
    async eventFor(command) {
        const [word, a, b] = command.split(/\s+/);
        const images = this.driver.state.Images;
        switch (word) {
            case 'select': {
                const image = images[`Image${13 + Number(a)}`];
                assert.equal(image.Visible, 1, `${command}: the piece is not shown`);
                return this.press(image.Left - BOARD.left + 17, image.Top - BOARD.top + 17);
            }
            case 'click': {
                const under = imageAt(images, Number(a) + BOARD.left, Number(b) + BOARD.top);
                assert.equal(under, null, `${command}: Image${under} stands there, a press would reach it`);
                return this.press(Number(a), Number(b));
            }
            case 'new':
                return this.page.click('[data-name=Button1]');
            case 'obstacle':
                return this.page.click('[data-name=Button3]');
            case 'usual':
                return this.page.click('[data-name=Button4]');
            case 'color':
                return this.menu('Game1', 'Color1', ['Li1', 'Light1', 'Dark1'][Number(a) - 1]);
            default:
                throw new Error(`no page event for ${command}`);
        }
    }

    // One step: `action` on the page (by default the event the command
    // stands for), `command` in the driver; then the messages the driver
    // showed must show on the page, each closed with OK, and the states match.
    async step(command, action = () => this.eventFor(command)) {
        await action();
        const messages = await this.driver.apply(command);
        for (const [i, text] of messages.entries())
            await this.closeMessage(text, i === messages.length - 1);
        await expectState(this.page, this.driver.state, `after ${command} (line ${this.driver.lines.length})`);
        return messages;
    }

    async closeMessage(text, last) {
        const shown = () => this.page.evaluate(() => {
            const box = document.querySelector('#MessageBox');
            return box && !box.hidden ? document.querySelector('#MessageText').textContent : null;
        });
        const deadline = Date.now() + 5000;
        while ((await shown()) !== text && Date.now() < deadline)
            await new Promise((resolve) => setTimeout(resolve, 10));
        assert.equal(await shown(), text, 'the message box does not show the driver\'s message');
        await this.page.click('#MessageOk');
        if (last) await this.page.waitForSelector('#MessageBox', { state: 'hidden' });
    }

    // Plays a driver script (a golden game) on the page, event by event.
    async replay(script) {
        for (const raw of script.split('\n')) {
            const line = raw.trim();
            if (line === '' || line.startsWith('#') || line === 'tick' || line === 'dump') continue;
            await this.step(line);
        }
    }
}

export function readGame(name) {
    return readFileSync(path.join(GAMES, `${name}.tvx`), 'utf8');
}

// --- Pictures -------------------------------------------------------------

// {width, height, data} with three bytes a pixel, from a binary PPM.
export function readPpm(buffer) {
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(buffer.subarray(0, 64).toString('latin1'));
    assert.ok(header, 'not a binary PPM with maxval 255');
    const width = Number(header[1]);
    const height = Number(header[2]);
    return { width, height, data: buffer.subarray(header[0].length, header[0].length + 3 * width * height) };
}

// {width, height, data} with three bytes a pixel, from an 8-bit RGB or RGBA
// PNG without interlace, as Chromium's screenshots are.
export function readPng(buffer) {
    let pos = 8;
    let header;
    const idat = [];
    while (pos < buffer.length) {
        const length = buffer.readUInt32BE(pos);
        const type = buffer.toString('latin1', pos + 4, pos + 8);
        const body = buffer.subarray(pos + 8, pos + 8 + length);
        if (type === 'IHDR') header = body;
        else if (type === 'IDAT') idat.push(body);
        pos += 12 + length;
    }
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    const [depth, colorType, , , interlace] = header.subarray(8);
    assert.ok(depth === 8 && (colorType === 2 || colorType === 6) && interlace === 0, 'an unusual PNG');
    const bpp = colorType === 6 ? 4 : 3;
    const raw = inflateSync(Buffer.concat(idat));
    const stride = width * bpp;
    const rows = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = rows.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let i = 0; i < stride; ++i) {
            const left = i >= bpp ? out[i - bpp] : 0;
            const upLeft = i >= bpp ? up[i - bpp] : 0;
            let predictor = 0;
            if (filter === 1) predictor = left;
            else if (filter === 2) predictor = up[i];
            else if (filter === 3) predictor = (left + up[i]) >> 1;
            else if (filter === 4) {
                const p = left + up[i] - upLeft;
                const pa = Math.abs(p - left);
                const pb = Math.abs(p - up[i]);
                const pc = Math.abs(p - upLeft);
                predictor = pa <= pb && pa <= pc ? left : pb <= pc ? up[i] : upLeft;
            }
            out[i] = (line[i] + predictor) & 255;
        }
    }
    const data = Buffer.alloc(width * height * 3);
    for (let i = 0, j = 0; i < data.length; i += 3, j += bpp) rows.copy(data, i, j, j + 3);
    return { width, height, data };
}

export function pixel(image, x, y) {
    const i = 3 * (y * image.width + x);
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

// The board as the page shows it, one screen pixel for each of its pixels
// (at WINDOW_VIEWPORT); no control has the keyboard focus, so that no focus
// frame is drawn.
export async function boardShot(page) {
    await page.evaluate(() => document.activeElement?.blur());
    await page.locator(BOARD_CANVAS).scrollIntoViewIfNeeded();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const box = await page.locator(BOARD_CANVAS).boundingBox();
    assert.deepEqual({ width: box.width, height: box.height }, { width: BOARD.width, height: BOARD.height },
        'the board is not shown at its own size');
    assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), `the board stands between pixels: ${box.x}, ${box.y}`);
    return readPng(await page.screenshot({ clip: box }));
}

const MAROON = [128, 0, 0];
const FILL = { green: [0, 255, 0], red: [255, 0, 255], mark: MAROON };

// What differs between a shot of the board and the driver's board image with
// the pictures of `images` on it: every pixel no picture covers must be the
// driver's, and every shown picture must show its colour.
export function compareBoard(shot, board, images) {
    const pictures = [];
    for (let n = 2; n <= 27; ++n) {
        const image = images[`Image${n}`];
        if (image.Visible)
            pictures.push({ n, kind: n <= 13 ? 'green' : n <= 25 ? 'red' : 'mark',
                left: image.Left - BOARD.left, top: image.Top - BOARD.top });
    }
    const covered = new Uint8Array(BOARD.width * BOARD.height);
    for (const { left, top } of pictures)
        for (let y = Math.max(top, 0); y < Math.min(top + PIECE, BOARD.height); ++y)
            for (let x = Math.max(left, 0); x < Math.min(left + PIECE, BOARD.width); ++x)
                covered[y * BOARD.width + x] = 1;
    const problems = [];
    let wrong = 0;
    let first = null;
    for (let y = 0; y < BOARD.height; ++y)
        for (let x = 0; x < BOARD.width; ++x)
            if (!covered[y * BOARD.width + x] && !isDeepStrictEqual(pixel(shot, x, y), pixel(board, x, y))) {
                ++wrong;
                first ??= `(${x}, ${y}) is ${pixel(shot, x, y)}, the driver's ${pixel(board, x, y)}`;
            }
    if (wrong) problems.push(`${wrong} uncovered board pixels differ from the driver's board, first ${first}`);
    for (const { n, kind, left, top } of pictures) {
        let fill = 0;
        for (let y = 0; y < PIECE; ++y)
            for (let x = 0; x < PIECE; ++x)
                if (isDeepStrictEqual(pixel(shot, left + x, top + y), FILL[kind])) ++fill;
        if (fill < 40) problems.push(`Image${n} (${kind}) not shown at ${left}, ${top}`);
    }
    return problems;
}

// --- What a screen reader finds ---------------------------------------------

// Each cell's words as the driver's pictures stand, by cell id: what stands
// there ("red knight K", "green knight", "crossed out" or "empty"), then
// where, as a player counts columns and rows.
export function cellWords(state) {
    const held = {};
    for (let n = 2; n <= 27; ++n) {
        const image = state.Images[`Image${n}`];
        if (!image.Visible) continue;
        const id = `cell-${(image.Left - 28) / 40 + 1}-${(image.Top - 54) / 40 + 1}`;
        held[id] = n <= 13 ? 'green knight' : n <= 25 ? `red knight ${n - 13}` : 'crossed out';
    }
    const words = {};
    for (let c = 1; c <= 10; ++c)
        for (let r = 1; r <= 10; ++r)
            words[`cell-${c}-${r}`] = `${held[`cell-${c}-${r}`] ?? 'empty'}, column ${c}, row ${r}`;
    return words;
}

// Chromium's accessibility tree of the page, as a screen reader gets it:
// {role, name, focused, active (the name of its active descendant), live,
// texts (the text below the node), id (the DOM element's id)} for each node
// that is not ignored.
export async function accessibilityTree(page) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
        const ids = new Map();
        const walk = (node) => {
            const at = (node.attributes ?? []).indexOf('id');
            if (at >= 0 && at % 2 === 0) ids.set(node.backendNodeId, node.attributes[at + 1]);
            for (const child of node.children ?? []) walk(child);
        };
        walk(root);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const texts = (node) => (node.childIds ?? []).flatMap((id) => {
            const child = byId.get(id);
            if (!child) return [];
            if (child.role?.value === 'StaticText') return [child.name?.value ?? ''];
            return texts(child);
        });
        const property = (node, name) => node.properties?.find((p) => p.name === name)?.value;
        const byBackend = new Map(nodes.map((node) => [node.backendDOMNodeId, node]));
        const related = (node, name) => {
            const target = property(node, name)?.relatedNodes?.[0];
            return target ? byBackend.get(target.backendDOMNodeId)?.name?.value : undefined;
        };
        return nodes.filter((node) => !node.ignored).map((node) => ({
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            focused: property(node, 'focused')?.value === true,
            active: related(node, 'activedescendant'),
            live: property(node, 'live')?.value,
            texts: texts(node),
            id: ids.get(node.backendDOMNodeId) ?? '',
        }));
    } finally {
        await cdp.detach();
    }
}

// What the live region has said, as its text in the accessibility tree.
export async function heard(page) {
    const tree = await accessibilityTree(page);
    const region = tree.find((node) => node.id === 'Announcer');
    assert.ok(region, 'no live region in the accessibility tree');
    assert.equal(region.live, 'polite');
    return region.texts.join(' ');
}

// Waits until the live region's last words are `words`; else fails with
// what it said.
export async function expectHeard(page, words, what = words, timeout = 5000) {
    const deadline = Date.now() + timeout;
    let said;
    do {
        said = await heard(page);
        if (said.endsWith(words)) return;
        await new Promise((resolve) => setTimeout(resolve, 20));
    } while (Date.now() < deadline);
    assert.fail(`${what}: the live region said "${said}"`);
}
