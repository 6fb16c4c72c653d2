#!/usr/bin/env bash
# Brings translations/kovrina_en.ts up to date with the texts marked in the code: new texts come
# in unfinished, texts no longer in the code are dropped. No line numbers are kept, so that the
# file changes only where a text does. KOVRINA_TS names another catalogue to bring up to date
# (tools/translation-check.sh does so on a copy).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
ts=${KOVRINA_TS:-translations/kovrina_en.ts}
"$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
    -I . -extensions cpp,h main.cpp app cli core disc editor files online platform printing sheets styles tracks \
    -ts "$ts" "$@"
