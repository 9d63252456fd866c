#!/usr/bin/env bash
# Includes run only downward within each tree: platform < capture < stats < plot, print <
# datafile < document < app. (That no core file names a window's header, the core's include root holds.)
# The core includes no Qt module but Qt Core: neither <QtWidgets/QWidget> nor <QWidget>, nor any
# other header of the other modules' folders, found under Qt's include root when the check runs.
# No header has the same path in both trees, where an include would find one or the other.
# Usage: tests/includes.sh SRC-FOLDER [QT-INCLUDE-ROOT]
set -euo pipefail
src=$(realpath "$1")
qt_root=${2:-}
if [ -z "$qt_root" ]; then
    qt_root=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
fi
if [ ! -f "$qt_root/QtCore/QString" ] || [ ! -f "$qt_root/QtWidgets/QWidget" ]; then
    echo "includes: no Qt include root with QtCore and QtWidgets at '$qt_root'" >&2
    exit 1
fi

# Every header of a Qt module other than Qt Core by its bare name (QPainter, qpainter.h, QtGui),
# less the names Qt Core has too.
forbidden=$(mktemp)
trap 'rm -f "$forbidden"' EXIT
for module in "$qt_root"/Qt*/; do
    [ "$(basename "$module")" = QtCore ] || find "$module" -maxdepth 1 -type f -printf '%f\n'
done | sort -u | comm -23 - <(find "$qt_root/QtCore" -maxdepth 1 -type f -printf '%f\n' | sort -u) \
    >"$forbidden"
if [ "$(grep -cxE 'QWidget|QPainter|QImage|QPrinter|QHelpEngine|QSvgRenderer|QtWidgets' "$forbidden")" -ne 7 ]; then
    echo "includes: the headers of Qt's window modules were not found under $qt_root" >&2
    exit 1
fi
modules=$(cd "$qt_root" && ls -d Qt* | grep -vx QtCore | paste -sd' ')

status=0
find "$src/core" "$src/ui" -type f | sort |
    awk -v src="$src/" -v modules="$modules" -v forbidden="$forbidden" '
    BEGIN {
        split("platform 0 capture 1 stats 2 plot 3 print 3 datafile 4 document 5 app 6", r, " ")
        for (i = 1; i < length(r); i += 2) rank[r[i]] = r[i + 1]
        n = split(modules, m, " ")
        for (i = 1; i <= n; i++) module[m[i]] = 1
        while ((getline name < forbidden) > 0) bare[name] = 1
    }
    {
        file = $0
        relative = substr(file, length(src) + 1)
        split(relative, parts, "/")
        tree = parts[1]; from = parts[2]
        line = 0
        while ((getline text < file) > 0) {
            line++
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
            target = text
            sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", target)
            sub(/[>"].*/, "", target)
            # Layers, for an include in quotes that names a subsystem of the tree.
            if (text ~ /#[ \t]*include[ \t]*"[a-z]*\//) {
                to = target; sub(/\/.*/, "", to)
                if ((to in rank) && (from in rank) &&
                    (rank[to] > rank[from] || (to != from && rank[to] == rank[from]))) {
                    printf "includes: %s includes %s, above its own subsystem\n", relative, target > "/dev/stderr"
                    failures++
                }
            }
            if (tree == "core") {
                first = target; sub(/\/.*/, "", first)
                if ((first != target && (first in module)) || (first == target && (target in bare))) {
                    printf "includes: %s:%d includes <%s>, not of Qt Core\n", relative, line, target > "/dev/stderr"
                    failures++
                }
            }
        }
        close(file)
    }
    END { exit failures > 0 }' || status=1

while IFS= read -r header; do
    relative=${header#"$src/core/"}
    if [ -e "$src/ui/$relative" ]; then
        echo "includes: core/$relative and ui/$relative: one path, two headers" >&2
        status=1
    fi
done < <(find "$src/core" -type f -name '*.h')

[ "$status" -eq 0 ] || exit 1
echo "includes: every include runs downward, the core includes Qt Core alone, no header is in both trees"
