#!/usr/bin/env bash
# Checks that the English catalogue is complete, on a built tree (default build/):
#  1. lrelease finds no unfinished or untranslated entry;
#  2. the catalogue holds exactly the texts marked in the code: lupdate, run on a copy, neither
#     adds a text (marked but not in the catalogue) nor drops one (in the catalogue, gone from
#     the code);
#  3. in English no menu of the windows has two entries with one access key, and no menu text
#     is left in Japanese (the Qt test test_language walks them); in Japanese no menu has two
#     entries of one key either;
#  4. both help pages name every entry of the main window's menus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
ts=translations/kovrina_en.ts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== lrelease $ts"
report=$("$lrelease" "$ts" -qm "$scratch/kovrina_en.qm" 2>&1)
echo "$report"
if grep -Eq '[1-9][0-9]* unfinished|untranslated' <<<"$report"; then
  echo "the English catalogue has unfinished or untranslated entries" >&2
  exit 1
fi

echo "== lupdate on a copy of $ts"
cp "$ts" "$scratch/copy.ts"
KOVRINA_TS="$scratch/copy.ts" bash tools/update-translations.sh
python3 - "$ts" "$scratch/copy.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

def texts(path):
    found = set()
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found.add((name, message.findtext('source') or '', message.findtext('comment') or ''))
    return found

kept, marked = texts(sys.argv[1]), texts(sys.argv[2])
for context, source, comment in sorted(marked - kept):
    print(f'marked in the code but not in the catalogue: {context}: {source!r} {comment}')
for context, source, comment in sorted(kept - marked):
    print(f'in the catalogue but no longer in the code: {context}: {source!r} {comment}')
if marked != kept:
    sys.exit('the catalogue does not match the code: run tools/update-translations.sh and translate')
print(f'{len(kept)} texts, all of them marked in the code')
PY

echo "== the English menus ($build/bin/test_language)"
QT_QPA_PLATFORM=offscreen "$build/bin/test_language" englishMenusHaveTheirOwnKeys japaneseMenusHaveTheirOwnKeys
echo "== the help pages name every menu entry ($build/bin/test_language)"
QT_QPA_PLATFORM=offscreen "$build/bin/test_language" helpPagesNameEveryMenuEntry
echo "== translation check passed"
