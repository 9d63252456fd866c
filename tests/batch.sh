#!/usr/bin/env bash
# The program from the command line, with no window: the usage and version, the batch PDF and CSV
# of the 9-lot method (the PDF's text holds the figures the result windows show), and failures
# that leave no file behind and end with a message and a non-zero status.
set -uo pipefail

test_name=batch
source "$(dirname "${BASH_SOURCE[0]}")/support/commandline.sh"
# Set by scripts/windows/test, which runs these cases with the Windows program under Wine: the
# cases of Linux's own (no display, pipes, links, descriptors, owners' permissions) are left out.
windows=${EVALHIST_UNDER_WINE:-}

# The message of the run, its paths as this machine writes them: Windows names /tmp/x as \tmp\x,
# and a folder it made whole as Z:\tmp.
message() {
    if [ -n "$windows" ]; then
        sed -e 's|Z:\\|/|g' -e 's|\\|/|g' "$out/stderr"
    else
        cat "$out/stderr"
    fi
}
expect_failure() { # message, then the arguments
    local message=$1
    shift
    run "$@"
    [ "$status" -ne 0 ] || fail "status 0 for $*"
    [ "$(message)" = "$message" ] || fail "for $*: message '$(message)', not '$message'"
    [ ! -s "$out/stdout" ] || fail "output on stdout for $*"
}

method="$out/valoracion-9-lotes.w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$method"

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
expect_text "$out/stdout" "--pdf <pdf>"
expect_text "$out/stdout" "--csv <csv>"
expect_text "$out/stdout" "--version"
# In Spanish, Qt's own lines too.
for text in "Uso: " "Opciones:" "Argumentos:" "Muestra esta ayuda."; do
    expect_text "$out/stdout" "$text"
done
! grep -qE 'Usage|Options:|Displays' "$out/stdout" || fail "--help has English: $(cat "$out/stdout")"
cp "$out/stdout" "$out/help.txt"
run --help-all
[ "$status" -eq 0 ] || fail "--help-all: status $status: $(cat "$out/stderr")"
cmp -s "$out/stdout" "$out/help.txt" || fail "--help-all does not print the usage as --help does"
# Option errors need no display either: the message and status 2, never an abort.
hint="Las opciones se ven con «evalhist --help»."
expect_usage_error() { # message, then the arguments
    local message=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] || fail "status $status, not 2, for $*: $(cat "$out/stderr")"
    [ "$(message)" = "$message" ] || fail "for $*: message '$(message)', not '$message'"
    [ ! -s "$out/stdout" ] || fail "output on stdout for $*"
}
expect_usage_error "Opción desconocida «pfd».
$hint" --pfd "$out/x.pdf" "$method"
expect_usage_error "Opción desconocida «bogus».
$hint" --bogus
expect_usage_error "Falta valor tras «--pdf».
$hint" "$method" --pdf
expect_usage_error "Falta el nombre del archivo de --pdf." --pdf= "$method"
expect_usage_error "Falta el nombre del archivo de --csv." --csv "" "$method"
[ -z "$(ls "$out" | grep -v -e '^valoracion' -e '^runtime$' -e '^std' -e '^help.txt$')" ] ||
    fail "a usage error wrote a file: $(ls "$out")"
run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
grep -qxE 'evalhist [0-9]+\.[0-9]+\.[0-9]+(\+[0-9]+\.g[0-9a-f]{7,}(\.dirty)?)?' "$out/stdout" ||
    fail "--version printed '$(cat "$out/stdout")'"
# From a git checkout, the commits from the first one, whatever the tags, and the commit itself.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if head=$(git -C "$source_dir" rev-parse HEAD 2>/dev/null); then
    base=$(sed -n 's/^evalhist \([0-9.]*\).*/\1/p' "$out/stdout")
    distance=$(git -C "$source_dir" rev-list --count HEAD)
    commit=$(sed -n 's/^evalhist [0-9.]*+[0-9]*\.g\([0-9a-f]*\)\(\.dirty\)\?$/\1/p' "$out/stdout")
    grep -qxE "evalhist $base\+$distance\.g[0-9a-f]+(\.dirty)?" "$out/stdout" ||
        fail "--version printed '$(cat "$out/stdout")', not $distance commits on $base"
    [ -n "$commit" ] && [ "${head#"$commit"}" != "$head" ] ||
        fail "--version names commit '$commit', not $head"
fi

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

# Each page names the file, its fingerprint, the program's version and its place in the document;
# the PDF's metadata name the method, the program and the user.
digest=$(sha256sum "$method" | cut -d' ' -f1)
version=$("$program" --version 2>/dev/null | cut -d' ' -f2)
for page in 1 2 3 4 5; do
    pdftotext -f "$page" -l "$page" "$out/informe.pdf" - | tr '\n' ' ' >"$out/raw$page.txt"
    expect_text "$out/raw$page.txt" "$(basename "$method") · SHA-256 $digest · impreso "
    expect_text "$out/raw$page.txt" " · evalhist $version · página $page de 5"
