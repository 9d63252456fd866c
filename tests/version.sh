#!/usr/bin/env bash
# The version scheme (cmake/Version.cmake), in a scratch git repository: the commits are counted
# from the first one whatever the tags, a checkout with changes is marked ".dirty", every version
# is a valid Debian version and each later state sorts newer to dpkg.
# Usage: tests/version.sh cmake/Version.cmake SCRATCH-FOLDER
set -euo pipefail
script=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out/repo"
repo=$out/repo
failures=0
fail() { echo "version: $*" >&2; failures=$((failures + 1)); }

version_of() { cmake -DBASE=3.1.0 -DSOURCE="$repo" -P "$script"; }
commit() {
    echo "$1" >>"$repo/file.txt"
    git -C "$repo" add file.txt
    git -C "$repo" commit -q -m "$1"
}
expect() {
    local got
    got=$(version_of)
    [ "$got" = "$1" ] || fail "$2: '$got', not '$1'"
    dpkg --validate-version "$got" 2>/dev/null || fail "$2: '$got' is not a valid Debian version"
    echo "$got"
}
short() { git -C "$repo" rev-parse --short=7 HEAD; }
# The scratch folder may lie inside a checkout (the build tree's): git must not find that one.
export GIT_CEILING_DIRECTORIES=$out
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_SYSTEM=/dev/null GIT_AUTHOR_NAME=t \
       GIT_AUTHOR_EMAIL=t@t.invalid GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t.invalid

expect "3.1.0" "outside a git checkout" >/dev/null
git -C "$repo" init -q
expect "3.1.0" "a repository without a commit" >/dev/null
printf 'ignored.txt\n' >"$repo/.gitignore"
git -C "$repo" add .gitignore
commit one
v1=$(expect "3.1.0+1.g$(short)" "the first commit")
commit two
git -C "$repo" tag -a -m release v3.1.0
v2=$(expect "3.1.0+2.g$(short)" "a commit tagged v3.1.0")
commit three
git -C "$repo" tag v3.1.1
v3=$(expect "3.1.0+3.g$(short)" "a commit after the tag")
echo x >"$repo/ignored.txt"
expect "$v3" "an ignored file" >/dev/null
echo change >>"$repo/file.txt"
v3dirty=$(expect "$v3.dirty" "a changed file")
git -C "$repo" add file.txt
expect "$v3.dirty" "a change staged" >/dev/null
git -C "$repo" checkout -q HEAD -- file.txt
expect "$v3" "the change undone" >/dev/null
echo new >"$repo/new.txt"
expect "$v3.dirty" "a file not yet added" >/dev/null
rm "$repo/new.txt"
git -C "$repo" rm -q --cached file.txt
expect "$v3.dirty" "a file removed from the index" >/dev/null
git -C "$repo" add file.txt
commit four
v4=$(expect "3.1.0+4.g$(short)" "the next commit")
# A branch that leaves from an older commit counts its own commits, from the first one too.
git -C "$repo" checkout -q -b other v3.1.0
commit other
expect "3.1.0+3.g$(short)" "a commit on another branch" >/dev/null

previous=
for version in "$v1" "$v2" "$v3" "$v3dirty" "$v4"; do
    if [ -n "$previous" ] && ! dpkg --compare-versions "$previous" lt "$version"; then
        fail "dpkg does not sort '$version' after '$previous'"
    fi
    previous=$version
done
[ "$failures" -eq 0 ] || exit 1
echo "version: $v1 < $v2 < $v3 < $v3dirty < $v4, as dpkg sorts them"
