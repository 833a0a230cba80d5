#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues of the game's words as translators keep them: the template
# po/tarvex.pot holds every text marked in the sources as they are now
# (scripts/update-po writes it), and each language's PO file passes
# msgfmt --check, every text translated and none fuzzy.
set -euo pipefail
cd "$(dirname "$0")/../.."

status=0
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
scripts/update-po --pot "$fresh"
if ! diff -u -I '^"POT-Creation-Date:' po/tarvex.pot "$fresh"; then
    echo "po/tarvex.pot is not current: run scripts/update-po and commit it" >&2
    status=1
fi
while read -r code; do
    [[ -z $code || $code == \#* ]] && continue
    report=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "po/$code.po" 2>&1) || {
        echo "po/$code.po: $report" >&2
        status=1
        continue
    }
    echo "po/$code.po: $report"
    if [[ $report == *untranslated* || $report == *fuzzy* ]]; then
        echo "po/$code.po is not complete" >&2
        status=1
    fi
    # Every text of the template, and no other.
    if [[ -n $(msgcmp --use-untranslated "po/$code.po" po/tarvex.pot 2>&1) ]]; then
        msgcmp --use-untranslated "po/$code.po" po/tarvex.pot >&2 || true
        status=1
    fi
done < po/LINGUAS
exit $status
