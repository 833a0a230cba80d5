// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, the buttons and the information dialog: each menu shows its
// items, each command does to the game what the driver's does, and the
// dialog shows its pages and hides as the desktop one does.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    browserSession, DESKTOP_VIEWPORT, Game, openPage, PHONE,
} from './support.mjs';

const session = browserSession();
// The menu bar is the window's, shown where the whole window is.
const desktop = { viewport: DESKTOP_VIEWPORT };

async function shownItems(page) {
    return page.evaluate(() => [...document.querySelectorAll('[role=menuitem]')]
        .filter((item) => item.checkVisibility())
        .map((item) => `${item.dataset.name} ${item.textContent.trim()}`));
}

test('each menu opens with its items', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, desktop);
    const top = ['Game1 Game', 'Info1 Info'];
    const game = ['New1 New', 'Exit1 Modes', 'Color1 Color', 'Exit2 Exit'];
    assert.deepEqual(await shownItems(page), top);
    for (const [path, items] of [
        [['Game1'], [...top, ...game]],
        [['Game1', 'Exit1'], [...top, ...game, 'Yes1 Obstacle', 'No1 Usual']],
        [['Game1', 'Color1'], [...top, ...game, 'Li1 Green', 'Light1 Gray', 'Dark1 Blue']],
        [['Info1'], [...top, 'Help1 Help', 'About1 About']],
    ]) {
        for (const name of path) await page.click(`[data-name=${name}]`);
        assert.deepEqual((await shownItems(page)).sort(), items.sort(), path.join(' > '));
        await page.keyboard.press('Escape');
        await page.mouse.click(2, 2); // outside the window: every menu closes
        assert.deepEqual(await shownItems(page), top, `${path.join(' > ')} closed`);
    }
    assert.deepEqual(errors, []);
});

test('the menus and buttons do what the driver\'s commands do', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, desktop);
    const game = await Game.start(page);
    const steps = [
        ['obstacle', ['Game1', 'Exit1', 'Yes1']],
        ['select 1', null],
        ['click 280 200', null],
        ['color 3', ['Game1', 'Color1', 'Dark1']],
        ['usual', ['Game1', 'Exit1', 'No1']],
        ['new', ['Game1', 'New1']],
        ['color 1', ['Game1', 'Color1', 'Li1']],
        ['obstacle', null], // the buttons
        ['select 2', null],
        ['new', null],
        ['usual', null],
    ];
    for (const [command, menu] of steps) {
        await game.step(command, menu ? () => game.menu(...menu) : undefined);
        assert.deepEqual(await shownItems(page), ['Game1 Game', 'Info1 Info'], `the menu closed after ${command}`);
    }
    assert.deepEqual(errors, []);
});

const rules = [
    'RULES OF  THE GAME. ', '    ', 'Your task - to move red figures on a place of green.',
    'You play by red figures the computer - green.', 'The figures move on rules chess knight.',
    'The game has two modes usual and with obstacles.', 'Mode with obstacles.',
    'After 30 courses there are crossed out fields.', 'These fields prevent your movements.',
    'The modes are switched in the menu or buttons.', 'Be accurate at movement of figures.',
    'The computer has small advantage.', 'If you  move figure incorrectly  the computer',
    'will make the course. ', 'If you move the figures faster than computer',
    'you have won, differently - you have lost or draw.',
    'If one of red figures remain on the initial place ', 'among green - you have lost.',
].join('\n');
const about = ['           ', '   ', '   ', '              Tarvex', '           version 1.7'].join('\n');