done
pdfinfo "$out/informe.pdf" >"$out/info.txt"
expect_text "$out/info.txt" "Valoración de ácido acetilsalicílico por HPLC"
expect_text "$out/info.txt" "evalhist $version"
pdfinfo -meta "$out/informe.pdf" >"$out/meta.txt"
expect_text "$out/meta.txt" "<dc:creator><rdf:Seq><rdf:li>"
run --pdf "$out/sin-traza.pdf" --sin-traza --senales 1-8 "$method"
[ "$status" -eq 0 ] || fail "--sin-traza: status $status: $(cat "$out/stderr")"
! pdftotext "$out/sin-traza.pdf" - | grep -q "SHA-256" || fail "--sin-traza left the trace line"
for rules in bogus 0-4 "1, 5" ""; do
    run --pdf "$out/mal.pdf" --senales "$rules" "$method"
    [ "$status" -eq 2 ] || fail "--senales '$rules': status $status"
    [ ! -e "$out/mal.pdf" ] || fail "--senales '$rules' wrote the PDF"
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

# "-" and /dev/stdout are standard output, byte for byte what a file gets.
run --csv - "$method"
[ "$status" -eq 0 ] || fail "--csv -: status $status: $(cat "$out/stderr")"
cmp -s "$out/stdout" "$out/datos.csv" || fail "--csv - does not write the CSV on stdout"
[ ! -e ./- ] && [ ! -e "$out/-" ] || fail "--csv - wrote a file named -"
if [ -z "$windows" ]; then
    run --csv /dev/stdout "$method"
    [ "$status" -eq 0 ] || fail "--csv /dev/stdout: status $status: $(cat "$out/stderr")"
    cmp -s "$out/stdout" "$out/datos.csv" || fail "--csv /dev/stdout does not write the CSV"
fi
run --pdf - "$method"
[ "$status" -eq 0 ] || fail "--pdf -: status $status: $(cat "$out/stderr")"
[ "$(pdfinfo "$out/stdout" 2>/dev/null | sed -n 's/^Pages: *//p')" = 5 ] || fail "--pdf - is no 5-page PDF"
# An existing output over 1 MiB is replaced like any other.
head -c 2000000 /dev/zero >"$out/grande.pdf"
run --pdf "$out/grande.pdf" "$method"
[ "$status" -eq 0 ] || fail "a 2000000-byte old PDF: status $status: $(cat "$out/stderr")"
[ "$(head -c 5 "$out/grande.pdf")" = "%PDF-" ] || fail "the 2000000-byte old PDF was not replaced"

# A chart whose axis cannot be scaled: the message on its page and on stderr, status 1, and the
# other pages written.
printf 'Enorme\r\nAnalista\r\n2\r\n1/1/2026\r\n100000000000000000\r\n100000000000000000\r\n' >"$out/enorme.w10"
run --pdf "$out/enorme.pdf" "$out/enorme.w10"
[ "$status" -eq 1 ] || fail "unscalable chart: status $status"
[ "$(cat "$out/stderr")" = "Página 4: No es posible escalar el eje Y con esos límites." ] ||
    fail "unscalable chart: message '$(cat "$out/stderr")'"
pdftotext -f 4 -l 4 "$out/enorme.pdf" "$out/enorme4.txt" 2>/dev/null
expect_text "$out/enorme4.txt" "No es posible escalar el eje Y con esos límites."
pdftotext -f 3 -l 3 "$out/enorme.pdf" "$out/enorme3.txt" 2>/dev/null
expect_text "$out/enorme3.txt" "Media Aritmética"

# A Spanish session reads the decimal comma and writes ";" between the CSV's fields.
if locale -a 2>/dev/null | grep -qiE '^es_ES\.utf-?8$'; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
        "$program" --csv - "$fixtures/w10/coma-decimal.w10" >"$out/stdout" 2>"$out/stderr"
    status=$?
    [ "$status" -eq 0 ] || fail "es_ES --csv: status $status: $(cat "$out/stderr")"
    expect_text "$out/stdout" "Lote;Valor;Amplitud móvil (lote anterior a este)"
    expect_text "$out/stdout" "1;99,8;"
fi

# Under a real display too.
if command -v xvfb-run >/dev/null; then
    rm -f "$out/informe.pdf"
    # Each script that starts a server searches from a display number of its own: xvfb-run does
    # not wait for its server to end, so the next "xvfb-run -a" may take the same number and
    # connect to the server going down.
    env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 xvfb-run -a -n 300 "$program" --pdf "$out/informe.pdf" "$method" \
        >/dev/null 2>&1 ||
        fail "--pdf under xvfb-run failed"
    [ -s "$out/informe.pdf" ] || fail "--pdf under xvfb-run wrote nothing"
