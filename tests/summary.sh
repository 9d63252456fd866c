#!/usr/bin/env bash
# The summary of a folder of methods from the command line, with no window: which files, their
# rows and the exit status, the CSV in both sessions with the batch's figures, the PDF's pages,
# and a folder left exactly as it was.
set -uo pipefail

test_name=summary
run_timeout=120
source "$(dirname "${BASH_SOURCE[0]}")/support/commandline.sh"
# Every entry of the folder with its kind, size, permissions and times.
snapshot() {
    find "$archive" -printf '%P %y %s %m %T@ %C@\n' | sort
}

archive="$out/archivo"
mkdir -p "$archive/coma" "$archive/otros" "$out/fuera"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$archive/a-punto.w10"
cp "$fixtures/w10/cien-lotes.w10" "$archive/otros/cien.w10"
cp "$fixtures/w10/coma-decimal.w10" "$archive/coma/b-coma.w10"
cp "$fixtures/w10/dos-lotes.w10" "$out/fuera/fuera.w10"
printf 'notas' >"$archive/notas.txt"
printf 'M\r\nAna\r\ndoce\r\n2026\r\n' >"$archive/danado.w10"
truncate -s 10M "$archive/grande.w10"
mkfifo "$archive/tuberia.w10"
ln -s .. "$archive/coma/bucle"
ln -s "$out/fuera" "$archive/fuera-enlace"
snapshot >"$out/before.txt"

# Every method file in path order; the damaged, the too big and the pipe say why, naming the
# file, and the status is 1. The pipe is never waited on.
run --resumen "$archive" --csv -
[ "$status" -eq 1 ] || fail "status $status with unreadable files: $(cat "$out/stderr")"
cp "$out/stdout" "$out/c.csv"
head -c 3 "$out/c.csv" | cmp -s - <(printf '\xef\xbb\xbf') || fail "the CSV has no byte-order mark"
files=$(tail -n +2 "$out/c.csv" | cut -d, -f1 | tr -d '\r' | paste -sd' ')
[ "$files" = "a-punto.w10 coma/b-coma.w10 danado.w10 grande.w10 otros/cien.w10 tuberia.w10" ] ||
    fail "files: $files"
expect_text "$out/c.csv" "«$archive/grande.w10»: «grande.w10» mide 10485760 bytes"
expect_text "$out/c.csv" "«$archive/tuberia.w10»: «tuberia.w10» no es un archivo normal"
expect_text "$out/c.csv" "«$archive/danado.w10»: 'doce' is not a valid integer value"
expect_text "$out/stderr" "«tuberia.w10» no es un archivo normal"
[ "$(grep -c . "$out/stderr")" -eq 3 ] || fail "stderr: $(cat "$out/stderr")"
# No progress where standard error is not a terminal.
! grep -q "Resumen:" "$out/stderr" || fail "progress on a file"

# The figures of each readable method are those of the batch's CSV of that file, in both sessions.
for session in C.UTF-8 es_ES.UTF-8; do
    run --resumen "$archive" --csv "$out/s.csv"
    [ "$status" -eq 1 ] || fail "$session: status $status"
    separator=,
    [ "$session" = es_ES.UTF-8 ] && separator=';'
    for file in a-punto.w10 coma/b-coma.w10 otros/cien.w10; do
        run --csv - "$archive/$file"
        [ "$status" -eq 0 ] || fail "$session: batch of $file: $(cat "$out/stderr")"
        figure() {
            grep -E "^$1$separator" "$out/stdout" | cut -d"$separator" -f2 | tr -d '\r'
        }
        # Media, S, CV, LIC and LSC stand side by side in the row.
        expected="$separator$(figure 'Media aritmética')$separator$(figure 'Desviación estándar')"
        expected+="$separator$(figure 'Coeficiente de variación')"
        expected+="$separator$(figure 'Límite inferior de control')"
        expected+="$separator$(figure 'Límite superior de control')$separator"
        grep -F "$file$separator" "$out/s.csv" | grep -qF -- "$expected" ||
            fail "$session: $file: the batch's $expected not in $(grep -F "$file" "$out/s.csv")"
    done
done
unset session
session=es_ES.UTF-8 run --resumen "$archive" --csv - --senales 1-8
grep -q '^otros/cien.w10;.*;reglas' "$out/stdout" && fail "rules in a row"
head -1 "$out/stdout" | grep -qF "Lotes con señales (reglas 1-8)" || fail "rules 1-8 not named"

