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

import { serve } from './server.mjs';

function installed(name) {
    try {
        return createRequire(import.meta.url)(name);
    } catch {
        throw new Error(`${name} is missing: run npm ci in tests/web (scripts/test-web does)`);
    }
}
const { chromium } = installed('playwright-core');
const { PNG } = installed('pngjs');

function required(name) {
    const value = process.env[name];
    if (!value) throw new Error(`${name} is not set: run the browser tests through ctest or scripts/test-web`);
    return value;
}

export const SITE = required('TARVEX_SITE');
export const SIM = required('TARVEX_HOST_SIM');
export const SHOTS = process.env.TARVEX_SHOTS || os.tmpdir();
export const GAMES = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'games');

// The core's layout export (tvx_layout), as the page has it: read from the
// page once the browser has started (browserSession), before the first test.
export let LAYOUT = null;
// The board image in the main window's client area, and the size of the
// pictures on it.
export const BOARD = {};
export let PIECE = 0;
export const BOARD_CANVAS = '#Board canvas[data-name=Image1]';
// At this viewport the board is drawn at its own size: one CSS pixel for each
// of its pixels.
export const WINDOW_VIEWPORT = {};
// At this viewport the window fits at twice its size, its text large enough
// for the window itself, menu bar and all, rather than the layout for a hand.
export const DESKTOP_VIEWPORT = {};

function takeLayout(layout) {
    LAYOUT = layout;
    const { Left: left, Top: top, Width: width, Height: height, PieceSize } = layout.Board;
    Object.assign(BOARD, { left, top, width, height });
    PIECE = PieceSize;
    const { OuterWidth, OuterHeight } = layout.Main;
    Object.assign(WINDOW_VIEWPORT, { width: OuterWidth, height: OuterHeight });
    Object.assign(DESKTOP_VIEWPORT, { width: 2 * OuterWidth, height: 2 * OuterHeight });
}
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
        if (!LAYOUT) {
            const context = await session.browser.newContext();
            const page = await context.newPage();
            await page.goto(session.server.url);
            await waitReady(page);
            takeLayout(await page.evaluate(() => window.tarvex.layout));
            await context.close();
        }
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

// The pictures the game places on the board, in layout order (a later one
// lies above an earlier one): {Name, Red, Green, Mark, Piece}.
export const pictures = () => LAYOUT.Main.Pictures;

// The picture uppermost at (x, y) of the client area, or null: what a
// press there reaches.
export function imageAt(images, x, y) {
    for (const { Name } of [...pictures()].reverse()) {
        const image = images[Name];
        if (image.Visible && x >= image.Left && y >= image.Top && x < image.Left + PIECE &&
            y < image.Top + PIECE)
            return Name;
    }
    return null;
}

// The cell a picture stands on, as a player counts columns and rows.
export function cellOf({ Left, Top }) {
    const { PieceLeft, PieceTop, CellPixels } = LAYOUT.Grid;
    return { col: (Left - PieceLeft) / CellPixels + 1, row: (Top - PieceTop) / CellPixels + 1 };
}
export function cellName(image) {
    const { col, row } = cellOf(image);
    return `column ${col}, row ${row}`;
}

