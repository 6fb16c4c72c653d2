#!/usr/bin/env bash
# Prints each figure of kovrina-cli and the program beside its floor, measured in one run with
# the rounds interleaved (ROUNDS, 15 by default):
#   render of one label to PDF       vs  the same drawing calls replayed on a bare QPdfWriter
#   render --copies 100              vs  the replay of 100 copies
#   sheet of 32 face labels to PDF   vs  the replay of that sheet (a label in the face style)
#   convert of 1,000 version-4 files vs  per file a read, then a write of a converted label to a
#                                        nameless file, its mode set, fdatasync and a link into
#                                        place; the folder synced at the end
#   styles on a 20 MB library        vs  the same JSON written by a bare Qt Core program that
#                                        decodes the file through the program's table, splits it
#                                        into lines and their values and writes them out (its
#                                        output is checked to be the tool's, byte for byte)
#   the small jobs a script runs by the thousand: dump of one label, sheets and --help vs a bare
#   Qt Core program reading the same file (the fixed cost); styles of a 1 MB library vs the
#   same JSON written as above; convert of 10 files vs the same writes and syncs, bare and in a
#   Qt Core program (with the fixed cost); tracks of a 99-track CUE sheet vs that fixed cost
#   with the libcue loop; tracks of 500 FLAC files vs a bare TagLib loop; styles of a 20 MB
#   library whose body is binary vs the same command on 20 MB of valid text
#   start-up to the painted window   vs  a bare QMainWindow, vs the same window with one line
#                                        of Japanese text, and vs a window of the main window's
#                                        size with controls of its kinds and no program code,
#                                        each in a program of its own that loads Qt's widgets
#                                        and nothing of the program's libraries
#                                        (under offscreen; STARTUP_PLATFORM=xcb with DISPLAY set
#                                        measures them under X, as a desktop starts them)
# Every row gives the least and the median time of each side; the ratio is of the medians, and of
# the least times in brackets.
# Run it after a build:  bash bench/compare.sh [BUILD_FOLDER]
# BEFORE=OTHER_BUILD_FOLDER adds a column for the programs of that build (an earlier state of the
# tree, say), measured in the same rounds against the same floors.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build}/bin" && pwd)
rounds=${ROUNDS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The programs start as a new user's would: no journal of an unsaved label left by another run
# (its question would hold the window), no settings or libraries of the user's own.
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

startenv="env QT_QPA_PLATFORM=${STARTUP_PLATFORM:-offscreen}"
startup="$startenv $bin/bench_startup"
window="$startenv $bin/bench_window_floor"
"$bin/bench_fixtures" "$work"
cli="$bin/kovrina-cli"
"$cli" convert "$work/in/label0000.KVS" -o "$work/one.KVT"
"$cli" render "$work/one.KVT" --trace >"$work/one.trace"
"$cli" render "$work/one.KVT" --copies 100 --trace >"$work/hundred.trace"
sheetargs="--sheet 1 --copies 32"
"$cli" sheet "$work/face.KVT" $sheetargs --trace >"$work/sheet.trace"
[ -s "$work/sheet.trace" ] || { echo "compare.sh: the sheet draws nothing" >&2; exit 1; }
inputs=$(ls "$work"/in/*.KVS | tr '\n' ' ')
ten=$(printf '%s ' "$work"/in/label000?.KVS)
sheetfile="$bin/Kovrina.sht"
# A floor that wrote less than the command would be no floor: the styles floor writes the same.
for library in big small; do
  "$cli" styles "$work/$library.sty" >"$work/$library.json"
  "$bin/bench_styles_floor" "$work/$library.sty" | cmp -s - "$work/$library.json" ||
    { echo "compare.sh: bench_styles_floor does not write what kovrina-cli styles writes for $library.sty" >&2; exit 1; }
done
rm -f "$work/big.json" "$work/small.json"
mkdir -p "$work/out-cli" "$work/out-floor" "$work/out-cli10" "$work/out-floor10" "$work/out-corefloor10"

# The same commands with the programs of the BEFORE build.
before=()
if [ -n "${BEFORE:-}" ]; then
  old=$(cd "$BEFORE/bin" && pwd)
  before=(
    render1_ "$old/kovrina-cli render $work/one.KVT -o $work/one_.pdf"
    render100_ "$old/kovrina-cli render $work/one.KVT --copies 100 -o $work/hundred_.pdf"
    sheet32_ "$old/kovrina-cli sheet $work/face.KVT $sheetargs -o $work/sheet_.pdf"
    convert_ "$old/kovrina-cli convert $inputs -d $work/out-before"
    styles_ "$old/kovrina-cli styles $work/big.sty"
    startup_ "$startenv $old/bench_startup kovrina"
    dump_ "$old/kovrina-cli dump $work/one.KVT"
    sheets_ "$old/kovrina-cli sheets"
    help_ "$old/kovrina-cli --help"
    convert10_ "$old/kovrina-cli convert $ten -d $work/out-before10"
    styles1_ "$old/kovrina-cli styles $work/small.sty"
    cue99_ "$old/kovrina-cli tracks $work/album99.cue"
    flac500_ "$old/kovrina-cli tracks $work/flac"
    stylesbinary_ "$old/kovrina-cli styles $work/binary.sty")
  mkdir -p "$work/out-before10"
  mkdir -p "$work/out-before"
fi

results=$("$bin/bench_runs" "$rounds" "${before[@]}" \
  render1 "$cli render $work/one.KVT -o $work/one.pdf" \
  floor1 "$bin/bench_replay_floor $work/one.trace $work/floor1.pdf" \
  render100 "$cli render $work/one.KVT --copies 100 -o $work/hundred.pdf" \
  floor100 "$bin/bench_replay_floor $work/hundred.trace $work/floor100.pdf" \
  sheet32 "$cli sheet $work/face.KVT $sheetargs -o $work/sheet.pdf" \
  floorsheet "$bin/bench_replay_floor $work/sheet.trace $work/floorsheet.pdf" \
  convert "$cli convert $inputs -d $work/out-cli" \
  convertfloor "$bin/bench_convert_floor $work/one.KVT $work/out-floor $inputs" \
  styles "$cli styles $work/big.sty" \
  stylesfloor "$bin/bench_styles_floor $work/big.sty" \
  dump "$cli dump $work/one.KVT" \
  dumpfloor "$bin/bench_core_floor $work/one.KVT" \
  sheets "$cli sheets" \
  sheetsfloor "$bin/bench_core_floor $sheetfile" \
  help "$cli --help" \
  helpfloor "$bin/bench_core_floor $work/one.KVT" \
  convert10 "$cli convert $ten -d $work/out-cli10" \
  convert10floor "$bin/bench_convert_floor $work/one.KVT $work/out-floor10 $ten" \
  convert10corefloor "$bin/bench_convert_core_floor $work/one.KVT $work/out-corefloor10 $ten" \
  styles1 "$cli styles $work/small.sty" \
  styles1floor "$bin/bench_styles_floor $work/small.sty" \
  cue99 "$cli tracks $work/album99.cue" \
  cue99floor "$bin/bench_cue_floor $work/album99.cue" \
  flac500 "$cli tracks $work/flac" \
  flac500floor "$bin/bench_taglib_floor $work/flac" \
  stylesbinary "$cli styles $work/binary.sty" \
  startup "$startup kovrina" \
  startupbare "$window bare" \
  startupcaption "$window caption" \
  startupcontrols "$window controls")

value() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' <<<"$results"; }
failures=$(awk '$4 != 0 { print $1 " failed " $4 " times" }' <<<"$results")
[ -z "$failures" ] || echo "$failures" >&2
size=$(stat -c %s "$work/big.sty")

printf '%d interleaved rounds; each side as least / median; ratio of medians (of the least)\n' "$rounds"
if [ -n "${BEFORE:-}" ]; then
  printf '%-40s %17s %8s %20s %20s %16s\n' work before ratio today floor ratio
else
  printf '%-40s %20s %20s %16s\n' work today floor ratio
fi
row() {  # label name floorname field unit divisor   (field 2: time, 3: memory)
  local a b c="" a0 b0
  a=$(value "$2" "$4"); b=$(value "$3" "$4")
  a0=$(value "$2" $(( $4 + 3 ))); b0=$(value "$3" $(( $4 + 3 )))
  [ -z "${BEFORE:-}" ] || c=$(value "$2_" "$4")
  awk -v l="$1" -v a="$a" -v b="$b" -v c="$c" -v a0="$a0" -v b0="$b0" -v u="$5" -v d="$6" 'BEGIN {
    printf "%-40s", l
    if (c != "") printf " %14.1f %-2s %7.2fx", c / d, u, c / b
    printf " %8.1f / %6.1f %-2s %8.1f / %6.1f %-2s %7.2fx (%.2fx)\n", a0 / d, a / d, u, b0 / d, b / d, u, a / b, a0 / b0 }'
}
row "render one label to PDF" render1 floor1 2 ms 1
row "render --copies 100 to PDF" render100 floor100 2 ms 1
row "sheet of 32 face labels to PDF" sheet32 floorsheet 2 ms 1
row "convert 1,000 version-4 files" convert convertfloor 2 ms 1
row "styles on a 20 MB library" styles stylesfloor 2 ms 1
row "dump of one label" dump dumpfloor 2 ms 1
row "sheets" sheets sheetsfloor 2 ms 1
row "--help" help helpfloor 2 ms 1
row "convert 10 version-4 files" convert10 convert10floor 2 ms 1
row "convert 10, floor in Qt Core" convert10 convert10corefloor 2 ms 1
row "styles on a 1 MB library" styles1 styles1floor 2 ms 1
row "tracks of a 99-track CUE sheet" cue99 cue99floor 2 ms 1
row "tracks of 500 FLAC files" flac500 flac500floor 2 ms 1
row "styles, 20 MB binary vs 20 MB of text" stylesbinary styles 2 ms 1
row "start-up, window shown" startup startupbare 2 ms 1
row "start-up, peak memory" startup startupbare 3 MB 1024
row "start-up vs a window with one caption" startup startupcaption 2 ms 1
row "start-up vs one caption, peak memory" startup startupcaption 3 MB 1024
row "start-up vs the same controls" startup startupcontrols 2 ms 1
row "start-up vs same controls, peak memory" startup startupcontrols 3 MB 1024
awk -v m="$(value styles 3)" -v s="$size" \
  'BEGIN { printf "%-40s %9.1f MB for a file of %.1f MB: %.2f x the file\n", "styles on a 20 MB library, peak memory", m / 1024, s / 1048576, m * 1024 / s }'
