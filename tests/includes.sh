#!/usr/bin/env bash
# Includes run only downward within each tree: platform < capture < stats < plot, print <
# datafile < document < app. (That no core file names a window's header, the core's include root holds.)
set -uo pipefail
src=$1
rank() {
    case $1 in
    platform) echo 0 ;; capture) echo 1 ;; stats) echo 2 ;; plot | print) echo 3 ;;
    datafile) echo 4 ;; document) echo 5 ;; app) echo 6 ;; *) echo -1 ;;
    esac
}
failures=0
for file in "$src"/core/*/* "$src"/ui/*/*; do
    from=$(basename "$(dirname "$file")")
    while IFS= read -r target; do
        to=${target%%/*}
        [ "$(rank "$to")" -ge 0 ] || continue
        if [ "$(rank "$to")" -gt "$(rank "$from")" ] || { [ "$to" != "$from" ] && [ "$(rank "$to")" -eq "$(rank "$from")" ]; }; then
            echo "includes: ${file#"$src"/} includes $target, above its own subsystem" >&2
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$file")
done
[ "$failures" -eq 0 ] || exit 1
echo "includes: every include runs downward"
