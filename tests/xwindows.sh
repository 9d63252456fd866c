# Sourced by the tests that drive the program in a real X11 window. They define fail().

# Waits up to 20 s for a visible window whose name matches; fails when none appears or when the
# process watched (the second argument, else $pid) ends meanwhile. Polled rather than
# "xdotool search --sync", which gives up when a window goes away while it walks the window tree
# (a pop-up menu closing as a dialog opens).
wait_window() { # name [pid]
    local watched=${2:-${pid:-}}
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        [ -z "$watched" ] || kill -0 "$watched" 2>/dev/null ||
            fail "the program ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no window '$1' appeared"
}
