#!/bin/bash
# The rules of the layers that the per-target include folders cannot hold by themselves.
# files/ reads and writes label, settings and journal files and nothing else: its readers
# give back values and its writers take them; the commands above it (app/) decide what the
# user is told and what becomes of the open label. So nothing in files/ shows a message box
# or a dialog, or reaches the open label or the process-wide state itself.
# And units (a .cpp with its .h) and folders include one another one way only: two units
# that include each other can be neither understood nor tested one without the other.
# Usage: tools/layer-check.sh [source folder]   (default: the tree this script is in)
set -u
tools=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(cd "$tools/.." && pwd)}
cd "$root" || exit 2
status=0
check() {   # folder, extended pattern, what it means
    local hits
    hits=$(grep -nE "$2" "$1"/*.cpp "$1"/*.h 2>/dev/null)
    if [ -n "$hits" ]; then
        echo "$1/ $3:"
        echo "$hits" | sed 's/^/  /'
        status=1
    fi
}
check files 'MessageBox\(|RunDialog\(|ComDia\(\)|Show(Open|Save|Printer|Font)\(|ReportUnwritableOnce\(|ReportUnhandledError\(' "shows a message box or a dialog"
check files '(^|[^A-Za-z_])CurrentLabel\(\)' "reaches the open label"
check files '(^|[^A-Za-z_])App\(\)|#include "core/Document.h"' "reaches the process-wide state"
graph=$(bash "$tools/include-graph.sh" "$root")
loops=$(echo "$graph" | sed -n '/^loops between folders$/,$p' | grep -vE '^(loops between (folders|units)|  none)$')
if ! echo "$graph" | grep -qx 'loops between units'; then
    echo "the include graph could not be made"
    status=1
elif [ -n "$loops" ]; then
    echo "units or folders that include each other:"
    echo "$loops"
    status=1
fi
[ $status -eq 0 ] && echo "layers: files/ reads and writes only; no include loops"
exit $status
