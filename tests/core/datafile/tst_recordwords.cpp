/*
 * Checks that the words a file's change history stores stay in Spanish on disk, whatever language
 * is active, and are turned into English only when shown. A helper builds one file through four
 * saves and a run of signatures, and the tests compare its bytes, its decoded entries and its
 * printed report with and without the English catalogue. The catalogue and the signing key are set
 * up once and shared. Each test installs the catalogue itself and cleanup() takes it out again, so
 * a test starts with the stored words showing.
 */
#include "datafile/EndOfData.h"
#include "datafile/ExtraData.h"
#include "datafile/MethodHistory.h"
#include "datafile/W10File.h"
#include "platform/RecordWordTexts.h"
#include "platform/RecordWords.h"
#include "platform/SigningKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>

namespace {

// The time is 9:30 plus one hour per save, so save 4 falls at 13:30; a value above 14 would give
// an invalid QTime. The fixed one-hour offset keeps the machine's own time zone out of the file.
// The two flags at the end are opposites and swap at each save: true and false for save 0, false
// and true for save 1.
SaveFacts Facts(int save) {
    return {QDateTime(QDate(2026, 12, 14), QTime(9 + save, 30), QTimeZone(3600)),
            QStringLiteral("jperez"),
            QStringLiteral("Juan Pérez"),
            QStringLiteral("PC-LAB"),
            QStringLiteral("3.1.0"),
            QStringLiteral("Motivo %1").arg(save),
            save % 2 == 0,
            save % 2 == 1};
}

// A method saved four times, each save changing every kind of field the history names, and
// signed with each meaning: the file as the last step leaves it.
QByteArray SavedAndSigned(const SigningKey& key) {
    QFile fixture(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"));
    // qFatal is used because QVERIFY leaves through a plain return, which does not compile in a
    // function returning QByteArray.
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    W10Method method = DecodeW10(fixture.readAll());
    MethodExtras extras;
    QByteArray file;
    const auto save = [&](int at) {
        // While AppendHistory runs, file still holds the previous save, empty the first time, and
        // it is replaced only afterwards. Assigning it earlier would leave no older state to
        // compare the new lines with.
        const QByteArray lines = EncodeW10(method);
        AppendHistory(extras, lines, file, Facts(at));
        file = lines + EncodeExtras(extras);
    };
    save(0);
    // Nothing in the method changes between these two saves, only the facts, so the flipped flags
    // give the report its «on» → «off» line.
    save(1);
    method.methodName += QStringLiteral(" B");
    method.analyst += QStringLiteral(" B");
    method.date = QStringLiteral("15/12/2026");
    // Values count from zero while the history counts lots from one, so this change appears under
    // lot 1. The keys of lots and stages below are already lot numbers: 2 and 5 are reported as
    // they stand.
    method.values[0] = QStringLiteral("99.7");
    for (QString& caption : method.captions)
        caption += QStringLiteral(" B");
    extras.lots[2].id = QStringLiteral("L-2301-045");
    extras.lots[2].exclusion = QStringLiteral("Columna dañada");
    extras.first = 2;
    extras.spec = {98.0, 102.0, 100.0};
    extras.capabilityLots = CapabilityLots::Limits;
    extras.unknown.insert(QStringLiteral("otro"), 1);
    save(2);
    // The range moves in two steps, first alone in the save before and last here, so the history
    // holds both forms of the text: «2 to the last», then «2 to 8».
    extras.last = 8;
    extras.capabilityLots = CapabilityLots::Stage;
    extras.stages[5] = QStringLiteral("Columna nueva");
    save(3);
    for (const QString& meaning : RecordWords::kSignatureMeanings) {
        AppendSignature(extras, file, Facts(4), meaning, key);
        // The lines are cut from the file instead of being encoded again, so a signature changes
        // only what follows them. Each pass hands the file with the earlier signatures to the
        // next.
        file = SplitAtEndOfData(file).lines + EncodeExtras(extras);
    }
    return file;
}

// A word with its lot numbers in, as the history stores it.
QString WithLots(const QString& word) {
    // %2 is tested first because a text with both places also contains %1, and a single arg would
    // leave its %2 unfilled. A text with two places gets 3 and 20, one with a single place gets 7,
    // and the rest pass unchanged.
    return word.contains(QLatin1String("%2"))   ? word.arg(3).arg(20)
           : word.contains(QLatin1String("%1")) ? word.arg(7)
                                                : word;
}

} // namespace

class TestRecordWords : public QObject {
    Q_OBJECT

