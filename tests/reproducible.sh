#!/usr/bin/env bash
# Checks that the Debian package under test, made by scripts/package from this checkout, is
# reproducible: the checkout's commit, cloned into another folder and packaged there once more in
# another time zone (Pacific/Kiritimati, 14 hours ahead of UTC), under umask 077 and in a Spanish
# session, gives the same package byte for byte. Also: the version names the commit (a checkout
# with changes not committed makes a package that is not the commit's, and fails here), every
# file is stamped with the commit's time, and every folder and file is readable by all.
# Usage: tests/reproducible.sh PACKAGE.deb OUTPUT-FOLDER
set -euo pipefail

fail() {
    echo "reproducible: $*" >&2
    exit 1
}

deb=$(realpath "$1")
out=$(realpath -m "$2")
source=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out"
mkdir -p "$out"

commit=$(git -C "$source" rev-parse HEAD)
count=$(git -C "$source" rev-list --count HEAD)
version=$(dpkg-deb -f "$deb" Version)
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+\+([0-9]+)\.g([0-9a-f]+)(\.dirty)?$ ]] ||
    fail "the package's version '$version' names no commit"
[ -z "${BASH_REMATCH[3]}" ] ||
    fail "the package ($version) was made from a checkout with changes not committed; commit them, then test"
[ "${BASH_REMATCH[1]}" = "$count" ] && [ "${commit#"${BASH_REMATCH[2]}"}" != "$commit" ] ||
    fail "the package's version '$version' is not the checkout's commit $commit ($count commits)"

# Every file of the package stamped with the commit's time, folders 0755, files 0644 or 0755.
epoch=$(git -C "$source" log -1 --format=%ct)
listing=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time --numeric-owner)
stamps=$(awk '{print $4 "T" $5}' <<<"$listing" | sort -u)
expected=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%dT%H:%M:%S')
[ "$stamps" = "$expected" ] || fail "files stamped '$stamps', not the commit's $expected (UTC)"
modes=$(awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/' <<<"$listing")
[ -z "$modes" ] || fail "not readable by all: $modes"

clone=$out/elsewhere/deeper
(
    umask 077
    export TZ=Pacific/Kiritimati LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 LANGUAGE=es
    git clone -q --no-local "$source" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
    "$clone/scripts/package"
) >"$out/package.txt" 2>&1 || fail "scripts/package failed in $clone: $(tail -5 "$out/package.txt")"
again=$(ls "$clone"/build/package/evalhist_*.deb)
if ! cmp "$deb" "$again"; then
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --numeric-owner >"$out/files-under-test.txt"
    dpkg-deb --fsys-tarfile "$again" | tar -tv --full-time --numeric-owner >"$out/files-again.txt"
    diff "$out/files-under-test.txt" "$out/files-again.txt" | head -20 >&2 || true
    fail "the package of $commit made again elsewhere ($again) differs from the one under test"
fi
echo "reproducible: $version made again in another folder, time zone, umask and locale is identical"
