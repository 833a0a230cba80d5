// SPDX-License-Identifier: GPL-3.0-or-later
// The page's weight: all files of the site folder together, as they are
// served before any compression, the icons aside, must stay within the limit.
//
//   node tests/web/site-size.mjs SITE [LIMIT_BYTES]     (150 000 by default)
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

const [site, limitText = '150000'] = process.argv.slice(2);
if (!site) {
    console.error('usage: node site-size.mjs SITE [LIMIT_BYTES]');
    process.exit(2);
}
const limit = Number(limitText);

const files = readdirSync(site, { recursive: true })
    .filter((name) => statSync(path.join(site, name)).isFile())
    .filter((name) => name.split(path.sep)[0] !== 'icons')
    .map((name) => ({ name, size: statSync(path.join(site, name)).size }))
    .sort((a, b) => b.size - a.size);
if (!files.some((f) => f.name === 'index.html')) {
    console.error(`${site} holds no index.html`);
    process.exit(1);
}
const total = files.reduce((sum, f) => sum + f.size, 0);
for (const { name, size } of files) console.log(`${String(size).padStart(8)}  ${name}`);
console.log(`site: ${total} bytes in ${files.length} files, icons aside (limit ${limit})`);
if (total > limit) {
    console.error(`the site is ${total - limit} bytes over its limit`);
    process.exit(1);
}