// The one green knight that moved between two states' pictures, told as the
// page tells it.
export function greenAnswer(before, after) {
    const moved = pictures().filter((p) => p.Green).map((p) => p.Name)
        .filter((name) => before[name].Left !== after[name].Left || before[name].Top !== after[name].Top);
    assert.equal(moved.length, 1, 'one green knight answers');
    return `Green knight from ${cellName(before[moved[0]])} to ${cellName(after[moved[0]])}.`;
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
        const [px, py] = await this.page.evaluate(([selector, at, x, y]) => {
            // The middle of the canvas's first pixel that shows the board pixel.
            const canvas = document.querySelector(selector);
            const [sx, sy] = window.tarvex.shownPixel(x, y);
            return [at.x + ((sx + 0.5) * at.width) / canvas.width, at.y + ((sy + 0.5) * at.height) / canvas.height];
        }, [BOARD_CANVAS, box, x, y]);
        if (this.touch) await this.page.touchscreen.tap(px, py);
        else await this.page.mouse.click(px, py);
    }

    // A menu command through the menu bar, or for a hand by its button.
    async menu(...names) {
        if (await this.page.evaluate(() => document.documentElement.classList.contains('hand')))
            return this.page.click(`[data-command=${names.at(-1)}]`);
        for (const name of names) await this.page.click(`[data-name=${name}]`);
    }

    // The page's event for one of the driver's commands: a press on the
    // board, or the button, else the menu item, the layout gives the
    // driver's word (and number).
    async eventFor(command) {
        const [word, a, b] = command.split(/\s+/);
        const images = this.driver.state.Images;
        switch (word) {
            case 'select': {
                const picture = pictures().find((p) => p.Red && p.Piece === Number(a));
                const image = images[picture.Name];
                assert.equal(image.Visible, 1, `${command}: the piece is not shown`);
                const middle = Math.floor(PIECE / 2);
                return this.press(image.Left - BOARD.left + middle, image.Top - BOARD.top + middle);
            }
            case 'click': {
                const under = imageAt(images, Number(a) + BOARD.left, Number(b) + BOARD.top);
                assert.equal(under, null, `${command}: ${under} stands there, a press would reach it`);
                return this.press(Number(a), Number(b));
            }
            default: {
                const button = LAYOUT.Main.Controls.find((c) => c.Kind === 'Button' && c.Script === word);
                if (button && a === undefined) return this.page.click(`[data-name=${button.Name}]`);
                const menu = LAYOUT.Main.Menu;
                const item = menu.find((i) => i.Script === word && (a === undefined || i.Argument === Number(a)));
                if (!item) throw new Error(`no page event for ${command}`);
                const path = [item.Name];
                for (let p = item.Parent; p; p = menu.find((i) => i.Name === p).Parent) path.unshift(p);
                return this.menu(...path);
            }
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

// {width, height, data, channels: 3}, the pixels as RGB bytes, from a
// binary PPM.
export function readPpm(buffer) {
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(buffer.subarray(0, 64).toString('latin1'));
    assert.ok(header, 'not a binary PPM with maxval 255');
    const width = Number(header[1]);
    const height = Number(header[2]);
    return { width, height, data: buffer.subarray(header[0].length, header[0].length + 3 * width * height), channels: 3 };
}

// {width, height, data, channels: 4}, the pixels as RGBA bytes, from a PNG.
export function readPng(buffer) {
    const { width, height, data } = PNG.sync.read(buffer);
    return { width, height, data, channels: 4 };
}

// The red, green and blue of a pixel.
export function pixel(image, x, y) {
    const i = image.channels * (y * image.width + x);
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

// The board as the screen shows it, device pixel for device pixel, against
// the canvas the page drew (which for a hand is drawn at device pixels):
// asserts that every canvas pixel is one device pixel of its colour, nothing
// blurred or moved, and returns the canvas's size, its box, the ratio and
// the screen's colour at a canvas pixel, at(x, y).
export async function boardOnScreen(page) {
    await page.evaluate(() => document.activeElement?.blur());
    await page.locator(BOARD_CANVAS).scrollIntoViewIfNeeded();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    // The canvas's own pixels come as a PNG: a phone's board has millions.
    const { dpr, width, height, box, drawn } = await page.evaluate((selector) => {
        const canvas = document.querySelector(selector);
        const r = canvas.getBoundingClientRect();
        return { dpr: devicePixelRatio, width: canvas.width, height: canvas.height,
            box: { x: r.x, y: r.y, width: r.width, height: r.height },
            drawn: canvas.toDataURL('image/png').split(',')[1] };
    }, BOARD_CANVAS);
    const own = readPng(Buffer.from(drawn, 'base64')).data;
    assert.ok(Math.abs(box.width * dpr - width) < 0.5 && Math.abs(box.height * dpr - height) < 0.5,
        `a canvas of ${width} x ${height} pixels shown over ${box.width * dpr} x ${box.height * dpr} device pixels`);
    const clip = { x: Math.floor(box.x) - 1, y: Math.floor(box.y) - 1,
        width: Math.ceil(box.width) + 3, height: Math.ceil(box.height) + 3 };
    const shot = readPng(await page.screenshot({ clip, scale: 'device' }));
    // Where the board stands, to the device pixel it is painted from.
    const wrongAt = (ox, oy, enough) => {
        let wrong = 0;
        for (let y = 0; y < height && wrong < enough; ++y)
            for (let x = 0; x < width && wrong < enough; ++x) {
                const i = 4 * (y * width + x);
                const [r, g, b] = pixel(shot, ox + x, oy + y);
                if (r !== own[i] || g !== own[i + 1] || b !== own[i + 2]) ++wrong;
            }
        return wrong;
    };
    const near = [Math.round((box.x - clip.x) * dpr), Math.round((box.y - clip.y) * dpr)];
    let best = null;
    for (const dy of [0, -1, 1])
        for (const dx of [0, -1, 1]) {
            const wrong = wrongAt(near[0] + dx, near[1] + dy, best?.wrong ?? Infinity);
            if (!best || wrong < best.wrong) best = { wrong, at: [near[0] + dx, near[1] + dy] };
        }
    assert.equal(best.wrong, 0, 'device pixels that are not the canvas pixel\'s colour (blurred or moved)');
    return { dpr, box, width, height, at: (x, y) => pixel(shot, best.at[0] + x, best.at[1] + y) };
}

// The board as the page shows it, as its own pixels: on the screen one
// device pixel for each canvas pixel, and each board pixel read where the
// board as shown shows it. No control has the keyboard focus, so that no
// focus frame is drawn.
export async function boardShot(page) {
    const shown = await boardOnScreen(page);
    const [across, down] = await page.evaluate(({ width, height }) => [
        Array.from({ length: width }, (_, x) => window.tarvex.shownPixel(x, 0)[0]),
        Array.from({ length: height }, (_, y) => window.tarvex.shownPixel(0, y)[1]),
    ], BOARD);
    const image = { width: BOARD.width, height: BOARD.height, channels: 3, data: new Uint8Array(3 * BOARD.width * BOARD.height) };
    for (let y = 0; y < BOARD.height; ++y)
        for (let x = 0; x < BOARD.width; ++x) image.data.set(shown.at(across[x], down[y]), 3 * (y * BOARD.width + x));
    return image;
}

const MAROON = [128, 0, 0];
const FILL = { green: [0, 255, 0], red: [255, 0, 255], mark: MAROON };

// What differs between a shot of the board and the driver's board image with
// the pictures of `images` on it: every pixel no picture covers must be the
// driver's, and every shown picture must show its colour.
export function compareBoard(shot, board, images) {
    const shown = [];
    for (const picture of pictures()) {
        const image = images[picture.Name];
        if (image.Visible)
            shown.push({ name: picture.Name, kind: picture.Green ? 'green' : picture.Red ? 'red' : 'mark',
                left: image.Left - BOARD.left, top: image.Top - BOARD.top });
    }
    const covered = new Uint8Array(BOARD.width * BOARD.height);
    for (const { left, top } of shown)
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
    for (const { name, kind, left, top } of shown) {
        let fill = 0;
        for (let y = 0; y < PIECE; ++y)
            for (let x = 0; x < PIECE; ++x)
                if (isDeepStrictEqual(pixel(shot, left + x, top + y), FILL[kind])) ++fill;
        if (fill < 40) problems.push(`${name} (${kind}) not shown at ${left}, ${top}`);
    }
    return problems;
}

// --- What a screen reader finds ---------------------------------------------

// Each cell's words as the driver's pictures stand, by cell id: what stands
// there ("red knight K", "green knight", "crossed out" or "empty"), then
// where, as a player counts columns and rows.
export function cellWords(state) {
    const held = {};
    for (const picture of pictures()) {
        const image = state.Images[picture.Name];
        if (!image.Visible) continue;
        const { col, row } = cellOf(image);
        held[`cell-${col}-${row}`] = picture.Green ? 'green knight' : picture.Red ? `red knight ${picture.Piece}` : 'crossed out';
    }
    const words = {};
    for (const [c, r] of LAYOUT.Grid.Squares)
        words[`cell-${c}-${r}`] = `${held[`cell-${c}-${r}`] ?? 'empty'}, column ${c}, row ${r}`;
    return words;
}

// Chromium's accessibility tree of the page, as a screen reader gets it:
// {role, name, description, focused, active (the name of its active
// descendant), live, pressed (a toggle button's state), texts (the text below
// the node), id (the DOM element's id)} for each node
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
            pressed: property(node, 'pressed')?.value,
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
