# shellcheck shell=bash disable=SC2034,SC2154
# The start of a test of the program from the command line, sourced by it with the arguments
# PROGRAM FIXTURES OUT: a fresh output folder, a count of failures, and the program run with no
# display. The test sets before: test_name (what its messages start with) and, when a run may
# hang, run_timeout (seconds).

program=$1
fixtures=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
failures=0

fail() {
    echo "$test_name: $*" >&2
    failures=$((failures + 1))
}
# Runs the program with no display at all; stdout, stderr and the status are kept. The method
# files here use the decimal point, so the regional settings are pinned to a locale that does.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LANG="${session:-C.UTF-8}" \
        LC_ALL="${session:-C.UTF-8}" ${run_timeout:+timeout "$run_timeout"} "$program" "$@" \
        >"$out/stdout" 2>"$out/stderr"
    status=$?
}
expect_text() { # file text
    grep -qF -- "$2" "$1" || fail "'$2' not in $(basename "$1")"
}

# Qt warns on stderr without a runtime folder, which a desktop session always has.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
