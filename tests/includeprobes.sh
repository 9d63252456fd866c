#!/usr/bin/env bash
# The layer check refuses what the compiler would open across a layer, however the include is
# spelled: a small tree that passes it, then the same tree with one probe file at a time, each of
# which it must refuse, naming the probe and what it opens.
# Usage: tests/includeprobes.sh INCLUDES-CHECK QT-INCLUDE-ROOT COMPILER
set -uo pipefail
check=$1
qt_root=$2
compiler=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "includeprobes: $*" >&2
    failures=$((failures + 1))
}

# A tree that keeps every rule: each file opens only what lies below it.
tree=$work/src
mkdir -p "$tree/core/platform" "$tree/core/capture" "$tree/core/stats" "$tree/ui/app"
printf '#pragma once\n#include <QString>\n' >"$tree/core/platform/Texts.h"
printf '#pragma once\n#include "platform/Texts.h"\n' >"$tree/core/capture/Record.h"
printf '#pragma once\n#include "capture/Record.h"\n' >"$tree/core/stats/Limits.h"
printf '#include "Limits.h"\n' >"$tree/core/stats/Limits.cpp"
printf '#pragma once\n#include "stats/Limits.h"\n#include <QWidget>\n' >"$tree/ui/app/Window.h"
bash "$check" "$tree" "$qt_root" "$compiler" >"$work/out" 2>&1 ||
    fail "the tree without probes is refused: $(cat "$work/out")"

# Each probe: its file, its one include, and what the check must say of it.
probes=(
    "core/stats/Probe.cpp|#include <$(basename "$qt_root")/QtWidgets/QSizePolicy>|core/stats/Probe.cpp opens $(realpath "$qt_root")/QtWidgets/QSizePolicy, not of Qt Core"
    "core/stats/Probe.cpp|#include \"../../ui/app/Window.h\"|core/stats/Probe.cpp opens ui/app/Window.h, a header of the windows"
    "core/capture/Probe.h|#include \"../stats/Limits.h\"|core/capture/Probe.h opens core/stats/Limits.h, above its own subsystem"
)
for probe in "${probes[@]}"; do
    IFS='|' read -r file include message <<<"$probe"
    printf '#pragma once\n%s\n' "$include" >"$tree/$file"
    if bash "$check" "$tree" "$qt_root" "$compiler" >"$work/out" 2>&1; then
        fail "$include in $file passes"
    elif ! grep -qxF "includes: $message" "$work/out"; then
        fail "$include in $file: not \"$message\" but: $(cat "$work/out")"
    fi
    rm "$tree/$file"
done

[ "$failures" -eq 0 ] || exit 1
echo "includeprobes: each probe is refused, the tree without them passes"
