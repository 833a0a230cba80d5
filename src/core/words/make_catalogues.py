#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles the game's PO files into the core: Catalogues.cpp, one sorted
table of English texts and their translations for each language named in
po/LINGUAS, and the pseudo-language "qps" made from the template, which the
tests use to find text that bypasses the catalogue or is cut off.

    make_catalogues.py PO_DIR OUTPUT [--without-pseudo]

A fuzzy or untranslated entry is left out: the game says the English text.
So is an entry only the desktop entry or the metainfo use (msgfmt puts
those in their files): the program carries the words it shows. A release
for players may leave the pseudo-language out (--without-pseudo).
"""
import pathlib
import sys

# The pseudo-language: accented letters, about 40 % longer, in brackets,
# its places (%1$s) and the blanks at its ends kept.
ACCENTED = str.maketrans(
    'abcdeghiklnorstuwyzABCDEGHIKLNORSTUWYZ',
    'àƀçđéĝĥîķĺñöŕšţûŵýžÀƁÇĐÉĜĤÎĶĹÑÖŔŠŢÛŴÝŽ')


# Between a text's sense and its English words, as in words/Words.h.
CONTEXT_END = '\x04'


def unquote(text):
    out, i = [], 0
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    while i < len(text):
        if text[i] == '\\' and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def read_po(path):
    """The entries of a PO file the program's sources use: (msgid, msgstr,
    fuzzy)."""
    entries, entry, field, fuzzy, used = [], {}, None, False, False

    def finish():
        nonlocal entry, fuzzy, used
        if 'msgid' in entry and used:
            entries.append((entry['msgid'], entry.get('msgstr', ''), fuzzy, entry.get('msgctxt')))
        entry, fuzzy, used = {}, False, False

    for raw in path.read_text(encoding='utf-8').splitlines():
        line = raw.strip()
        if not line:
            finish()
            field = None
        elif line.startswith('#,') and 'fuzzy' in line:
            fuzzy = True
        elif line.startswith('#:'):
            used = used or any(place.startswith('src/') for place in line[2:].split())
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            entry[field] += unquote(line[1:-1])
        else:
            keyword, _, rest = line.partition(' ')
            if keyword in ('msgid', 'msgctxt') and 'msgid' in entry:
                finish()
            field = 'msgstr' if keyword.startswith('msgstr') else keyword
            entry[field] = unquote(rest.strip()[1:-1])
    finish()
    # A text with a sense (msgctxt) is found by its sense, CONTEXT_END, then
    # its English, as the game marks it (NC_); the pseudo-language
    # translates the English alone.
    return [(e if c is None else c + CONTEXT_END + e, t, f, e) for e, t, f, c in entries if e]


def pseudo(text):
    out, i = [], 0
    while i < len(text):
        if text.startswith('%', i) and i + 3 < len(text) + 1 and text[i + 2:i + 4] == '$s':
            out.append(text[i:i + 4])
            i += 4
        else:
            out.append(text[i].translate(ACCENTED))
            i += 1
    core = ''.join(out)
    lines = []
    for line in core.split('\n'):
        body = line.strip(' ')
        if not body:
            lines.append(line)
            continue
        lead = line[:len(line) - len(line.lstrip(' '))]
        trail = line[len(line.rstrip(' ')):]
        padding = '~' * max(1, round(len(body) * 0.4) - 2)
        lines.append(f'{lead}[{body}{padding}]{trail}')
    return '\n'.join(lines)


def literal(text):
    escaped = (text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n')
               .replace('\t', '\\t').replace(CONTEXT_END, '\\004'))
    return f'"{escaped}"'


def table(name, pairs):
    rows = sorted(pairs, key=lambda pair: pair[0].encode('utf-8'))
    lines = [f'constexpr Translation {name}[] = {{']
    lines += [f'    {{{literal(e)}, {literal(t)}}},' for e, t in rows]
    lines.append('};')
    return '\n'.join(lines)


def main():
    po_dir, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    with_pseudo = '--without-pseudo' not in sys.argv[3:]
    languages = [word for line in (po_dir / 'LINGUAS').read_text().splitlines()
                 if not line.startswith('#') for word in line.split()]
    tables, rows = [], []
    for code in languages:
        pairs = [(e, t) for e, t, fuzzy, _ in read_po(po_dir / f'{code}.po') if t and not fuzzy]
        name = 'Words_' + code
        tables.append(table(name, pairs))
        rows.append(f'    {{"{code}", {name}}},')
    if with_pseudo:
        template = [(e, pseudo(english)) for e, _, _, english in read_po(po_dir / 'tarvex.pot')]
        tables.append(table('Words_qps', template))
        rows.append('    {"qps", Words_qps},')
    text = '\n'.join([
        '// Made by make_catalogues.py from the PO files under po/: do not edit.',
        '#include "words/Catalogue.h"',
        '',
        'namespace tarvex::words {',
        'namespace {',
        *tables,
        'constexpr Catalogue All[] = {',
        *rows,
        '};',
        '} // namespace',
        '',
        'std::span<const Catalogue> Catalogues() {',
        '    return All;',
        '}',
        '',
        '} // namespace tarvex::words',
        '',
    ])
    output.parent.mkdir(parents=True, exist_ok=True)
    if not output.exists() or output.read_text(encoding='utf-8') != text:
        output.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
