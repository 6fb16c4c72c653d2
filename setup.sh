#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kovrina, builds it, and then starts it (run) or runs every
# test (test): the test suite, the package and desktop files checks, the same suite under the
# sanitizers, and the fuzz targets; or makes and installs the Debian package (package). Safe to
# run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in run|test|build|package) ;; *) echo "usage: $0 [run|test|build|package]" >&2; exit 2;; esac

# qt6-l10n-tools: lrelease builds the English catalogue, lupdate keeps its source. libdiscid-dev:
# the disc IDs of MusicBrainz and freedb from a disc's lengths (Qt Network, for the look-ups, is
# part of qt6-base-dev). libcups2-dev: jobs go to the print system directly, with a time limit
# on every request. libusb-1.0-0-dev: the track import reads NetMD decks over USB.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
          libcue-dev libtag1-dev libdiscid-dev libcups2-dev libusb-1.0-0-dev fonts-ipafont-gothic fonts-ipafont-mincho
          poppler-utils)
if [ "$mode" = test ]; then
  packages+=(clang libclang-rt-14-dev)
  # The print tests start a print system of their own, with a queue without margins and a
  # PostScript queue with margins, and read back what each wrote.
  # cups-ppdc makes the test queues' drivers (an inkjet's margins, a Letter-only printer).
  packages+=(cups cups-client cups-ipp-utils cups-filters printer-driver-cups-pdf ghostscript cups-ppdc)
  # The package and the desktop files: CPack's dpkg-shlibdeps, the desktop entry's and the
  # AppStream validators, and man for the manual pages.
  packages+=(dpkg-dev file desktop-file-utils appstream man-db)
  # netmdcli and himdcli, the oracle of the NetMD reader's tests (run over a libusb stand-in
  # of the tests' own) and the reader of the Hi-MD disc in the test data.
  packages+=(minidisc-utils)
  # The suite runs a second time under an English locale.
  packages+=(locales)
fi
if [ "$mode" = package ]; then
  packages+=(dpkg-dev file)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo localedef -i en_US -c -f UTF-8 en_US.UTF-8
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

case "$mode" in
  run)
    exec ./build/bin/Kovrina "${@:2}"
    ;;
  test)
    # The program speaks Japanese whatever the locale: the suite runs here under the C locale
    # and, in tools/robustness.sh, under an English one.
    (cd build && LANG=C LC_ALL=C ctest --output-on-failure -j"$jobs")
    # The English catalogue is complete and matches the texts of the code; its menus keep
    # their access keys apart.
    bash tools/translation-check.sh build
    # The Debian package is built and listed, the desktop and AppStream files validated and
    # the manual pages formatted without a warning.
    bash packaging/check.sh build
    # The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then every reader
    # fuzzed for a short while (FUZZ_SECONDS, 30 by default).
    bash tools/robustness.sh
    ;;
  package)
    # kovrina_<version>_<arch>.deb in build/, installed with what it depends on.
    cmake --build build --target package
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --reinstall ./build/kovrina_*.deb
    ;;
esac
