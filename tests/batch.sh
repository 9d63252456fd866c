#!/usr/bin/env bash
# The program from the command line, with no window: the usage and version, the batch PDF and CSV
# of the 9-lot method (the PDF's text holds the figures the result windows show), and failures
# that leave no file behind and end with a message and a non-zero status.
set -uo pipefail

program=$1
fixtures=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
failures=0

fail() {
    echo "batch: $*" >&2
    failures=$((failures + 1))
}
# Runs the program with no display at all; stdout, stderr and the status are kept.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    status=$?
}
expect_text() { # file text
    grep -qF -- "$2" "$1" || fail "'$2' not in $(basename "$1")"
}
expect_failure() { # message, then the arguments
    local message=$1
    shift
    run "$@"
    [ "$status" -ne 0 ] || fail "status 0 for $*"
    [ "$(cat "$out/stderr")" = "$message" ] || fail "for $*: message '$(cat "$out/stderr")', not '$message'"
    [ ! -s "$out/stdout" ] || fail "output on stdout for $*"
}

# Qt warns on stderr without a runtime folder, which a desktop session always has.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

method="$out/valoracion-9-lotes.w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$method"

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
expect_text "$out/stdout" "--pdf <pdf>"
expect_text "$out/stdout" "--csv <csv>"
expect_text "$out/stdout" "--version"
run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
grep -qE '^evalhist [0-9]+\.[0-9]+' "$out/stdout" || fail "--version printed '$(cat "$out/stdout")'"

