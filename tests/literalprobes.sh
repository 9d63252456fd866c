#!/usr/bin/env bash
# tests/literals.py on probes: it refuses a text for users that goes through no catalogue call and
# a listed exception that is no longer in the code, and takes marked texts, texts that are no
# words, texts given to calls that never show them, and listed ones.
set -uo pipefail
check=$1
out=$2
rm -rf "$out"
mkdir -p "$out/src/core"
failures=0
probe() { # expected status, what, file text, allowed list
    printf '%s\n' "$3" >"$out/src/core/Probe.cpp"
    printf '%s' "$4" >"$out/allowed.txt"
    python3 "$check" "$out/src" "$out/allowed.txt" >"$out/output" 2>&1
    local status=$?
    [ "$status" -eq "$1" ] || { echo "literalprobes: $2: status $status, not $1: $(cat "$out/output")" >&2; failures=$((failures + 1)); }
}
probe 1 "an unmarked sentence" 'QString a() { return QStringLiteral("Guardar el método"); }' ''
probe 1 "an unmarked accelerator" 'QString a() { return QStringLiteral("&Guardar"); }' ''
probe 1 "an unmarked label" 'QString a() { return QStringLiteral("Media:"); }' ''
probe 1 "an unmarked accented word" 'QString a() { return QStringLiteral("Método"); }' ''
probe 1 "an argument of a marked text" 'QString a() { return tr("Lote %1").arg(QStringLiteral("sin valor")); }' ''
probe 0 "tr" 'QString a() { return tr("Guardar el método"); }' ''
probe 0 "translate over two lines" 'QString a() { return QCoreApplication::translate("Probe", "Guardar "
    "el método"); }' ''
probe 0 "a table" 'const char* const k[] = {QT_TRANSLATE_NOOP("Probe", "Guardar el método")};' ''
probe 0 "keys and names" 'void a() { o.setValue(QStringLiteral("senales/reglas"), 1); n = QStringLiteral("FileMenu"); }' ''
probe 0 "a pattern, an object name, a comment" '// Guardar el método
void a() { QRegularExpression(QStringLiteral("^Lote (\\d+) de")); w.setObjectName(QStringLiteral("Guardar todo")); }' ''
probe 0 "a listed text" 'QString a() { return QStringLiteral("Disk full"); }' $'# list\ncore/Probe.cpp\tDisk full\tthe run time\x27s own English\n'
probe 1 "a listed text gone from the code" 'QString a() { return QString(); }' $'core/Probe.cpp\tDisk full\tthe run time\x27s own English\n'
[ "$failures" -eq 0 ] || exit 1
echo "literalprobes: passed"
