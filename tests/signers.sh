#!/usr/bin/env bash
# Signatures from the command line as an inspector and a hostile account would try them: the
# laboratory's register is the only source of a signer's identity, its folder is the one the
# program was built with whatever the account sets or exports, a locked trace cannot be dropped,
# and a save made while --firmar waits for its passphrase is never lost.
set -uo pipefail

lab=$3
test_name=signers
source "$(dirname "${BASH_SOURCE[0]}")/support/commandline.sh" "$1" "$2" "$4"
# Each account its own configuration folder: the one a run names, else ana's.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        XDG_CONFIG_HOME="$out/${account:-ana}" "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    status=$?
}
expect() { # status, then the arguments
    local want=$1
    shift
    run "$@"
    [ "$status" -eq "$want" ] || fail "$*: status $status, not $want: $(cat "$out/stdout" "$out/stderr")"
}
expect_text() { # file text
    grep -qF -- "$2" "$1" || fail "'$2' not in $(basename "$1"): $(cat "$1")"
}
# The laboratory's folder is the build's own; this test leaves it as it found it.
[ ! -e "$lab" ] || { echo "signers: $lab exists: not a test build's laboratory" >&2; exit 1; }
trap 'rm -rf "$lab"' EXIT
mkdir -p "$lab/claves"

method="$out/m.w10"
cp "$fixtures/w10/valoracion-9-lotes.w10" "$method"
login=$(id -un)

expect 0 --nueva-clave "Ana Gómez" --clave-stdin <<<"frase de prueba"
expect 1 --nueva-clave "Otra" # refused before any passphrase is asked
expect_text "$out/stderr" "ya tiene su firma"
expect 0 --firmar Realizó --clave-stdin "$method" <<<"frase de prueba"
expect 1 --verify "$method"
expect_text "$out/stdout" "válida, firmante fuera del registro de claves del laboratorio."

# The account's own keyring, by its settings or its environment, changes nothing.
mkdir -p "$out/propio/evalhist/claves"
{ cat "$out/ana/evalhist/firma-publica.txt"; echo "Desde: 2026-01-01"; } >"$out/propio/evalhist/claves/ana.txt"
printf '[firmas]\nclaves=%s\n' "$out/propio/evalhist/claves" >>"$out/ana/evalhist/evalhist.ini"
XDG_CONFIG_DIRS="$out/propio" expect 1 --verify "$method"
expect_text "$out/stdout" "fuera del registro"
XDG_CONFIG_DIRS="$out/propio" expect 1 --registro
expect_text "$out/stdout" "Registro de firmantes: $lab/claves"
expect_text "$out/stdout" "no tiene entradas"

# The administrator's entry.
cp "$out/propio/evalhist/claves/ana.txt" "$lab/claves/ana.txt"
expect 0 --registro
expect_text "$out/stdout" "ana.txt: Ana Gómez · $login · clave "
expect 0 --verify "$method"
expect_text "$out/stdout" "El contenido actual es el que firmó Ana Gómez (Realizó) en la entrada 1."

# Her own key file renamed to the reviewer's: the signature still carries the register's name.
sed -i 's/"name": "Ana Gómez"/"name": "Luis Reyes"/' "$out/ana/evalhist/firma.json"
expect 0 --firmar Revisó --clave-stdin "$method" <<<"frase de prueba"
expect 0 --verify "$method"
expect_text "$out/stdout" "(Revisó, Ana Gómez, $login, clave "
grep -q "Luis Reyes" "$out/stdout" && fail "the key file's name reached --verify"
# The batch's pages are the same under any account: the signature lines come from the register
# alone, whatever keyring an account names for itself.
for who in ana luis; do
    mkdir -p "$out/$who/evalhist"
    account=$who XDG_CONFIG_DIRS="$out/propio" expect 0 --pdf "$out/$who.pdf" --sin-traza "$method"
    pdftotext -layout "$out/$who.pdf" "$out/$who.txt"
    pdftoppm -r 40 -png "$out/$who.pdf" "$out/$who-page"
done
cmp -s "$out/ana.txt" "$out/luis.txt" || fail "the batch's text differs between two accounts"
for image in "$out"/ana-page-*.png; do
    cmp -s "$image" "${image/ana-page/luis-page}" || fail "$(basename "$image") differs between two accounts"
done
expect_text "$out/ana.txt" "Ana Gómez"
grep -q "Luis Reyes" "$out/ana.txt" && fail "the key file's name reached the page"

# A second entry with her name makes every signature it could match not valid.
{ echo "Firmante: ana gómez"; echo "Clave pública Ed25519: $(head -c 32 /dev/zero | tr '\0' 'x' | base64)";
  echo "Usuario: otra"; echo "Desde: 2026-01-01"; } >"$lab/claves/otra.txt"
expect 1 --registro
expect_text "$out/stdout" "tienen el mismo firmante"
expect 1 --verify "$method"
expect_text "$out/stdout" "no válida: en el registro, «ana.txt» y «otra.txt» tienen el mismo firmante"
rm "$lab/claves/otra.txt"

# One person cannot sign one content twice where the laboratory says so.
printf '[firmas]\nun_firmante_por_contenido=true\n' >"$lab/evalhist.ini"
before=$(sha256sum <"$method")
expect 1 --firmar Aprobó --clave-stdin "$method" <<<"frase de prueba"
expect_text "$out/stderr" "Ya firmó este contenido como «Realizó»"
[ "$(sha256sum <"$method")" = "$before" ] || fail "a refused signature changed the method"

# A trace the laboratory locks cannot be dropped from the command line.
printf '[bloqueo]\nopciones=registros/trazabilidad\n' >"$lab/evalhist.ini"
expect 2 --pdf "$out/m.pdf" --sin-traza "$method"
expect_text "$out/stderr" "--sin-traza no vale: el laboratorio fija la trazabilidad"
[ ! -e "$out/m.pdf" ] || fail "a PDF written despite the locked trace"
rm "$lab/evalhist.ini"

# A save made while --firmar waits for the passphrase is never lost under the signature.
mkfifo "$out/frase"
(
    run --firmar Aprobó --clave-stdin "$method" <"$out/frase"
    exit "$status"
) &
signer=$!
exec 3>"$out/frase"
sleep 1
cp "$fixtures/w10/valoracion-9-lotes.w10" "$out/otro.w10"
printf 'guardado mientras tanto' >>"$out/otro.w10"
cp "$out/otro.w10" "$method"
echo "frase de prueba" >&3
exec 3>&-
wait "$signer"
status=$?
[ "$status" -eq 1 ] || fail "--firmar over a save made meanwhile: status $status"
cmp -s "$method" "$out/otro.w10" || fail "the save made meanwhile was lost"
expect_text "$out/stderr" "cambió en el disco desde que se abrió o se leyó"

[ "$failures" -eq 0 ] || exit 1
echo "signers: all passed"