fi

# Failures: the message, a non-zero status, and no file.
rm -f "$out/informe.pdf" "$out/datos.csv"
printf 'Mal\r\nAnalista\r\n4\r\n1/1/2026\r\n99.8\r\n100.4\r\n98.7\r\nabc\r\n' >"$out/mal.w10"
printf 'Corto\r\nAnalista\r\n1\r\n1/1/2026\r\n99.8\r\n' >"$out/uno.w10"
expect_failure "No se puede leer el archivo del método «$out/no-existe.w10»: el archivo no existe." \
    --pdf "$out/informe.pdf" --csv "$out/datos.csv" "$out/no-existe.w10"
# The window without a display: a message in Spanish naming what runs without one, status 2.
[ -n "$windows" ] || for line in "" "--" "$out/mal.w10"; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$program" $line \
        >"$out/stdout" 2>"$out/stderr"
    status=$?
    [ "$status" -eq 2 ] || fail "window without a display ('$line'): status $status"
    expect_text "$out/stderr" "la ventana del programa necesita una pantalla"
    grep -q "could not connect to display\|Aborted" "$out/stderr" && fail "Qt's own abort: $(cat "$out/stderr")"
done

# A value that reads with neither decimal mark is named with its file and lot, in Spanish.
expect_failure "«mal.w10», lote 4: el valor «abc» no es un número." \
    --pdf "$out/informe.pdf" --csv "$out/datos.csv" "$out/mal.w10"
printf 'Mal\r\nAnalista\r\n4\r\n1/1/2026\r\n99.8\r\n1,2.3\r\n98.7\r\n99.1\r\n' >"$out/marcas.w10"
expect_failure "«marcas.w10», lote 2: el valor «1,2.3» no es un número." --csv - "$out/marcas.w10"
expect_failure "«marcas.w10», lote 2: el valor «1,2.3» no es un número." --pdf - "$out/marcas.w10"
uno=$(env -u DISPLAY LC_ALL=C.UTF-8 "$program" --csv "$out/datos.csv" "$out/uno.w10" 2>&1 >/dev/null)
[ -n "$uno" ] || fail "no message for a count out of range"
expect_failure "$uno" --pdf "$out/informe.pdf" "$out/uno.w10"
# The CSV cannot be written: the PDF, written first, is taken back.
expect_failure "No se puede escribir la salida CSV «$out/falta/datos.csv»: no existe la carpeta «$out/falta»." \
    --pdf "$out/informe.pdf" --csv "$out/falta/datos.csv" "$method"
expect_failure "Falta el archivo del método." --pdf "$out/informe.pdf"
expect_failure "Sólo se procesa un método a la vez." --pdf "$out/informe.pdf" "$method" "$method"
for file in informe.pdf datos.csv; do
    [ ! -e "$out/$file" ] || fail "$file was written by a failed run"
done
# An existing file that a failed run would have replaced stays as it was.
echo anterior >"$out/informe.pdf"
expect_failure "No se puede escribir la salida CSV «$out/falta/datos.csv»: no existe la carpeta «$out/falta»." \
    --pdf "$out/informe.pdf" --csv "$out/falta/datos.csv" "$method"
[ "$(cat "$out/informe.pdf")" = anterior ] || fail "the old PDF was not kept"
# The output given is a folder: named, with what it was for.
mkdir -p "$out/carpeta.csv"
expect_failure "No se puede escribir la salida CSV «$out/carpeta.csv»: es una carpeta." \
    --csv "$out/carpeta.csv" "$method"

# An output that is the method, or the other output, links followed: refused with both names,
# status 2, nothing written.
cp "$method" "$out/copia.w10"
ln -sf copia.w10 "$out/enlace.w10"
expect_usage_error "La salida PDF «$out/copia.w10» y el archivo del método «$out/copia.w10» son el mismo archivo: no se escribe nada." \
    --pdf "$out/copia.w10" "$out/copia.w10"
expect_usage_error "La salida CSV «$out/copia.w10» y el archivo del método «$out/copia.w10» son el mismo archivo: no se escribe nada." \
    --csv "$out/copia.w10" "$out/copia.w10"
expect_usage_error "La salida CSV «$out/enlace.w10» y el archivo del método «$out/copia.w10» son el mismo archivo: no se escribe nada." \
    --pdf "$out/informe.pdf" --csv "$out/enlace.w10" "$out/copia.w10"
