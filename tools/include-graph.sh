#!/bin/bash
# Which folder includes which: one line per pair of folders, with the number of units whose
# files include the other folder's headers; then every loop among the folders and among the
# units of the program (a unit is a .cpp with its .h).
# Usage: tools/include-graph.sh [source folder]   (default: the tree this script is in)
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
# Every folder of the program that builds a library or a tool; tests, benchmarks and fuzz
# targets may include anything.
folders=$(for dir in */; do
    dir=${dir%/}
    case $dir in tests|bench|fuzz|build*) continue ;; esac
    [ -f "$dir/CMakeLists.txt" ] && echo "$dir"
done)

pairs=$(for folder in $folders; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        grep -oE '^#include "[a-z]+/[A-Za-z0-9_]+\.h"' "$file" |
            sed -E 's/^#include "(.*)\.h"$/\1/' |
            while read -r target; do echo "${file%.*} $target"; done
    done
done | sort -u)

echo "folder -> folder (units that include it)"
echo "$pairs" | awk '{ split($1, a, "/"); split($2, b, "/"); if (a[1] != b[1]) print a[1] " -> " b[1] }' |
    sort | uniq -c | awk '{ printf "  %-9s -> %-9s %4d\n", $2, $4, $1 }'

echo "loops between folders"
folderLoops=$(echo "$pairs" | awk '{ split($1, a, "/"); split($2, b, "/"); if (a[1] != b[1]) print a[1], b[1] }' |
    sort -u | tsort 2>&1 >/dev/null | grep -v 'input contains a loop' | sed 's/^tsort: /  /' || true)
echo "${folderLoops:-  none}"

echo "loops between units"
unitLoops=$(echo "$pairs" | awk '$1 != $2' | tsort 2>&1 >/dev/null | sed -E 's/^tsort: -: input contains a loop:/  loop:/; s/^tsort: /    /' || true)
echo "${unitLoops:-  none}"
