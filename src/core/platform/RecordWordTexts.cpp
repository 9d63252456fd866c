/*
 * Turns the Spanish words stored in a record into the language of the run. ShownRecordWord
 * compares the stored text with a table built once, in three ways: the whole word, a pattern for
 * words with lot numbers, and a prefix for words that end in a colon and a space. The table keeps
 * only source texts; the translation is looked up at each call. Text that matches nothing is
 * returned as it came.
 */
#include "RecordWordTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <vector>

namespace {

// The same words as RecordWords.h, byte for byte: there they are stored, here they are shown.
constexpr std::array kWords{
    QT_TRANSLATE_NOOP("RecordWordTexts", "Aprobó"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Realizó"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Revisó"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Analista"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Lotes de los límites"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Lotes de la capacidad"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Título de la carta de control"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Eje X de la carta de control"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Eje Y de la carta de control"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Fecha"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Lote %1"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Número de lotes"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Exclusión del lote %1"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Identificación del lote %1"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Nombre del método"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Título de la carta de rangos móviles"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Eje X de la carta de rangos móviles"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Eje Y de la carta de rangos móviles"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Límite inferior de especificación"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Objetivo de la especificación"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Límite superior de especificación"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Etapa desde el lote %1"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Lotes de los límites: "),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Dato adicional: "),
    QT_TRANSLATE_NOOP("RecordWordTexts", "Especificación: "),
    QT_TRANSLATE_NOOP("RecordWordTexts", "%1 a %2"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "%1 al último"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "todos los lotes no excluidos"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "solo los lotes de los límites"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "la etapa actual"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "desactivada"),
    QT_TRANSLATE_NOOP("RecordWordTexts", "activada"),
};

// One table entry in the forms its uses need: source is the key that translate() looks up, text
// the same word decoded for comparison. An empty pattern in numbers marks a word without lot
// numbers.
struct Word {
    const char* source;
    QString text;
    // For a word with lot numbers ("Lote %1"): the pattern that takes them back out of the stored
    // text.
    QRegularExpression numbers;
};

const std::vector<Word>& Words() {
    static const std::vector<Word> words = [] {
        std::vector<Word> all;
        for (const char* source : kWords) {
            Word word{source, QString::fromUtf8(source), {}};
            if (word.text.contains(QLatin1Char('%'))) {
                static const QRegularExpression kPlaceholder(QStringLiteral("%[12]"));
                // Splitting leaves the fixed text around the numbers: "Lote %1" gives "Lote " and
                // an empty piece, "%1 a %2" gives an empty piece, " a " and another empty one.
                // Each is escaped so that it matches literally once joined by the digit groups.
                QStringList pieces = word.text.split(kPlaceholder);
                for (QString& piece : pieces)
                    piece = QRegularExpression::escape(piece);
                // Anchored at both ends, so that "Lote 7" matches but a longer text that merely
                // contains it, such as "Lote 7 repetido", does not. The groups stand in the order
                // of the placeholders in the source, so a new word must have %1 before %2.
                word.numbers.setPattern(
                    QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("(\\d+)"))));
            }
            all.push_back(std::move(word));
        }
        return all;
    }();
    return words;
}

} // namespace

QString ShownRecordWord(const QString& stored) {
    for (const Word& word : Words()) {
        if (stored == word.text)
            return QCoreApplication::translate("RecordWordTexts", word.source);
        if (!word.numbers.pattern().isEmpty()) {
            const QRegularExpressionMatch match = word.numbers.match(stored);
            // Moving on skips the prefix test below, which loses nothing: no word in the table has
            // both a placeholder and a final colon.
            if (!match.hasMatch())
                continue;
            QString shown = QCoreApplication::translate("RecordWordTexts", word.source);
            // Group i goes to placeholder %i, so a translation may put them in another order: "12
            // a 15" gives 12 to %1 and 15 to %2. The groups hold digits only, so a value put in
            // cannot bring a new placeholder.
            for (int i = 1; i <= match.lastCapturedIndex(); ++i)
                shown = shown.arg(match.captured(i));
            return shown;
        }
        // Only the prefix is translated. In "Especificación: lots" the rest, "lots", is the
        // member's own name and is added unchanged.
        if (word.text.endsWith(QLatin1String(": ")) && stored.startsWith(word.text))
            return QCoreApplication::translate("RecordWordTexts", word.source) +
                   stored.mid(word.text.size());
    }
    return stored;
}
