#include "capture/RecordCopy.h"
#include "datafile/CsvExport.h"
#include "datafile/EndOfData.h"
#include "document/Autosave.h"
#include "document/MethodDocument.h"
#include "document/MethodLock.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/Ucalculo.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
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
        QCOMPARE(
            FailureOf([&] { WriteMethodFile(path, document.SaveBytes(extras), QByteArray()); }),
            refusal);
        QCOMPARE(FileContents(path), QByteArray());

        const QByteArray longLines = ThreeLots(QByteArray(kMaxLineBytes, '9'), "1", "2");
        QVERIFY(FailureOf([&] {
                    MethodDocument::FromBytes(longLines);
                }).startsWith(QStringLiteral("Los datos del método miden ")));
    }

    // Identities and reasons have a length that a method's file always holds: 100 lots with the
    // longest of each, in a character that takes three bytes, save and open again.
    void notesHaveALengthThatAlwaysFits() {
        LotAnnotations notes;
        QStringList values;
        for (int lot = 1; lot <= kMaxLots; ++lot) {
            values.append(QStringLiteral("99.5"));
            notes.ids[lot] = QString(kMaxNoteLength, QChar(0x20AC));
            if (lot > 2)
                notes.exclusions[lot] = QString(kMaxNoteLength, QChar(0x20AC));
        }
        QVERIFY(notes.LengthFault().isEmpty());
        QByteArray lines = "M\r\nA\r\n100\r\nF\r\n";
        for (const QString& value : values)
            lines += value.toLatin1() + "\r\n";
        lines += "\r\n\r\n\r\n\r\n\r\n\r\n";
        MethodDocument document = MethodDocument::FromBytes(lines);
        document.SetAnnotations(notes);
        const QByteArray saved = document.SaveBytes();
        QVERIFY(SplitAtEndOfData(saved).tail.size() < kMaxExtraBytes / 10);
        QCOMPARE(MethodDocument::FromBytes(saved).annotations(), notes);

        notes.exclusions[7] += QLatin1Char('x');
        QCOMPARE(notes.LengthFault(),
                 QStringLiteral("El motivo de exclusión del lote 7 tiene 201 caracteres: no puede "
                                "pasar de 200."));
        notes.ids[3] += QLatin1Char('x');
        QCOMPARE(notes.LengthFault(), QStringLiteral("La identificación del lote 3 tiene 201 "
                                                     "caracteres: no puede pasar de 200."));
    }

    // A block that cannot be read is kept, the limits come from every lot, and the outputs say so
    // on their first line.
    void anUnreadableBlockIsSaidFirst() {
        const QByteArray lines = ThreeLots("99.5", "100.1", "98.7");
        const QByteArray block = "\x1a\r\n{\"evalhist\": 1, \"lots\": {\"2\": {\"excluded\": "
                                 "\"Da\xf1o\"}}}\r\n";
        const MethodDocument document = MethodDocument::FromBytes(lines + block);
        QVERIFY(document.Extras().unreadable);
        QCOMPARE(SelectionLines(document), QStringList{UnreadableExtrasLine()});
        TControlLimits read{};
        TControlLimits all{};
        MovingRanges ranges;
        CalcRecordLimits(document, read, ranges);
        CalcControlLimits(MethodDocument::FromBytes(lines), all, ranges);
        QCOMPARE(read.UpperLimit, all.UpperLimit);
        QVERIFY(EncodeCsv(document).contains(UnreadableExtrasLine().toUtf8()));
        QCOMPARE(document.SaveBytes(), lines + block);
    }

    // Notes of lots beyond the count stay with the method and change no calculation; a baseline
    // that ends beyond it ends at the last lot.
    void notesBeyondTheCountAreIgnored() {
        MethodDocument document = MethodDocument::FromBytes(ThreeLots("99.5", "100.1", "98.7"));
        LotAnnotations notes;
        notes.exclusions[10] = QStringLiteral("Lote de otra serie");
        notes.ids[12] = QStringLiteral("L-12");
        notes.last = 10;
        document.SetAnnotations(notes);
        TControlLimits limits{};
        TControlLimits all{};
        MovingRanges ranges;
        CalcRecordLimits(document, limits, ranges);
        CalcControlLimits(document, all, ranges);
        QCOMPARE(limits.Mean, all.Mean);
        QCOMPARE(limits.UpperLimit, all.UpperLimit);
        QVERIFY(SelectionLines(document).isEmpty());
        QCOMPARE(MethodDocument::FromBytes(document.SaveBytes()).annotations(), notes);
    }

    // The one write of a method's file: nothing over a save it did not read, nothing beyond the
    // size limits, nothing while another evalhist holds the file's lock.
    void oneWriteNeverLosesASave() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.w10"));
        const QByteArray first = ThreeLots("99.1", "100.2", "98.7");
        const QByteArray second = ThreeLots("99.1", "100.2", "98.8");
        WriteMethodFile(path, first, std::nullopt);
        QCOMPARE(FileContents(path), first);
        // A new file where one appeared meanwhile.
        QVERIFY(FailureOf([&] {
                    WriteMethodFile(path, second, std::nullopt);
                }).contains(QStringLiteral("apareció en el disco")));
        // Another save in between: the second writer started from `first` too.
        MethodExtras theirs;
        HistoryEntry entry;
        entry.login = QStringLiteral("lreyes");
        entry.time = QStringLiteral("2026-12-15T10:00:00+01:00");
        theirs.history.push_back(entry);
        const QByteArray other = ThreeLots("99.0", "100.2", "98.7") + EncodeExtras(theirs);
        WriteMethodFile(path, other, first);
        const QString changed = FailureOf([&] { WriteMethodFile(path, second, first); });
        QVERIFY2(changed.startsWith(QStringLiteral("«m.w10» cambió en el disco desde que se abrió "
                                                   "o se leyó (último guardado: lreyes, "
                                                   "2026-12-15T10:00:00+01:00)")),
                 qPrintable(changed));
        QCOMPARE(FileContents(path), other);
        // Beyond the limits, whoever builds the bytes.
        const QByteArray huge = ThreeLots(QByteArray(kMaxLineBytes, '9'), "1", "2");
        QVERIFY(FailureOf([&] {
                    WriteMethodFile(path, huge, other);
                }).contains(QStringLiteral("no guarda más de 1 MiB")));
        QCOMPARE(FileContents(path), other);
        // The lock of another program.
        QLockFile held(MethodLockFile(path));
        QVERIFY(held.tryLock(0));
        QVERIFY(FailureOf([&] {
                    WriteMethodFile(path, second, other);
                }).contains(QStringLiteral("«m.w10» lo tiene abierto ")));
        held.unlock();
        WriteMethodFile(path, second, other);
        QCOMPARE(FileContents(path), second);
        // A method held open here: this program's own writes go on, a second holder is refused.
        QString holder;
        const std::unique_ptr<MethodLock> open = MethodLock::Take(path, &holder);
        QVERIFY(open);
        QVERIFY(!MethodLock::Take(path, &holder));
        WriteMethodFile(path, first, second);
        QCOMPARE(FileContents(path), first);
    }

    // "Save as" replaces a file without history, or the method's own; never another method's.
    void saveAsNeverDropsAnotherRecord() {
        MethodExtras mine;
        HistoryEntry created;
        created.login = QStringLiteral("agomez");
        created.time = QStringLiteral("2026-12-01T09:00:00+01:00");
        mine.history.push_back(created);
        MethodExtras theirs;
        HistoryEntry other = created;
        other.login = QStringLiteral("lreyes");
        theirs.history = {other, other};
        HistoryEntry signature = other;
        signature.meaning = QStringLiteral("Revisó");
        theirs.history.push_back(signature);
        const QByteArray lines = ThreeLots("1", "2", "3");
        QCOMPARE(ReplaceRefusal(QStringLiteral("/d/x.w10"), lines, mine.history), std::nullopt);
        QCOMPARE(
            ReplaceRefusal(QStringLiteral("/d/x.w10"), lines + EncodeExtras(mine), mine.history),
            std::nullopt);
        QCOMPARE(
            ReplaceRefusal(QStringLiteral("/d/x.w10"), lines + EncodeExtras(theirs), mine.history),
            std::optional<QString>(QStringLiteral(
                "«x.w10» es otro método con historial (3 entradas; firmado por lreyes "
                "(Revisó)): elija otro nombre.")));
        // A method never saved has no history of its own: a file with one is another method.
        QVERIFY(ReplaceRefusal(QStringLiteral("/d/x.w10"), lines + EncodeExtras(mine), {}));
    }

    // A running program's autosave is its own; one a program left when it ended is offered, with
    // where it came from, and goes once recovered or refused.
    void autosavesLeftByAProgramThatEnded() {
        QTemporaryDir dir;
        SetAutosaveFolderForTests(dir.filePath(QStringLiteral("autoguardado")));
        const QByteArray bytes = ThreeLots("99.1", "100.2", "98.7");
        {
            AutosaveSlot slot;
            slot.Write(bytes, QStringLiteral("/metodos/m.w10"), QStringLiteral("M"));
            QVERIFY(slot.Holds());
            QVERIFY(LeftAutosaves().empty());
            slot.Clear();
            QVERIFY(!slot.Holds());
        }
        // What a killed program leaves: its files, its lock's process gone.
        QVERIFY(QDir().mkpath(AutosaveFolder()));
        const QString left = AutosaveFolder() + QStringLiteral("/metodo-999999");
        {
            QFile method(left + QStringLiteral(".w10"));
            QVERIFY(method.open(QIODevice::WriteOnly));
            method.write(bytes);
            QFile facts(left + QStringLiteral(".json"));
            QVERIFY(facts.open(QIODevice::WriteOnly));
            facts.write(R"({"path": "", "name": "M", "time": "2026-12-15T09:30:00+01:00"})");
        }
        const std::vector<Autosave> found = LeftAutosaves();
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found[0].bytes, bytes);
        QCOMPARE(found[0].methodName, QStringLiteral("M"));
        QCOMPARE(found[0].time,
                 QDateTime::fromString(QStringLiteral("2026-12-15T09:30:00+01:00"), Qt::ISODate));
        RemoveAutosave(found[0]);
        QVERIFY(LeftAutosaves().empty());
        QVERIFY(QDir(AutosaveFolder()).isEmpty());
        SetAutosaveFolderForTests(QString());
    }
};

QTEST_GUILESS_MAIN(TestMethodDocument)
#include "tst_methoddocument.moc"
