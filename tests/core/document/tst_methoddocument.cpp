#include "capture/RecordCopy.h"
#include "datafile/EndOfData.h"
#include "document/MethodDocument.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/Ucalculo.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Fixture(const char* name) {
    return FileContents(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(name));
}

// A method of three lots with the given value texts, as a Windows system writes it.
QByteArray ThreeLots(const QByteArray& a, const QByteArray& b, const QByteArray& c) {
    return "M\r\nAna\r\n3\r\n2026-12-14\r\n" + a + "\r\n" + b + "\r\n" + c +
           "\r\nT\r\nX\r\nY\r\nt\r\nx\r\ny\r\n";
}

template <typename F> QString FailureOf(F f) {
    try {
        f();
    } catch (const std::exception& error) {
        return MessageOf(error);
    }
    return QString();
}

} // namespace

// One home for a method's data: read once from its bytes, edited in place, written back as the
// same bytes; the outputs read it as a record.
class TestMethodDocument : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // Every fixture a Windows system wrote is saved back byte for byte, so its fingerprint is the
    // file's until something changes.
    void savesBackWhatItRead_data() {
        QTest::addColumn<QString>("fixture");
        for (const char* name : {"valoracion-9-lotes.w10", "cien-lotes.w10", "dos-lotes.w10",
                                 "fin-1a.w10", "textos-largos.w10"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void savesBackWhatItRead() {
        QFETCH(QString, fixture);
        const QByteArray bytes = Fixture(fixture.toLatin1().constData());
        MethodDocument document = MethodDocument::FromBytes(bytes, QStringLiteral("/m/x.w10"));
        QCOMPARE(document.SaveBytes(), bytes);
        QVERIFY(!document.DiffersFromFile());
        QVERIFY(!document.IsModified());
        // A caption changed in a chart's options is not a change the user is asked to save, but
        // the file no longer holds what a save writes.
        MethodCaptions captions = document.Captions();
        captions[1].title += QStringLiteral(" (revisada)");
        document.SetCaptions(captions);
        QVERIFY(document.DiffersFromFile());
        QVERIFY(!document.IsModified());
    }

    void editsMarkItModifiedAndCopiesStayApart() {
        MethodDocument document = MethodDocument::FromBytes(ThreeLots("99.5", "100.1", "98.7"));
        QList<bool> told;
        document.SetModifiedListener([&told](bool modified) { told.append(modified); });
        document.SetValueText(2, QStringLiteral("100.1")); // the same text: no change
        QVERIFY(!document.IsModified());
        const MethodDocument snapshot = document;
        document.SetValueText(2, QStringLiteral("101"));
        QVERIFY(document.IsModified());
        QCOMPARE(told, QList<bool>{true});
        QCOMPARE(snapshot.cellText(1, 2), QStringLiteral("100.1"));
        QVERIFY(!snapshot.IsModified());
        QCOMPARE(document.LotValues().at(1), 101.0L);

        LotAnnotations notes;
        notes.ids[1] = QStringLiteral("L-1");
        notes.exclusions[3] = QStringLiteral("Columna dañada");
        document.SetAnnotations(notes);
        QCOMPARE(document.Extras().lots.at(3).exclusion, QStringLiteral("Columna dañada"));
        // A snapshot of the record carries the notes with the values.
        const RecordCopy copy(document);
        QCOMPARE(copy.annotations(), notes);
        const MethodDocument reread = MethodDocument::FromBytes(document.SaveBytes());
        QCOMPARE(reread.annotations(), notes);
    }

    // The values are converted once, in lot order, and the first that does not convert fails as
    // the calculations fail on it.
    void lotValuesFailAsTheCalculations() {
        const MethodDocument document = MethodDocument::FromBytes(ThreeLots("99.5", "abc", "x1"));
        MovingRanges ranges;
        const QString calculation = FailureOf([&] { CalcMovingRanges(document, ranges); });
        QCOMPARE(FailureOf([&] { document.LotValues(); }), calculation);
        QCOMPARE(calculation, QStringLiteral("'abc' is not a valid floating point value"));
    }

    // A method saved where the decimal mark is a point opens where it is a comma, and the reverse:
    // read with the other mark, kept as written.
    void valuesWrittenWithTheOtherMark_data() {
        QTest::addColumn<QChar>("session");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("other");
        QTest::newRow("point file, comma session")
            << QChar(',') << ThreeLots("99.41", "100", "1.5e2") << "99,41" << true;
        QTest::newRow("comma file, point session")
            << QChar('.') << ThreeLots("99,41", "100", "98,5") << "99.41" << true;
        QTest::newRow("the session's own")
            << QChar(',') << ThreeLots("99,41", "100", "98,5") << "99,41" << false;
        QTest::newRow("neither converts")
            << QChar(',') << ThreeLots("9.9.41", "100", "98,5") << "9.9.41" << false;
    }
    void valuesWrittenWithTheOtherMark() {
        QFETCH(QChar, session);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, read);
        QFETCH(bool, other);
        SetDecimalSeparator(session);
        const MethodDocument document = MethodDocument::FromBytes(bytes);
        QCOMPARE(document.cellText(1, 1), read);
        QCOMPARE(document.WrittenWithOtherMark(), other);
        QCOMPARE(document.SaveBytes(), bytes);
        if (other)
            QCOMPARE(document.LotValues().front(), 99.41L);
    }

    // Nothing is written that the reader would refuse: the lines keep their 1 MiB, the extra data
    // has 8 MiB of its own, and a save beyond says so and writes nothing.
    void neverWritesWhatCannotOpen() {
        MethodDocument document = MethodDocument::FromBytes(ThreeLots("99.5", "100.1", "98.7"));
        MethodExtras extras;
        const QString reason(200, QLatin1Char('x'));
        HistoryEntry entry;
        entry.reason = reason;
        // Grow the history until one more entry passes the limit.
        const qsizetype perEntry = [&] {
            MethodExtras one;
            one.history = {entry, entry};
            MethodExtras two = one;
            two.history.push_back(entry);
            return EncodeExtras(two).size() - EncodeExtras(one).size();
        }();
        const auto count = static_cast<std::size_t>(kMaxExtraBytes / perEntry);
        extras.history.assign(count - 2, entry);
        while (EncodeExtras(extras).size() + perEntry <= kMaxExtraBytes)
            extras.history.push_back(entry);
        const QByteArray largest = document.SaveBytes(extras);
        QVERIFY(SplitAtEndOfData(largest).tail.size() <= kMaxExtraBytes);
        QCOMPARE(MethodDocument::FromBytes(largest).Extras().history.size(), extras.history.size());

        extras.history.push_back(entry);
        const QString refusal = FailureOf([&] { document.SaveBytes(extras); });
        QVERIFY2(refusal.startsWith(QStringLiteral("El método no se ha guardado: sus datos "
                                                   "adicionales medirían ")),
                 qPrintable(refusal));
        QVERIFY2(refusal.contains(QStringLiteral("8 MiB (8388608 bytes)")), qPrintable(refusal));
        QVERIFY2(refusal.contains(
                     QStringLiteral("el historial de %1 guardados").arg(extras.history.size())),
                 qPrintable(refusal));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.w10"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(FailureOf([&] { WriteMethodFile(path, document.SaveBytes(extras)); }), refusal);
        QCOMPARE(FileContents(path), QByteArray());

        const QByteArray longLines = ThreeLots(QByteArray(kMaxLineBytes, '9'), "1", "2");
        QVERIFY(FailureOf([&] {
                    MethodDocument::FromBytes(longLines);
                }).startsWith(QStringLiteral("Los datos del método miden ")));
    }
};

QTEST_GUILESS_MAIN(TestMethodDocument)
#include "tst_methoddocument.moc"
