// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the player's language. Where the whole window shows, every
// caption fits its control in the font the page shows it in: a button's
// text inside its margins, a label's text on free room in its window, no
// control outside its window or over another that English leaves clear.
// In the pseudo-language every word a player sees or a screen reader hears
// is in brackets: none bypasses the catalogue. In English the windows stand
// as laid out (the screenshot and pixel tests hold them to it). Screenshots
// are kept in TARVEX_SHOTS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    accessibilityTree, browserSession, DESKTOP_VIEWPORT, Game, heard, openPage, PHONE, saveShot,
} from './support.mjs';

const session = browserSession();
const desktop = { viewport: DESKTOP_VIEWPORT };

// The languages asked for (?lang=) and the page's lang attribute for each.
const languages = [
    { lang: 'de', tag: 'de', shot: true },
    { lang: 'ru', tag: 'ru', shot: true },
    { lang: 'pt_BR', tag: 'pt-BR' },
    { lang: 'fr', tag: 'fr' },
    { lang: 'es', tag: 'es' },
    { lang: 'qps', tag: 'qps', shot: true },
];

// The room a button keeps clear of its text on each side (the core's
// layout::ButtonCaptionMargin).
const BUTTON_MARGIN = 4;

const url = (lang) => `${session.server.url}?lang=${lang}`;

async function openHelp(page) {
    await page.click('[data-name=Info1]');
    await page.click('[data-name=Help1]');
    await page.waitForSelector('#Form2', { state: 'visible' });
}

// Both windows as the page shows them, the information dialog open on its
// rules: each control's box in the window's own pixels (as laid out, before
// the window is scaled to the screen), and for a caption its text's width
// in those pixels and whether its box clips it.
async function windowsShown(page) {
    return page.evaluate(() => {
        const scale = (element) => element.getBoundingClientRect().width / element.offsetWidth;
        return ['Form1', 'Form2'].map((id) => {
            const form = document.getElementById(id);
            const client = form.querySelector('.client');
            const formBox = form.getBoundingClientRect();
            const controls = [...client.children].filter((e) => e.dataset.name && e.checkVisibility()).map((e) => {
                const box = e.getBoundingClientRect();
                const control = {
                    name: e.dataset.name,
                    kind: e.tagName === 'BUTTON' ? 'Button' : e.classList.contains('label') ? 'Label' : 'Other',
                    left: e.offsetLeft,
                    top: e.offsetTop,
                    width: e.offsetWidth,
                    height: e.offsetHeight,
                    inForm: box.left >= formBox.left - 0.01 && box.right <= formBox.right + 0.01 &&
                        box.top >= formBox.top - 0.01 && box.bottom <= formBox.bottom + 0.01,
                };
                if (control.kind !== 'Other') {
                    const range = document.createRange();
                    range.selectNodeContents(e);
                    Object.assign(control, {
                        text: e.textContent,
                        textWidth: range.getBoundingClientRect().width / scale(form),
                        scrollWidth: e.scrollWidth,
                        clientWidth: e.clientWidth,
                    });
                }
                return control;
            });
            return { id, clientWidth: client.clientWidth, clientHeight: client.clientHeight, controls };
        });
    });
}

// The pairs of controls whose boxes overlap, as "Form1 Button1 Label2".
function overlaps(windows) {
    const pairs = [];
    for (const { id, controls } of windows)
        for (const [i, a] of controls.entries())
            for (const b of controls.slice(i + 1))
                if (a.left < b.left + b.width && b.left < a.left + a.width &&
                    a.top < b.top + b.height && b.top < a.top + a.height)
                    pairs.push(`${id} ${a.name} ${b.name}`);
    return pairs;
}

let english = null;
async function englishWindows() {
    if (!english) {
        const { context, page, errors } = await openPage(session.browser, url('en'), desktop);
        await openHelp(page);
        english = { windows: await windowsShown(page), layout: await page.evaluate(() => window.tarvex.layout) };
        assert.deepEqual(errors, []);
        await context.close();
    }
    return english;
}

test('in English the windows stand as laid out', async () => {
    const { layout } = await englishWindows();
    for (const win of [layout.Main, layout.Info]) assert.equal(win.AsLaidOut, true, `${win.Name} moved`);
    assert.equal(layout.Main.Width, layout.Main.OuterWidth - 2 * layout.Main.FrameBorder);
});