    QTranslator english_;
    // Empty until initTestCase fills it. The tests dereference it without a check, which holds
    // because Qt Test runs no test function once initTestCase has failed.
    std::optional<SigningKey> key_;

private slots:
    void initTestCase() {
        QVERIFY(english_.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        const QString passphrase = QStringLiteral("frase de paso del laboratorio");
        std::optional<SigningKey> opened =
            UnlockKey(NewKeyFile(QStringLiteral("Ana Gómez"), passphrase), passphrase);
        QVERIFY(opened);
        key_.emplace(std::move(*opened));
    }

    // Runs after each test function and each data row, even when a failed check has returned
    // early, so the catalogue cannot leak into the next one. Removing a translator that is not
    // installed does nothing.
    void cleanup() { QCoreApplication::removeTranslator(&english_); }

    // The file a save and a signature write is the same in either language, and keeps the
    // record's own words.
    void theFileIsTheSameInEitherLanguage() {
        const QByteArray spanish = SavedAndSigned(*key_);
        QVERIFY(QCoreApplication::installTranslator(&english_));
        // Proves the catalogue is in effect before the second file is built; otherwise the
        // comparison would set Spanish against Spanish and pass for nothing.
        QCOMPARE(ShownRecordWord(RecordWords::kPerformed), QStringLiteral("Performed by"));
        const QByteArray english = SavedAndSigned(*key_);
        QCOMPARE(english, spanish);
        const MethodExtras extras = DecodeExtras(SplitAtEndOfData(english).tail);
        QStringList fields;
        for (const HistoryEntry& entry : extras.history) {
            for (const HistoryChange& change : entry.changes)
                fields.append(change.field);
        }
        for (const QString& field :
             {RecordWords::kMethodName, RecordWords::kLot.arg(1), RecordWords::kLotIdentity.arg(2),
              RecordWords::kSpecTarget, RecordWords::kStage.arg(5), RecordWords::kControlTitle,
              RecordWords::kOtherMember + QStringLiteral("otro")})
            QVERIFY2(fields.contains(field), qPrintable(field));
        // The signatures come after the saves in the order of kSignatureMeanings, so the last
        // entry carries the last meaning.
        QCOMPARE(extras.history.back().meaning, RecordWords::kApproved);
    }

    // Every stored word is shown in English through the catalogue, and as stored without it.
    void everyWordHasItsShownText() {
        QStringList shown;
        for (const QString& word : RecordWords::kAll) {
            // This check needs the catalogue out, which is why it is installed and removed again
            // for each word.
            QCOMPARE(ShownRecordWord(WithLots(word)), WithLots(word));
            QVERIFY(QCoreApplication::installTranslator(&english_));
            const QString english = ShownRecordWord(WithLots(word));
            QCoreApplication::removeTranslator(&english_);
            QVERIFY2(english != WithLots(word), qPrintable(word));
            // Two stored words with the same English text could not be told apart in the report,
            // so each must have its own.
            QVERIFY2(!shown.contains(english), qPrintable(english));
            shown.append(english);
        }
    }

    // The history check shows the stored words in English, each where the file keeps it.
    void theHistoryIsShownInEnglish() {
        const QByteArray file = SavedAndSigned(*key_);
        QVERIFY(QCoreApplication::installTranslator(&english_));
        const QStringList lines = ReportHistory(file).lines;
        const QString all = lines.join(QLatin1Char('\n'));
        // Whole lines are compared, including the three leading spaces. The decoded name is the
        // final one, so chopped(2) takes off the " B" added before the third save to get the old
        // name, and arg fills both %1 places with it.
        for (const QString& line :
             {QStringLiteral("   Method name: «%1» → «%1 B»")
                  .arg(DecodeW10(file).methodName.chopped(2)),
              QStringLiteral("   Lot 2 identity: «» → «L-2301-045»"),
              QStringLiteral("   Lots of the limits: «1 to the last» → «2 to the last»"),
              QStringLiteral("   Lots of the limits: «2 to the last» → «2 to 8»"),
              QStringLiteral("   Lots of the capability: «all lots not excluded» → «only the lots "
                             "of the limits»"),
              QStringLiteral("   Stage from lot 5: «» → «Columna nueva»"),
              QStringLiteral("   Extra data: otro: «» → «1»"),
              QStringLiteral("   Traceability on printouts: «on» → «off»")})
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n\n") + all));
        QVERIFY2(all.contains(QStringLiteral("evalhist 3.1.0 · Signature: Approved by")),
                 qPrintable(all));
        // The four saves are entries 1 to 4, so the first signature is entry 5.
        QVERIFY2(all.contains(QStringLiteral("Signature of entry 5 (Performed by, key ")),
                 qPrintable(all));
        for (const QString& stored : {RecordWords::kPerformed, RecordWords::kLot.arg(1),
                                      RecordWords::kBaseline, RecordWords::kSettingOn})
            QVERIFY2(!all.contains(stored), qPrintable(stored));
    }

    // Qt Test reads the plain literals as UTF-8 into the QString columns, so this source must stay
    // in UTF-8 for the accents to match.
    void wordsAreShownInEnglish_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("meaning") << "Revisó"
                                 << "Reviewed by";
        QTest::newRow("field") << "Límite inferior de especificación"
                               << "Lower specification limit";
        QTest::newRow("lot") << "Lote 12"
                             << "Lot 12";
        QTest::newRow("lot identity") << "Identificación del lote 3"
                                      << "Lot 3 identity";
        QTest::newRow("baseline") << "3 a 20"
                                  << "3 to 20";
        QTest::newRow("baseline to the last") << "4 al último"
                                              << "4 to the last";
        // Only the part before the colon is translated; the member's name after it stays as the
        // file has it.
        QTest::newRow("unknown member") << "Especificación: lots"
                                        << "Specification: lots";
        QTest::newRow("member of the baseline") << "Lotes de los límites: fin"
                                                << "Lots of the limits: fin";
        QTest::newRow("setting") << "desactivada"
                                 << "off";
        // What a user wrote, or a word with more or other around it, stays as it is.
        QTest::newRow("user's text") << "Columna dañada"
                                     << "Columna dañada";
        // The place for a lot takes digits only, so "Lote 12" is translated and "Lote A" is not.
        QTest::newRow("not a lot number") << "Lote A"
                                          << "Lote A";
        QTest::newRow("more after") << "Revisó ayer"
                                    << "Revisó ayer";
        QTest::newRow("empty") << ""
                               << "";
    }
    void wordsAreShownInEnglish() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QVERIFY(QCoreApplication::installTranslator(&english_));
        QCOMPARE(ShownRecordWord(stored), shown);
    }
};

// Creates a QCoreApplication without a GUI, which installing a translator needs. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRecordWords)
#include "tst_recordwords.moc"