# The PDF: a landscape table and the page of what needs attention, each with the trace line.
run --resumen "$archive" --pdf "$out/r.pdf"
[ "$status" -eq 1 ] || fail "PDF: status $status"
pages=$(pdfinfo "$out/r.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 2 ] || fail "PDF: $pages pages"
size=$(pdfinfo "$out/r.pdf" | awk '/^Page size:/ { print ($3 > $5) ? "landscape" : "portrait" }')
[ "$size" = landscape ] || fail "PDF: $size"
pdftotext -layout "$out/r.pdf" "$out/r.txt"
expect_text "$out/r.txt" "Resumen de los métodos de la carpeta «$archive»"
expect_text "$out/r.txt" "Métodos que requieren atención: 4 de 6"
expect_text "$out/r.txt" "carpeta $archive · 6 archivos · impreso "
expect_text "$out/r.txt" "· página 1 de 2"
expect_text "$out/r.txt" "· página 2 de 2"
expect_text "$out/r.txt" "señales en los lotes 83, 85 (2 lotes)"
run --resumen "$archive" --pdf "$out/sin.pdf" --sin-traza
pdftotext -layout "$out/sin.pdf" "$out/sin.txt"
! grep -q "página" "$out/sin.txt" || fail "a trace line with --sin-traza"

# Without the unreadable files, status 0; an output inside the folder, no output, or a folder
# that is not there are usage errors and write nothing.
rm "$archive/danado.w10" "$archive/grande.w10" "$archive/tuberia.w10"
snapshot >"$out/before.txt"
run --resumen "$archive" --csv "$out/ok.csv" --pdf "$out/ok.pdf"
[ "$status" -eq 0 ] || fail "status $status with every file read: $(cat "$out/stderr")"
[ -s "$out/ok.csv" ] && [ -s "$out/ok.pdf" ] || fail "outputs missing"
run --resumen "$archive" --csv "$archive/coma/r.csv"
[ "$status" -eq 2 ] || fail "output inside the folder: status $status"
expect_text "$out/stderr" "está en la carpeta que se resume"
run --resumen "$archive"
[ "$status" -eq 2 ] || fail "no output: status $status"
run --resumen "$out/no-existe" --csv "$out/x.csv"
[ "$status" -eq 2 ] || fail "missing folder: status $status"
expect_text "$out/stderr" "No se puede leer la carpeta «$out/no-existe»: no existe."
[ ! -e "$out/x.csv" ] || fail "an output for a missing folder"
snapshot | cmp -s - "$out/before.txt" || fail "the folder changed: $(snapshot | diff - "$out/before.txt")"

# No display, whatever the session asks for.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    "$program" --resumen "$archive" --csv "$out/xcb.csv" >"$out/stdout" 2>"$out/stderr"
[ $? -eq 0 ] || fail "QT_QPA_PLATFORM=xcb: $(cat "$out/stderr")"
cmp -s "$out/xcb.csv" "$out/ok.csv" || fail "QT_QPA_PLATFORM=xcb: another CSV"

# Progress where standard error is a terminal: the files done, on one line rewritten.
if command -v script >/dev/null; then
    env -u DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 script -qec \
        "'$program' --resumen '$archive' --csv '$out/tty.csv'" /dev/null >"$out/tty.txt" 2>&1
    expect_text "$out/tty.txt" "Resumen: 3 de 3 archivos"
    cmp -s "$out/tty.csv" "$out/ok.csv" || fail "the CSV differs where standard error is a terminal"
fi

# Names as they are on the disk: one that is not UTF-8 is read and shown with replacement
# characters, a line break in one as its picture.
names="$out/nombres"
mkdir -p "$names"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$names/mal"$'\xff'".w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$names/nueva"$'\n'"linea.w10"
run --resumen "$names" --csv "$out/n.csv"
[ "$status" -eq 0 ] || fail "names: status $status: $(cat "$out/stderr")"
expect_text "$out/n.csv" "mal�.w10,Valoración"
expect_text "$out/n.csv" "nueva␊linea.w10,Valoración"

run --help
expect_text "$out/stdout" "--resumen <carpeta>"

[ "$failures" -eq 0 ] || exit 1
echo "summary: all checks passed"
