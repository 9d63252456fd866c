#!/usr/bin/env bash
# The command line in English: an English session (en_US.UTF-8) with --idioma en gives the same
# figures as the Spanish program in its pages, its CSV, its summary and its history check, in
# English words, and leaves the method file as it found it.
set -uo pipefail

test_name=english
source "$(dirname "${BASH_SOURCE[0]}")/support/commandline.sh"

method="$out/valoracion-9-lotes.w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$method"
cp "$method" "$out/before.w10"
mkdir -p "$out/folder"
cp "$fixtures/w10/"*.w10 "$out/folder/"

# The numbers of a text: what must not depend on the language. In their order for a CSV; for a
# page, whose texts wrap where their words end, sorted.
figures() {
    case $1 in
    *.csv) grep -oE '[-+]?[0-9]+([.][0-9]+)?([eE][-+]?[0-9]+)?' "$1" ;;
    *) grep -oE '[-+]?[0-9]+([.][0-9]+)?([eE][-+]?[0-9]+)?' "$1" | sort ;;
    esac
}

# language: es or en; both sessions write the decimal point.
outputs() {
    local language=$1 session_name=$2
    session=$session_name run --idioma "$language" --sin-traza --especificacion --senales 1-8 \
        --pdf "$out/$language.pdf" --csv "$out/$language.csv" "$method"
    [ "$status" -eq 0 ] || fail "--idioma $language: status $status: $(cat "$out/stderr")"
    pdftotext -layout "$out/$language.pdf" "$out/$language-pdf.txt"
    session=$session_name run --idioma "$language" --sin-traza --csv "$out/$language-summary.csv" \
        --pdf "$out/$language-summary.pdf" --resumen "$out/folder"
    [ "$status" -eq 0 ] || fail "--resumen --idioma $language: status $status: $(cat "$out/stderr")"
    pdftotext -layout "$out/$language-summary.pdf" "$out/$language-summary-pdf.txt"
    session=$session_name run --idioma "$language" --verify "$method"
    cp "$out/stdout" "$out/$language-verify.txt"
    echo "$status" >"$out/$language-verify-status"
}
outputs es C.UTF-8
outputs en en_US.UTF-8

for output in .csv -pdf.txt -summary.csv -summary-pdf.txt -verify.txt -verify-status; do
    figures "$out/es$output" >"$out/es$output.figures"
    figures "$out/en$output" >"$out/en$output.figures"
    case $output in -verify.txt) ;; *) [ -s "$out/es$output.figures" ] || fail "no figures in es$output" ;; esac
    cmp -s "$out/es$output.figures" "$out/en$output.figures" ||
        fail "the figures of en$output differ from Spanish: $(diff "$out/es$output.figures" "$out/en$output.figures" | head -5)"
done

# English words, no Spanish ones, where the program speaks.
session=en_US.UTF-8 run --idioma en --help
[ "$status" -eq 0 ] || fail "--help: status $status"
expect_text "$out/stdout" "Usage: "
expect_text "$out/stdout" "Options:"
! grep -qE 'Uso: |Opciones:|Muestra esta ayuda' "$out/stdout" || fail "--help in English has Spanish: $(cat "$out/stdout")"
session=C.UTF-8 run --idioma en --help
expect_text "$out/stdout" "Usage: "
session=en_US.UTF-8 run --help
expect_text "$out/stdout" "Usage: "
session=en_US.UTF-8 run --idioma es --help
expect_text "$out/stdout" "Uso: "
session=en_US.UTF-8 run --idioma fr --verify "$method"
[ "$status" -eq 2 ] || fail "--idioma fr: status $status, not 2"
expect_text "$out/stderr" "--idioma"
# Sessions that speak no English are Spanish.
session=es_ES.UTF-8 run --help
expect_text "$out/stdout" "Uso: "

# The window without a display says so in the language asked for.
run --idioma en "$method"
[ "$status" -eq 2 ] || fail "window without a display: status $status"
expect_text "$out/stderr" "the program's window needs a display"

cmp -s "$method" "$out/before.w10" || fail "an English run changed the method file"

[ "$failures" -eq 0 ] || exit 1
echo "$test_name: passed"