cmp -s "$method" "$out/copia.w10" || fail "the method was overwritten"
[ -L "$out/enlace.w10" ] || fail "the link to the method was replaced"
ln -sf informe.pdf "$out/enlace.pdf"
expect_usage_error "La salida PDF «$out/informe.pdf» y la salida CSV «$out/enlace.pdf» son el mismo archivo: no se escribe nada." \
    --pdf "$out/informe.pdf" --csv "$out/enlace.pdf" "$method"
[ "$(cat "$out/informe.pdf")" = anterior ] || fail "the PDF was overwritten"
[ -n "$windows" ] || expect_usage_error "La salida PDF «-» y la salida CSV «/dev/stdout» son el mismo archivo: no se escribe nada." \
    --pdf - --csv /dev/stdout "$method"

leftovers=$(find "$out" -name '.*evalhist-*' | wc -l)
[ "$leftovers" = 0 ] || fail "$leftovers hidden files left behind"

# A Spanish session: values with a decimal comma, every figure written with it and nothing else.
spanish="$out/coma-decimal.w10"
cp "$fixtures/w10/coma-decimal.w10" "$spanish"
session=es_ES.UTF-8 run --pdf "$out/es.pdf" --csv "$out/es.csv" "$spanish"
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

# The batch output never depends on the account that runs it: two accounts whose every setting
# differs give the same pages, as images and as text. The specification's lines are drawn on the
# control chart with --especificacion only.
spec_method="$out/con-especificacion.w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$spec_method"
printf '\x1a\r\n{\r\n    "evalhist": 1,\r\n    "spec": {\r\n        "lower": 97,\r\n        "upper": 103\r\n    }\r\n}\r\n' >>"$spec_method"
mkdir -p "$out/cuenta1/evalhist" "$out/cuenta2/evalhist"
: >"$out/cuenta1/evalhist/evalhist.ini"
cat >"$out/cuenta2/evalhist/evalhist.ini" <<'INI'
[senales]
reglas=1,2,3,4,5,6,7,8
marcar=true
[especificacion]
mostrar=true
[registros]
trazabilidad=false
pedir_motivo=true
[exportarImagen]
carpeta=/tmp
metodo=/tmp/otro.w10
INI
for account in cuenta1 cuenta2; do
    for spec in con sin; do
        option=()
        [ "$spec" = con ] && option=(--especificacion)
        XDG_CONFIG_HOME="$out/$account" run --pdf "$out/$account-$spec.pdf" --sin-traza \
            "${option[@]}" "$spec_method"
        [ "$status" -eq 0 ] || fail "$account $spec: status $status: $(cat "$out/stderr")"
        pdftoppm -r 40 -png "$out/$account-$spec.pdf" "$out/$account-$spec-page"
        pdftotext -layout "$out/$account-$spec.pdf" "$out/$account-$spec.txt"
    done
done
for spec in con sin; do
    cmp -s "$out/cuenta1-$spec.txt" "$out/cuenta2-$spec.txt" ||
        fail "$spec especificación: the text differs between two accounts"
    pages=$(ls "$out"/cuenta1-$spec-page-*.png | wc -l)
    [ "$pages" -ge 6 ] || fail "$spec especificación: $pages pages"
    for image in "$out"/cuenta1-$spec-page-*.png; do
        cmp -s "$image" "${image/cuenta1/cuenta2}" ||
            fail "$spec especificación: $(basename "$image") differs between two accounts"
    done
done
pdftotext -layout -f 4 -l 4 "$out/cuenta1-con.pdf" "$out/control-con.txt"
pdftotext -layout -f 4 -l 4 "$out/cuenta1-sin.pdf" "$out/control-sin.txt"
expect_text "$out/control-con.txt" "LSE"
! grep -q "LSE" "$out/control-sin.txt" || fail "the specification's lines without --especificacion"

# Whatever the environment or the line asks of the window system, a run without a window needs no
# display: a session set for X11 or Wayland with none, and -platform on the line.
for platform in xcb wayland; do
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        "$program" --csv "$out/$platform.csv" "$method" >"$out/stdout" 2>"$out/stderr"
    [ $? -eq 0 ] || fail "QT_QPA_PLATFORM=$platform: $(cat "$out/stderr")"
    [ -s "$out/$platform.csv" ] || fail "QT_QPA_PLATFORM=$platform: no CSV"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    "$program" -platform xcb --verify "$method" >"$out/stdout" 2>"$out/stderr"
[ $? -le 1 ] || fail "-platform xcb --verify: $(cat "$out/stderr")"

# A folder that takes no new file is named as such, never as a file that does not exist.
if [ -z "$windows" ]; then
    run --pdf /proc/evalhist-prueba.pdf "$method"
    [ "$status" -eq 1 ] || fail "/proc output: status $status"
    expect_text "$out/stderr" "la carpeta «/proc» no admite archivos nuevos"
fi

[ "$failures" -eq 0 ] || exit 1
echo "batch: all checks passed"
