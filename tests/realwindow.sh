#!/usr/bin/env bash
# Starts the program in a real X11 window under Xvfb and drives a typical use with key presses
# and clicks: a new method of nine lots, "Evaluación Historica", the control chart, its options
# dialog, the help asked from the chart, and "Salir" answered with "No". A screenshot of each step
# goes to the output folder. Fails when a window does not appear, when the options dialog is not
# the top window owned by its chart, when the help window is below the chart or the rules dialog
# or takes no click, or when the program does not end cleanly.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    program=$1
    out=$2
    mkdir -p "$out"
    # A display number of its own (see batch.sh): ctest runs this test right after the others.
    exec xvfb-run -a -n 200 -s "-screen 0 1280x800x24" bash "$0" --inside "$program" "$out"
fi
program=$2
out=$3

fail() {
    echo "realwindow: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}
shot() { import -window root "$out/$1.png"; }
. "$(dirname "$0")/xwindows.sh"

openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

wait_window "Evaluación Histórica de Métodos Analíticos"
sleep 1
shot 1-main
xdotool key ctrl+n
sleep 1
xdotool type --delay 20 "Valoracion de acido acetilsalicilico"
xdotool key Return
xdotool type --delay 20 "Q. Perez"
xdotool key Return
xdotool type --delay 20 "14/12/2026"
shot 2-capture
# The "Captura Datos" page and its first cell, where the maximised main window puts them.
xdotool mousemove 210 107 click 1
sleep 0.5
xdotool mousemove 260 160 click 1
sleep 0.5
for value in 99.8 100.4 98.7 101.2 100.0 99.5 98.9 100.7 99.95; do
    xdotool type --delay 20 "$value"
    xdotool key Tab
    sleep 0.2
done
sleep 0.5
shot 3-values
xdotool key alt+c
sleep 0.5
xdotool key e
sleep 1
shot 4-evaluacion
xdotool key alt+c
sleep 0.5
xdotool key c
wait_window "Gráfica de Control"
sleep 1
shot 5-chart
chart=$(xdotool search --onlyvisible --name "^Gráfica de Control$" | head -1)
# Esc does nothing in a chart window.
xdotool key Escape
sleep 1
xdotool search --onlyvisible --name "^Gráfica de Control$" >/dev/null || fail "Esc closed the chart"

# The options dialog opens above its chart, owned by it.
popup_item() { # key of the chart's pop-up menu item
    xdotool windowactivate --sync "$chart"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$chart")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
    sleep 0.5
    xdotool key "$1"
}
popup_item o
wait_window "^Opciones$"
sleep 1
shot 6-options
dialog=$(xdotool search --onlyvisible --name "^Opciones$" | head -1)
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r id; do echo $((id)); done; }
owned_by_chart() { # window
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$owner" ] && [ $((owner)) = "$chart" ]
}
[ "$(stacking | tail -1)" = "$dialog" ] || fail "the options dialog is not the top window"
owned_by_chart "$dialog" || fail "the options dialog is not transient for its chart"
xdotool key Escape
sleep 1
xdotool search --onlyvisible --name "^Opciones$" >/dev/null && fail "Esc did not cancel the options"

# So does the print dialog.
popup_item i
sleep 2
shot 7-print
top=$(stacking | tail -1)
[ "$top" != "$chart" ] || fail "no print dialog above the chart"
owned_by_chart "$top" || fail "the print dialog is not transient for its chart"
xdotool key Escape
sleep 1
[ "$(stacking | tail -1)" = "$chart" ] || fail "Esc did not cancel the print dialog"

# The help asked from the chart comes above it and takes clicks while the chart is shown.
xdotool key F1
wait_window "Ayuda - "
sleep 1
shot 8-help
help=$(xdotool search --onlyvisible --name "Ayuda - " | head -1)
order=$(stacking)
[ "$(echo "$order" | grep -n -x "$help" | cut -d: -f1)" -gt "$(echo "$order" | grep -n -x "$chart" | cut -d: -f1)" ] ||
    fail "the help window is below the chart that asked for it"
import -window "$help" "$out/help-before.png"
# The "Índice" tab of the help window.
xdotool mousemove --window "$help" 118 12 click 1
sleep 1
import -window "$help" "$out/help-after.png"
changed=$(compare -metric AE "$out/help-before.png" "$out/help-after.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "the help window took no click while the chart was shown"
shot 9-help-index
xdotool search --onlyvisible --name "^Gráfica de Control$" >/dev/null || fail "the chart closed"

# "&Cerrar" closes the chart.
popup_item c
sleep 1
xdotool search --onlyvisible --name "^Gráfica de Control$" >/dev/null && fail "Cerrar left the chart open"
sleep 1
# With the chart gone the help no longer stays above the other windows (its X window is a new one).
help=$(xdotool search --onlyvisible --name "Ayuda - " | head -1)
[ -n "$help" ] || fail "the help window closed with the chart"
state=$(xprop -id "$help" _NET_WM_STATE) || fail "no state for the help window"
case "$state" in *_NET_WM_STATE_ABOVE*) fail "the help stays on top after the chart closed" ;; esac
shot 10-chart-closed
# F1 in the rules dialog brings the help above it, and the help takes clicks while the dialog is
# open.
xdotool search --onlyvisible --name "Evaluación Histórica de Métodos Analíticos por" windowactivate --sync
sleep 0.5
xdotool key alt+c
sleep 0.5
xdotool key r
wait_window "^Reglas de señales$"
sleep 1
rules=$(xdotool search --onlyvisible --name "^Reglas de señales$" | head -1)
xdotool key F1
sleep 1.5
shot 11-rules-help
help=$(xdotool search --onlyvisible --name "Ayuda - " | head -1)
order=$(stacking)
[ "$(echo "$order" | grep -n -x "$help" | cut -d: -f1)" -gt "$(echo "$order" | grep -n -x "$rules" | cut -d: -f1)" ] ||
    fail "the help window is below the rules dialog that asked for it"
import -window "$help" "$out/rules-help-before.png"
# The "Contenido" tab of the help window (the "Índice" tab is the current one).
xdotool mousemove --window "$help" 40 12 click 1
sleep 1
import -window "$help" "$out/rules-help-after.png"
changed=$(compare -metric AE "$out/rules-help-before.png" "$out/rules-help-after.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "the help window took no click while the rules dialog was open"
xdotool search --onlyvisible --name "^Reglas de señales$" >/dev/null || fail "the rules dialog closed"
xdotool windowactivate --sync "$rules"
sleep 0.5
xdotool key Escape
sleep 1
xdotool search --onlyvisible --name "^Reglas de señales$" >/dev/null && fail "Esc did not close the rules dialog"

# Back to the main window: the help window stays open, and must not keep the program alive.
xdotool search --onlyvisible --name "Evaluación Histórica de Métodos Analíticos por" windowactivate --sync
sleep 0.5
xdotool key alt+a
sleep 0.5
xdotool key s
wait_window "Guardar archivo?"
shot 12-question
xdotool key Escape

for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Salir"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "realwindow: typical use driven, screenshots in $out"
