#!/usr/bin/env bash
# Checks the Debian package that scripts/package made:
# - the desktop entry and the AppStream data pass their validators, lintian finds no error and no
#   warning (the README lists any that are let through, with the reason);
# - unpacked under a scratch root (dpkg -x), the method file type and the program that opens it
#   resolve as a desktop resolves them (xdg-mime, from the package's own files);
# - a double click on a method file (xdg-open) starts the program unpacked there in a real X11
#   window with the file; it draws that method's control chart and opens its help from the
#   unpacked help collection, not from the folder the build set; given two files, it opens the
#   first and shows its message about the other in sight; with --idioma en, its help is the
#   English collection. Screenshots go to the output folder.
# - it carries both help collections and the manual page in English and in Spanish.
# That the package is reproducible, tests/reproducible.sh checks.
# Usage: tests/package.sh PACKAGE.deb OUTPUT-FOLDER
set -euo pipefail

fail() {
    echo "package: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The desktop as seen from the unpacked files alone: the user's own settings and the machine's
# installed programs stay out of it.
desktop() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        HOME="$out/home" XDG_DATA_HOME="$out/home/share" XDG_CONFIG_HOME="$out/home/config" \
        XDG_CONFIG_DIRS="$out/home/xdg" XDG_DATA_DIRS="$root/usr/share" \
        PATH="$root/usr/bin:$PATH" "$@"
}

if [ "${1:-}" != "--inside" ]; then
    deb=$(realpath "$1")
    out=$(realpath -m "$2")
    source=$(cd "$(dirname "$0")/.." && pwd)
    rm -rf "$out"
    mkdir -p "$out/home"
    root="$out/root"
    dpkg -x "$deb" "$root"
    share="$root/usr/share"

    report=$(desktop-file-validate "$share/applications/evalhist.desktop" 2>&1) ||
        fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    appstreamcli validate --no-net "$share/metainfo/org.evalhist.evalhist.metainfo.xml" ||
        fail "appstreamcli validate found problems"
    # Warnings fail too, so that a new one is seen; let one through with --suppress-tags and say
    # why in the README.
    status=0
    lintian --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1 || status=$?
    grep -v "running with root privileges" "$out/lintian.txt" || true
    [ "$status" -eq 0 ] || fail "lintian found errors or warnings"

    # The file type and the program that opens it, as a file manager finds them.
    desktop update-mime-database "$share/mime"
    desktop update-desktop-database "$share/applications"
    cp "$source/tests/fixtures/w10/valoracion-9-lotes.w10" "$out/valoracion-9-lotes.w10"
    cp "$out/valoracion-9-lotes.w10" "$out/COPIA DE WINDOWS.W10"
    for file in "$out/valoracion-9-lotes.w10" "$out/COPIA DE WINDOWS.W10"; do
        type=$(desktop xdg-mime query filetype "$file")
        [ "$type" = "application/x-evalhist-method" ] ||
            fail "xdg-mime gives '$type' for $(basename "$file")"
    done
    program=$(desktop xdg-mime query default application/x-evalhist-method)
    [ "$program" = "evalhist.desktop" ] || fail "xdg-mime gives '$program' as the default program"
    for size in 16 32 48 256; do
        identify "$share/icons/hicolor/${size}x$size/apps/evalhist.png" | grep -q " ${size}x$size " ||
            fail "no ${size}x$size icon"
    done
    # The help in both languages and the manual page in both, English the default one.
    for file in evalhist/help/AYUDA10.qhc evalhist/help/AYUDA10.qch evalhist/help/en/AYUDA10.qhc \
                evalhist/help/en/AYUDA10.qch man/man1/evalhist.1.gz man/es/man1/evalhist.1.gz; do
        [ -s "$share/$file" ] || fail "the package has no $file"
    done
    for language in "AYUDA10.qhc evalhist.ayuda10" "en/AYUDA10.qhc evalhist.ayuda10.en"; do
        read -r file space <<<"$language"
        found=$(sqlite3 "$share/evalhist/help/$file" "SELECT Name FROM NamespaceTable")
        [ "$found" = "$space" ] || fail "help/$file holds '$found', not $space"
    done
    zcat "$share/man/man1/evalhist.1.gz" | grep -q '^\.SH NAME$' || fail "man1/evalhist.1.gz is not English"
    zcat "$share/man/es/man1/evalhist.1.gz" | grep -q '^\.SH NOMBRE$' ||
        fail "es/man1/evalhist.1.gz is not Spanish"
    echo "package: validators, lintian, the file type, both help collections and manual pages pass"

    # A display number of its own (see batch.sh).
    exec xvfb-run -a -n 400 -s "-screen 0 1280x800x24" bash "$0" --inside "$root" "$out"