run --pdf "$out/informe.pdf" "$method"
[ "$status" -eq 0 ] || fail "--pdf: status $status: $(cat "$out/stderr")"
[ ! -s "$out/stderr" ] || fail "--pdf wrote on stderr: $(cat "$out/stderr")"
pages=$(pdfinfo "$out/informe.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 5 ] || fail "the PDF has '$pages' pages, not 5"
# Three portrait pages of the report, then the two charts on landscape pages.
for page in 1 2 3 4 5; do
    size=$(pdfinfo -f "$page" -l "$page" "$out/informe.pdf" | sed -n "s/^Page *$page size: *\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p")
    read -r width height <<<"$size"
    wide=$(awk -v w="$width" -v h="$height" 'BEGIN { print (w > h) ? 1 : 0 }')
    if [ "$page" -le 3 ]; then
        [ "$wide" = 0 ] || fail "page $page is landscape"
    else
        [ "$wide" = 1 ] || fail "page $page is portrait"
    fi
done
for page in 1 2 3 4 5; do
    pdftotext -layout -f "$page" -l "$page" "$out/informe.pdf" "$out/page$page.txt"
done
expect_text "$out/page1.txt" "Valoración de ácido acetilsalicílico por HPLC"
expect_text "$out/page1.txt" "99.95"
for range in "1 = 0.6" "2 = 1.7" "3 = 2.5" "8 = 0.75"; do
    expect_text "$out/page2.txt" "Amplitud Móvil $range"
done
for figure in "Media Aritmética = 99.9056" "Límite Superior de Control = 103.114" \
              "Límite Inferior de Control = 96.6969" "Amplitud Promedio = 1.20625" \
              "Límite Superior de Control = 3.94082" "Desviación Estándar = 1.06937" \
              "Coeficiente de Variación = 1.07038"; do
    expect_text "$out/page3.txt" "$figure"
done
expect_text "$out/page4.txt" "Carta de control: valoración de ácido acetilsalicílico"
# The limits as the chart writes them, its tick labels and its X caption.
for text in "LSC = 103.114" "LC = 99.9056" "LIC = 96.6969" "S = 1.06937" "104" "96" "Lote"; do
    expect_text "$out/page4.txt" "$text"
done
expect_text "$out/page5.txt" "Amplitud móvil: valoración"
for text in "LSC = 3.94082" "LC = 1.20625" "Lote"; do
    expect_text "$out/page5.txt" "$text"
done

run --csv "$out/datos.csv" "$method"
[ "$status" -eq 0 ] || fail "--csv: status $status: $(cat "$out/stderr")"
[ "$(head -c 3 "$out/datos.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "no byte-order mark"
expect_text "$out/datos.csv" "9,99.95,0.75"
expect_text "$out/datos.csv" "Media aritmética,99.9056"

rm -f "$out/informe.pdf" "$out/datos.csv"
run --pdf="$out/informe.pdf" --csv "$out/datos.csv" "$method"
[ "$status" -eq 0 ] || fail "--pdf and --csv: status $status: $(cat "$out/stderr")"
[ -s "$out/informe.pdf" ] && [ -s "$out/datos.csv" ] || fail "--pdf and --csv: a file is missing"

# Under a real display too.
if command -v xvfb-run >/dev/null; then
    rm -f "$out/informe.pdf"
    # Each script that starts a server searches from a display number of its own: xvfb-run does
    # not wait for its server to end, so the next "xvfb-run -a" may take the same number and
    # connect to the server going down.
    env -u QT_QPA_PLATFORM xvfb-run -a -n 300 "$program" --pdf "$out/informe.pdf" "$method" \
        >/dev/null 2>&1 ||
        fail "--pdf under xvfb-run failed"
    [ -s "$out/informe.pdf" ] || fail "--pdf under xvfb-run wrote nothing"
fi

# Failures: the message, a non-zero status, and no file.
rm -f "$out/informe.pdf" "$out/datos.csv"
printf 'Mal\r\nAnalista\r\n4\r\n1/1/2026\r\n99.8\r\n100.4\r\n98.7\r\nabc\r\n' >"$out/mal.w10"
printf 'Corto\r\nAnalista\r\n1\r\n1/1/2026\r\n99.8\r\n' >"$out/uno.w10"
expect_failure "File not found." --pdf "$out/informe.pdf" --csv "$out/datos.csv" "$out/no-existe.w10"
expect_failure "'abc' is not a valid floating point value." \
    --pdf "$out/informe.pdf" --csv "$out/datos.csv" "$out/mal.w10"
uno=$(env -u DISPLAY "$program" --csv "$out/datos.csv" "$out/uno.w10" 2>&1 >/dev/null)
[ -n "$uno" ] || fail "no message for a count out of range"
expect_failure "$uno" --pdf "$out/informe.pdf" "$out/uno.w10"
# The CSV cannot be written: the PDF, written first, is taken back.
expect_failure "Invalid filename." --pdf "$out/informe.pdf" --csv "$out/falta/datos.csv" "$method"
expect_failure "Falta el archivo del método." --pdf "$out/informe.pdf"
expect_failure "Sólo se procesa un método a la vez." --pdf "$out/informe.pdf" "$method" "$method"
for file in informe.pdf datos.csv; do
    [ ! -e "$out/$file" ] || fail "$file was written by a failed run"
done
# An existing file that a failed run would have replaced stays as it was.
echo anterior >"$out/informe.pdf"
expect_failure "Invalid filename." --pdf "$out/informe.pdf" --csv "$out/falta/datos.csv" "$method"
[ "$(cat "$out/informe.pdf")" = anterior ] || fail "the old PDF was not kept"
leftovers=$(find "$out" -name '.*evalhist-*' | wc -l)
[ "$leftovers" = 0 ] || fail "$leftovers hidden files left behind"

# A Spanish session: values with a decimal comma, every figure written with it and nothing else.
spanish="$out/coma-decimal.w10"
cp "$fixtures/w10/coma-decimal.w10" "$spanish"
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 run --pdf "$out/es.pdf" --csv "$out/es.csv" "$spanish"
[ "$status" -eq 0 ] || fail "Spanish session: status $status: $(cat "$out/stderr")"
for text in "2;100,4;0,6" "4;101,2;2,5" "Media aritmética;100,025" "Límite inferior de control;95,769" \
            "Límite superior de control de la amplitud;5,2272" "Desviación estándar;1,41844"; do
    expect_text "$out/es.csv" "$text"
done
pdftotext -layout "$out/es.pdf" "$out/es.txt" 2>/dev/null || fail "Spanish session: no PDF text"
for text in "Amplitud Móvil 3 = 2,5" "Media Aritmética = 100,025" "Límite Superior de Control = 104,281" \
            "LIC = 95,769" "S = 1,41844"; do
    expect_text "$out/es.txt" "$text"
done
# A comma may only stand between two digits.
! grep -hE '= |;' "$out/es.txt" "$out/es.csv" | grep -qE ',([^0-9]|$)|(^|[^0-9]),' ||
    fail "Spanish session: a stray comma in $(grep -hE ',([^0-9]|$)|(^|[^0-9]),' "$out/es.txt" "$out/es.csv" | head -1)"

[ "$failures" -eq 0 ] || exit 1
echo "batch: all checks passed"
