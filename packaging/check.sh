#!/usr/bin/env bash
# Checks what makes Kovrina a desktop program, on a configured and built tree (default build/):
# the desktop entry and the AppStream file pass their validators, the manual pages format
# without a warning, and the Debian package builds; its contents are listed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

echo "== desktop-file-validate packaging/kovrina.desktop"
desktop-file-validate packaging/kovrina.desktop

metainfo=$(ls "$build"/packaging/*.metainfo.xml)
echo "== appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net "$metainfo"

for page in packaging/man/*.1 packaging/man/ja/*.1; do
  echo "== man -l $page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
  fi
done

echo "== cmake --build $build --target package"
rm -f "$build"/kovrina_*.deb
cmake --build "$build" --target package
deb=$(ls "$build"/kovrina_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The files a desktop needs must be in it, at their places.
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/kovrina ./usr/bin/kovrina-cli ./usr/lib/kovrina/Kovrina ./usr/lib/kovrina/Kovrina.sty \
            ./usr/lib/kovrina/kovrina_en.qm ./usr/lib/kovrina/KVHelp.html ./usr/lib/kovrina/KVHelp-en.html \
            ./usr/lib/kovrina/kovrina-cli-draw.so ./usr/lib/kovrina/kovrina-cli-print.so ./usr/lib/kovrina/kovrina-cli-tracks.so ./usr/lib/kovrina/kovrina-cli-lookup.so \
            ./usr/lib/kovrina/kovrina-tracks.so ./usr/lib/kovrina/kovrina-print.so \
            ./usr/share/applications/kovrina.desktop ./usr/share/mime/packages/kovrina.xml \
            ./usr/share/icons/hicolor/scalable/apps/kovrina.svg ./usr/share/icons/hicolor/256x256/apps/kovrina.png \
            ./usr/share/man/man1/kovrina.1.gz ./usr/share/man/ja/man1/kovrina-cli.1.gz \
            ./usr/lib/udev/rules.d/60-kovrina-netmd.rules; do
  grep -q " $path\( \|$\)" <<<"$contents" || { echo "missing from the package: $path" >&2; exit 1; }
done
echo "== package and desktop files: all checks passed"