fi
root=$2
out=$3
collection="$root/usr/share/evalhist/help/AYUDA10.qhc"

shot() { import -window root "$out/$1.png"; }
. "$(dirname "$0")/xwindows.sh"

# The main window's title, in either language.
title="^(Evaluación Histórica de Métodos Analíticos por|Historical Evaluation of Analytical Methods)"
# The process behind the main window, which must be the unpacked program.
program_pid() {
    local found
    found=$(xdotool search --onlyvisible --name "$title" getwindowpid | head -n 1)
    [ "$(readlink "/proc/$found/exe")" = "$root/usr/bin/evalhist" ] ||
        fail "the window is not the unpacked program's"
    echo "$found"
}

openbox >/dev/null 2>&1 &
sleep 1
# A double click in a file manager: xdg-open finds the type, the program and its command line.
QT_QPA_PLATFORM=xcb desktop xdg-open "$out/valoracion-9-lotes.w10" &
opener=$!
wait_window "Evaluación Histórica de Métodos Analíticos" "$opener"
pid=$(program_pid)

wait_window "Evaluación Histórica de Métodos Analíticos"
sleep 1
shot 1-opened
# "&Cálculos" is available only with a method open: the chart shows that the file was read.
xdotool key alt+c
sleep 0.5
xdotool key c
wait_window "Gráfica de Control"
sleep 1
shot 2-chart
# Esc does nothing in a chart window; the window manager's close (Alt+F4) closes it.
xdotool key alt+F4
sleep 1
xdotool search --onlyvisible --name "^Gráfica de Control$" >/dev/null && fail "the chart did not close"
xdotool key F1
wait_window "Ayuda - "
sleep 1
shot 3-help
found=no
for fd in /proc/"$pid"/fd/*; do
    [ "$(readlink "$fd")" = "$collection" ] && found=yes
done
[ "$found" = yes ] || fail "the help did not open $collection"

salir() {
    xdotool search --onlyvisible --name "Evaluación Histórica de Métodos Analíticos por" \
        windowactivate --sync
    sleep 0.5
    xdotool key alt+a
    sleep 0.5
    xdotool key s
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end on Salir"
    return 0
}
salir
# xdg-open ends with the program, and succeeds only when the program did.
status=0
wait "$opener" || status=$?
[ "$status" -eq 0 ] || fail "the program, started by xdg-open, ended with status $status"

# Two files: the first opens and a message names the other. The splash, which stays on top and
# waits for the main window to be activated, must not cover that message.
QT_QPA_PLATFORM=xcb desktop evalhist "$out/valoracion-9-lotes.w10" "$out/COPIA DE WINDOWS.W10" &
launcher=$!
pid=$launcher
wait_window "Evaluación Histórica de Métodos Analíticos por"
pid=$(program_pid)
wait_window "Evaluación Historica de Métodos Analíticos por" # the message box's title
sleep 1
shot 4-two-files
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l) || true
[ "$windows" -eq 2 ] || fail "$windows windows shown with the message, not the main window and it"
xdotool key Return
sleep 0.5
salir
status=0
wait "$launcher" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# In English, F1 opens the English collection.
QT_QPA_PLATFORM=xcb desktop evalhist --idioma en &
launcher=$!
pid=$launcher
wait_window "$title"
pid=$(program_pid)
sleep 1
xdotool search --onlyvisible --pid "$pid" --name "$title" windowactivate --sync
xdotool key F1
wait_window "^(Ayuda|Help) - "
sleep 1
shot 5-english-help
found=no
for fd in /proc/"$pid"/fd/*; do
    [ "$(readlink "$fd")" = "$root/usr/share/evalhist/help/en/AYUDA10.qhc" ] && found=yes
done
[ "$found" = yes ] || fail "the help in English did not open help/en/AYUDA10.qhc"
# The window manager's close of the main window ends the program, the help with it.
xdotool search --onlyvisible --pid "$pid" --name "$title" windowactivate --sync
sleep 0.5
xdotool key alt+F4
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program in English did not end when its window closed"
status=0
wait "$launcher" || status=$?
[ "$status" -eq 0 ] || fail "the program in English ended with status $status"
echo "package: the unpacked program opened the file and its help, in either language, screenshots in $out"
