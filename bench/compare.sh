#!/usr/bin/env bash
# Prints each figure of kovrina-cli and the program beside its floor, measured in one run with
# the rounds interleaved (ROUNDS, 15 by default):
#   render of one label to PDF       vs  the same drawing calls replayed on a bare QPdfWriter
#   render --copies 100              vs  the replay of 100 copies
#   sheet of 32 face labels to PDF   vs  the replay of that sheet
#   convert of 1,000 version-4 files vs  a plain write, fdatasync and rename per file
#   styles on a 20 MB library        vs  decoding the whole file and splitting it into lines
#   start-up to the shown window     vs  a bare QMainWindow (under offscreen)
# Run it after a build:  bash bench/compare.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build}/bin" && pwd)
rounds=${ROUNDS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

"$bin/bench_fixtures" "$work"
cli="$bin/kovrina-cli"
"$cli" convert "$work/in/label0000.KVS" -o "$work/one.KVT"
"$cli" render "$work/one.KVT" --trace >"$work/one.trace"
"$cli" render "$work/one.KVT" --copies 100 --trace >"$work/hundred.trace"
"$cli" sheet "$work/one.KVT" --sheet 1 --copies 32 --trace >"$work/sheet.trace"
inputs=$(ls "$work"/in/*.KVS | tr '\n' ' ')
mkdir -p "$work/out-cli" "$work/out-floor"

results=$("$bin/bench_runs" "$rounds" \
  render1 "$cli render $work/one.KVT -o $work/one.pdf" \
  floor1 "$bin/bench_replay_floor $work/one.trace $work/floor1.pdf" \
  render100 "$cli render $work/one.KVT --copies 100 -o $work/hundred.pdf" \
  floor100 "$bin/bench_replay_floor $work/hundred.trace $work/floor100.pdf" \
  sheet32 "$cli sheet $work/one.KVT --sheet 1 --copies 32 -o $work/sheet.pdf" \
  floorsheet "$bin/bench_replay_floor $work/sheet.trace $work/floorsheet.pdf" \
  convert "$cli convert $inputs -d $work/out-cli" \
  convertfloor "$bin/bench_convert_floor $work/one.KVT $work/out-floor $inputs" \
  styles "$cli styles $work/big.sty" \
  stylesfloor "$bin/bench_decode_floor $work/big.sty" \
  startup "$bin/bench_startup kovrina" \
  startupbare "$bin/bench_startup bare")

value() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' <<<"$results"; }
failures=$(awk '$4 != 0 { print $1 " failed " $4 " times" }' <<<"$results")
[ -z "$failures" ] || echo "$failures" >&2
size=$(stat -c %s "$work/big.sty")

printf 'medians of %d interleaved rounds\n' "$rounds"
printf '%-40s %12s %12s %8s\n' work today floor ratio
row() {  # label name floorname field unit divisor
  local a b
  a=$(value "$2" "$4"); b=$(value "$3" "$4")
  awk -v l="$1" -v a="$a" -v b="$b" -v u="$5" -v d="$6" \
    'BEGIN { printf "%-40s %9.1f %-2s %9.1f %-2s %7.2fx\n", l, a / d, u, b / d, u, a / b }'
}
row "render one label to PDF" render1 floor1 2 ms 1
row "render --copies 100 to PDF" render100 floor100 2 ms 1
row "sheet of 32 face labels to PDF" sheet32 floorsheet 2 ms 1
row "convert 1,000 version-4 files" convert convertfloor 2 ms 1
row "styles on a 20 MB library" styles stylesfloor 2 ms 1
row "start-up, window shown" startup startupbare 2 ms 1
row "start-up, peak memory" startup startupbare 3 MB 1024
awk -v m="$(value styles 3)" -v s="$size" \
  'BEGIN { printf "%-40s %9.1f MB for a file of %.1f MB: %.2f x the file\n", "styles on a 20 MB library, peak memory", m / 1024, s / 1048576, m * 1024 / s }'
