#!/usr/bin/env bash
# Includes run only downward within each tree: platform < capture < stats < plot, print <
# datafile < document < app, and no core file opens a window's header.
# The core includes no Qt module but Qt Core: neither <QtWidgets/QWidget> nor <QWidget>, nor any
# other header of the other modules' folders, found under Qt's include root when the check runs.
# No header has the same path in both trees, where an include would find one or the other.
# The layers are checked on what the compiler opens, not on how an include is spelled: every
# file is preprocessed alone with its own library's include roots, and each header it opens
# (through a relative path, a prefix of Qt's folder or another header) is held to the same rules.
# Usage: tests/includes.sh SRC-FOLDER [QT-INCLUDE-ROOT [COMPILER]]
set -euo pipefail
src=$(realpath "$1")
qt_root=${2:-}
compiler=${3:-${CXX:-c++}}
if [ -z "$qt_root" ]; then
    qt_root=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
fi
if [ ! -f "$qt_root/QtCore/QString" ] || [ ! -f "$qt_root/QtWidgets/QWidget" ]; then
    echo "includes: no Qt include root with QtCore and QtWidgets at '$qt_root'" >&2
    exit 1
fi

# Every header of a Qt module other than Qt Core by its bare name (QPainter, qpainter.h, QtGui),
# less the names Qt Core has too.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
forbidden=$work/forbidden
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

# What the compiler opens. Each file on its own, with its library's roots: the core's folder and
# Qt Core's for the core, both folders and every Qt module for the windows. -H names each header
# as it is opened, its depth in dots, so each opening is known with the file that asked for it.
# A header the roots cannot find is left to the build, which fails on it (-MG).
qt_root=$(realpath "$qt_root")
open_headers() { # file: "file<TAB>includer<TAB>opened" for every header it opens
    local file=$1 roots=(-I "$src/core")
    case $file in
    "$src/core/"*) roots+=(-isystem "$qt_root" -isystem "$qt_root/QtCore") ;;
    *)
        roots+=(-I "$src/ui" -isystem "$qt_root")
        for module in "$qt_root"/Qt*/; do
            roots+=(-isystem "${module%/}")
        done
        ;;
    esac
    local listing
    listing=$("$compiler" -std=c++20 -x c++ -M -MG -H "${roots[@]}" "$file" 2>&1 >/dev/null) ||
        { echo "includes: the compiler cannot read ${file#"$src/"}: $listing" >&2; return 1; }
    awk -v unit="$file" '/^\.+ / {
        depth = index($0, " ") - 1
        opened[depth] = substr($0, depth + 2)
        print unit "\t" (depth == 1 ? unit : opened[depth - 1]) "\t" opened[depth]
    }' <<<"$listing"
}
export -f open_headers
export src qt_root compiler
find "$src/core" "$src/ui" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -I{} bash -c \
        'open_headers "$1" >"$0/$(printf %s "$1" | md5sum | cut -c1-32).edges"' "$work" {} ||
    status=1
find "$work" -name '*.edges' -exec cat {} + | sort -u >"$work/edges"
# Every name as the file it is: "../" undone and links followed.
cut -f2- "$work/edges" | tr '\t' '\n' | sort -u >"$work/names"
xargs -d '\n' -r realpath -m -- <"$work/names" | paste "$work/names" - >"$work/real"
# An opening is the fault of the file of ours that asks for it; one that a header outside the
# trees asks for (a Qt window module reached through another library) is the fault of the file
# preprocessed.
awk -F '\t' -v src="$src/" -v qt="$qt_root/" '
    BEGIN {
        split("platform 0 capture 1 stats 2 plot 3 print 3 datafile 4 document 5 app 6", r, " ")
        for (i = 1; i < length(r); i += 2) rank[r[i]] = r[i + 1]
    }
    function ours(path) { return index(path, src) == 1 }
    function name(path) { return substr(path, length(src) + 1) }
    FNR == NR { real[$1] = $2; next }
    {
        unit = $1; from = real[$2]; to = real[$3]
        who = ours(from) ? name(from) : name(unit)
        split(who, a, "/")
        if (ours(to)) {
            if (!ours(from)) next
            split(name(to), b, "/")
            if (a[1] == "core" && b[1] == "ui")
                print "includes: " who " opens " name(to) ", a header of the windows"
            else if ((a[2] in rank) && (b[2] in rank) &&
                     (rank[b[2]] > rank[a[2]] || (b[2] != a[2] && rank[b[2]] == rank[a[2]])))
                print "includes: " who " opens " name(to) ", above its own subsystem"
        } else if (index(name(unit), "core/") == 1 && index(to, qt) == 1) {
            split(substr(to, length(qt) + 1), m, "/")
            if (m[1] != "QtCore")
                print "includes: " who " opens " to ", not of Qt Core"
        }
    }' "$work/real" "$work/edges" | sort -u >"$work/faults"
if [ -s "$work/faults" ]; then
    cat "$work/faults" >&2
    status=1
fi

while IFS= read -r header; do
    relative=${header#"$src/core/"}
    if [ -e "$src/ui/$relative" ]; then
        echo "includes: core/$relative and ui/$relative: one path, two headers" >&2
        status=1
    fi
done < <(find "$src/core" -type f -name '*.h')

[ "$status" -eq 0 ] || exit 1
echo "includes: every include runs downward, the core includes Qt Core alone, no header is in both trees"