test('the information dialog: Help, About, Exit, and the main window hides it', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, desktop);
    const game = await Game.start(page);
    const dialog = () => page.evaluate(() => {
        const form = document.querySelector('#Form2');
        const shown = (name) => form.querySelector(`[data-name=${name}]`).checkVisibility();
        const memo = form.querySelector('[data-name=Memo1]');
        return {
            shown: !form.hidden,
            text: memo.value,
            px: getComputedStyle(memo).fontSize,
            labels: ['Label1', 'Label2', 'Label3'].map(shown),
        };
    });
    const infoPage = async () => (await page.evaluate(() => window.tarvex.dump())).GameState.InfoPage;
    assert.equal((await dialog()).shown, false);

    // Each page's text at the pixel size both desktop windows draw its point
    // size at: 10 points are 13 pixels, 18 points 24.
    await game.menu('Info1', 'Help1');
    assert.deepEqual(await dialog(), { shown: true, text: rules, px: '13px', labels: [true, true, true] });
    assert.equal(await infoPage(), 2);
    assert.equal(await page.getAttribute('#Form2 [data-name=Memo1]', 'readonly'), '');
    // The logo is drawn: more than one colour on it.
    const colours = await page.evaluate(() => {
        const logo = document.querySelector('#Form2 [data-name=Image1]');
        const data = logo.getContext('2d').getImageData(0, 0, logo.width, logo.height).data;
        const seen = new Set();
        for (let i = 0; i < data.length; i += 4) seen.add(`${data[i]},${data[i + 1]},${data[i + 2]}`);
        return seen.size;
    });
    assert.ok(colours > 1, 'the logo is blank');

    await page.click('#Form2 [data-name=Button1]');
    assert.equal((await dialog()).shown, false);

    await game.menu('Info1', 'About1');
    assert.deepEqual(await dialog(), { shown: true, text: about, px: '24px', labels: [false, false, false] });
    assert.equal(await infoPage(), 1);

    // A press on the main window's caption turns to it: the dialog hides,
    // and the game goes on as it was.
    const before = await page.evaluate(() => window.tarvex.dump());
    const box = await page.locator('#Form1').boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + 8);
    assert.equal((await dialog()).shown, false);
    assert.deepEqual(await page.evaluate(() => window.tarvex.dump()), before);
    assert.deepEqual(errors, []);
});

// For a hand the menu's commands that no button has stand as buttons under
// the counters: each does what the menu item does, and the dialog fills the
// screen with text a hand can read.
test('for a hand every menu command is a button, and the dialog fills the screen', async () => {
    const { page, errors } = await openPage(session.browser, session.server.url, PHONE);
    const game = await Game.start(page, { touch: true });
    const commands = await page.evaluate(() => [...document.querySelectorAll('#HandMenu button')]
        .filter((b) => b.checkVisibility()).map((b) => `${b.dataset.command} ${b.textContent}`));
    assert.deepEqual(commands, ['Li1 Green', 'Light1 Gray', 'Dark1 Blue', 'Help1 Help', 'About1 About']);
    assert.equal(await page.locator('#MainMenu1').isVisible(), false);
    const tap = (name) => page.locator(`[data-command=${name}]`).tap();
    for (const [command, name] of [['color 3', 'Dark1'], ['color 1', 'Li1'], ['color 2', 'Light1']])
        await game.step(command, () => tap(name));

    await tap('Help1');
    const dialog = await page.evaluate(() => {
        const form = document.querySelector('#Form2');
        const r = form.getBoundingClientRect();
        const memo = form.querySelector('[data-name=Memo1]');
        const exit = form.querySelector('[data-name=Button1]').getBoundingClientRect();
        return {
            shown: !form.hidden,
            covers: r.left <= 0 && r.top <= 0 && r.right >= innerWidth && r.bottom >= innerHeight,
            text: parseFloat(getComputedStyle(memo).fontSize),
            rules: memo.value.startsWith('RULES'),
            exit: exit.width >= 44 && exit.height >= 44,
        };
    });
    assert.deepEqual(dialog, { shown: true, covers: true, text: 16, rules: true, exit: true });
    await page.locator('#Form2 [data-name=Button1]').tap();
    assert.equal(await page.locator('#Form2').isVisible(), false);
    assert.deepEqual(errors, []);
});