for (const { lang, tag, shot } of languages) {
    test(`in ${lang} every caption fits its control and the window`, async (t) => {
        const { windows: inEnglish, layout: table } = await englishWindows();
        const { page, errors } = await openPage(session.browser, url(lang), desktop);
        assert.equal(await page.evaluate(() => document.documentElement.lang), tag);
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains('hand')), false);
        if (shot) await saveShot(page, `languages-${lang}.png`);
        await openHelp(page);
        if (shot) await saveShot(page, `languages-${lang}-help.png`);
        const windows = await windowsShown(page);
        const { Main: main, Info: info } = await page.evaluate(() => window.tarvex.layout);
        const fitted = { Form1: main, Form2: info };
        const grown = [];
        for (const { id, clientWidth, clientHeight, controls } of windows) {
            assert.equal(clientWidth, fitted[id].Width, `${id}: its client is not as wide as fitted`);
            for (const c of controls) {
                const what = `${id} ${c.name}${c.text ? ` "${c.text}"` : ''}`;
                assert.ok(c.inForm && c.left >= 0 && c.top >= 0 && c.left + c.width <= clientWidth &&
                    c.top + c.height <= clientHeight, `${what} is not wholly in its window: ${JSON.stringify(c)}`);
                if (c.kind === 'Other') continue;
                assert.ok(c.scrollWidth <= c.clientWidth, `${what} is cut: ${c.scrollWidth} > ${c.clientWidth}`);
                const margin = c.kind === 'Button' ? 2 * BUTTON_MARGIN : 0;
                const place = fitted[id].Controls.find((row) => row.Name === c.name);
                // A label's box is its text's; a button's its place.
                assert.ok(c.textWidth + margin <= place.Width + 0.01 &&
                    (c.kind === 'Label' || c.width === place.Width),
                    `${what}: text of ${c.textWidth} px in a place ${place.Width} px wide, a box of ${c.width}`);
                const row = table[id === 'Form1' ? 'Main' : 'Info'].Controls.find((r) => r.Name === c.name);
                if (place.Width !== row.Width)
                    grown.push(`${id} ${c.name} "${c.text}" ${c.textWidth.toFixed(1)} px: ${row.Width} -> ${place.Width}`);
            }
        }
        t.diagnostic(`windows ${main.Width} and ${info.Width} wide; grown: ${grown.join('; ') || 'none'}`);
        // The result box's button, in the font and at the width its style
        // gives it (the box shows only at a game's end).
        const ok = await page.evaluate(() => {
            const button = document.querySelector('#MessageOk');
            const context = document.createElement('canvas').getContext('2d');
            context.font = getComputedStyle(button).font;
            return { text: button.textContent, textWidth: context.measureText(button.textContent).width,
                width: parseFloat(getComputedStyle(button).width) };
        });
        assert.ok(ok.textWidth + 2 * BUTTON_MARGIN <= ok.width, `the result box's ${JSON.stringify(ok)}`);
        const clear = new Set(overlaps(inEnglish));
        assert.deepEqual(overlaps(windows).filter((pair) => !clear.has(pair)), [], 'controls over each other');
        // The widened window still shows whole on the screen.
        const form = await page.evaluate(() => {
            const r = document.querySelector('#Form1').getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight };
        });
        assert.ok(form.left >= -0.5 && form.top >= -0.5 && form.right <= form.width + 0.5 &&
            form.bottom <= form.height + 0.5, `the window is not wholly on the screen: ${JSON.stringify(form)}`);
        assert.deepEqual(errors, []);
    });
}

// The letters outside brackets (nested ones too): in the pseudo-language a
// text that has any came from somewhere else than the catalogue.
function outsideBrackets(text) {
    let depth = 0;
    let out = '';
    for (const ch of text) {
        if (ch === '[') ++depth;
        else if (ch === ']') depth = Math.max(0, depth - 1);
        else if (depth === 0) out += ch;
    }
    return out;
}

test('in the pseudo-language every word shown or said comes from the catalogue', async () => {
    const { page, errors } = await openPage(session.browser, url('qps'), desktop);
    const game = await Game.start(page);
    await game.step('select 1');
    await game.step('click 280 200');
    assert.notEqual(await heard(page), '', 'the move was not said');
    await openHelp(page);
    const texts = await page.evaluate(() => {
        const found = [];
        const add = (where, text) => { if (text?.trim()) found.push({ where, text: text.trim() }); };
        // Every text node shown, or there for a screen reader only.
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const parent = node.parentElement;
            if (parent.checkVisibility() || parent.closest('.unseen'))
                add(`text of ${parent.dataset.name ?? parent.id ?? parent.tagName}`, node.textContent);
        }
        // What shows later or is only heard: names, buttons (the result's OK
        // among them), menu items, the page's closing words, the rules.
        for (const element of document.querySelectorAll('[aria-label]'))
            add(`aria-label of ${element.dataset.name ?? element.id ?? element.className}`, element.getAttribute('aria-label'));
        for (const element of document.querySelectorAll('button, [role=menuitem], .label, #Closed'))
            add(`${element.dataset.name ?? element.id}`, element.textContent);
        for (const line of document.querySelector('#Form2 [data-name=Memo1]').value.split('\n'))
            add('the rules', line);
        return found;
    });
    const title = await page.evaluate(() => window.tarvex.layout.Title);
    const named = (await accessibilityTree(page))
        .filter((node) => node.name.trim() && node.role !== 'InlineTextBox')
        .map((node) => ({ where: `${node.role} ${node.id}`, text: node.name.trim() }));
    // The program's name, alone, is the same in every language (the
    // windows' captions, the page's title); the close box's cross is a sign.
    const english = [...texts, ...named].filter(({ text }) => text !== title && text !== '\u2715' &&
        /\p{L}/u.test(outsideBrackets(text)));
    assert.deepEqual(english, [], 'words that bypass the catalogue');
    assert.ok(texts.some(({ where }) => where === 'MessageOk'), 'the result box\'s button was not found');
    assert.deepEqual(errors, []);
});

// For a hand the controls flow and their texts wrap: nothing is cut and
// nothing scrolls sideways in the longest language.
test('for a hand the pseudo-language\'s words wrap and fit the screen', async () => {
    const { page, errors } = await openPage(session.browser, url('qps'), PHONE);
    const seen = await page.evaluate(() => ({
        hand: document.documentElement.classList.contains('hand'),
        scrollsAcross: document.scrollingElement.scrollWidth > innerWidth,
        cut: [...document.querySelectorAll('#Form1 button, #Form1 .label')].filter((e) => e.checkVisibility())
            .filter((e) => e.scrollWidth > e.clientWidth || e.getBoundingClientRect().right > innerWidth)
            .map((e) => e.textContent),
    }));
    assert.deepEqual(seen, { hand: true, scrollsAcross: false, cut: [] });
    await saveShot(page, 'languages-qps-phone.png');
    assert.deepEqual(errors, []);
});
