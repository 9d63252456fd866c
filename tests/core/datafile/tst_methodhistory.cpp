#include "datafile/ExtraData.h"
#include "datafile/MethodHistory.h"
#include "datafile/W10File.h"
#include "platform/PageTrace.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

namespace {

W10Method Fixture() {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return DecodeW10(file.readAll());
}

SaveFacts Facts(int save, const QString& reason) {
    return {QDateTime(QDate(2026, 12, 14), QTime(9 + save, 30), QTimeZone(3600)),
            QStringLiteral("jperez"),
            QStringLiteral("Juan Pérez"),
            QStringLiteral("PC-LAB"),
            QStringLiteral("3.1.0+12.g1a2b3c4"),
            reason};
}

// Three saves: created, a value corrected, a lot added to the text of another.
QByteArray ThreeSaves(MethodExtras& extras) {
    W10Method method = Fixture();
    QByteArray lines = EncodeW10(method);
    AppendHistory(extras, lines, Facts(0, QStringLiteral("Creación")));
    method.values[0] = QStringLiteral("99.7");
    lines = EncodeW10(method);
    AppendHistory(extras, lines, Facts(1, QStringLiteral("Corrección del lote 1")));
    method.values[1] = QStringLiteral("100.3");
    lines = EncodeW10(method);
    AppendHistory(extras, lines, Facts(2, QStringLiteral("Corrección del lote 2")));
    return lines;
}

} // namespace

class TestMethodHistory : public QObject {
    Q_OBJECT

private slots:
    void entriesChainToTheDataAndToEachOther() {
        MethodExtras extras;
        const QByteArray lines = ThreeSaves(extras);
        QCOMPARE(extras.history.size(), std::size_t(3));
        const HistoryEntry& first = extras.history[0];
        QCOMPARE(first.time, QStringLiteral("2026-12-14T09:30:00+01:00"));
        QCOMPARE(first.login, QStringLiteral("jperez"));
        QCOMPARE(first.fullName, QStringLiteral("Juan Pérez"));
        QCOMPARE(first.computer, QStringLiteral("PC-LAB"));
        QCOMPARE(first.version, QStringLiteral("3.1.0+12.g1a2b3c4"));
        QCOMPARE(first.reason, QStringLiteral("Creación"));
        QCOMPARE(first.previousSha256, QString());
        QCOMPARE(extras.history[1].previousSha256, EntrySha256(extras.history[0]));
        QCOMPARE(extras.history[2].previousSha256, EntrySha256(extras.history[1]));
        QCOMPARE(extras.history[2].dataSha256, Sha256Hex(lines));
        QVERIFY(extras.history[1].dataSha256 != extras.history[2].dataSha256);
        // Any field of an entry changes its fingerprint.
        HistoryEntry altered = extras.history[1];
        altered.reason += QLatin1Char('.');
        QVERIFY(EntrySha256(altered) != EntrySha256(extras.history[1]));
        altered = extras.history[1];
        altered.time.replace(QStringLiteral("10:30"), QStringLiteral("10:31"));
        QVERIFY(EntrySha256(altered) != EntrySha256(extras.history[1]));
    }

    void verify_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("intact");
        QTest::addColumn<int>("brokenAfter");
        QTest::addColumn<QString>("text");
        MethodExtras extras;
        const QByteArray lines = ThreeSaves(extras);
        const QByteArray file = lines + EncodeExtras(extras);
        QTest::newRow("intact") << file << true << 3 << "Historial íntegro: 3 entradas.";

        QByteArray edited = file;
        const qsizetype value = edited.indexOf("\r\n100.3\r\n");
        QVERIFY(value > 0);
        edited.replace(value, 9, "\r\n100.4\r\n");
        QTest::newRow("a value edited in a text editor")
            << edited << false << 3
            << "El contenido cambió fuera de evalhist después de la entrada 3.";

        QByteArray lotAdded = file;
        lotAdded.insert(0, "x");
        QTest::newRow("the method's name edited")
            << lotAdded << false << 3
            << "El contenido cambió fuera de evalhist después de la entrada 3.";

        MethodExtras removed = extras;
        removed.history.erase(removed.history.begin() + 1);
        QTest::newRow("an entry removed")
            << lines + EncodeExtras(removed) << false << 1
            << "El historial cambió fuera de evalhist después de la entrada 1.";

        MethodExtras firstRemoved = extras;
        firstRemoved.history.erase(firstRemoved.history.begin());
        QTest::newRow("the first entry removed")
            << lines + EncodeExtras(firstRemoved) << false << 0
            << "El historial cambió fuera de evalhist antes de su primera entrada.";

        MethodExtras altered = extras;
        altered.history[1].reason = QStringLiteral("Otro motivo");
        QTest::newRow("an entry altered")
            << lines + EncodeExtras(altered) << false << 2
            << "El historial cambió fuera de evalhist después de la entrada 2.";

        MethodExtras rewritten = extras;
        rewritten.history[0].login = QStringLiteral("otro");
        QTest::newRow("the first entry's user altered")
            << lines + EncodeExtras(rewritten) << false << 1
            << "El historial cambió fuera de evalhist después de la entrada 1.";

        QTest::newRow("the block removed")
            << lines << false << 0 << "El método no tiene historial.";
        QTest::newRow("a damaged block")
            << lines + QByteArray("\x1A\r\n{\"evalhist\": 1, \"history\": [") << false << 0
            << "El historial del método no se puede leer.";
    }
    void verify() {
        QFETCH(QByteArray, file);
        QFETCH(bool, intact);
        QFETCH(int, brokenAfter);
        QFETCH(QString, text);
        const HistoryVerdict verdict = VerifyHistory(file);
        QCOMPARE(verdict.text, text);
        QCOMPARE(verdict.intact, intact);
        QCOMPARE(verdict.brokenAfter, brokenAfter);
    }

    void anEntryReadsOnOneLine() {
        MethodExtras extras;
        ThreeSaves(extras);
        const QStringList lines = HistoryLines(extras.history);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("1. 2026-12-14T09:30:00+01:00 · jperez (Juan Pérez) en "
                                          "PC-LAB · evalhist 3.1.0+12.g1a2b3c4 · Creación"));
        QVERIFY(lines[2].startsWith(QStringLiteral("3. 2026-12-14T11:30:00+01:00 ")));
    }
};

QTEST_GUILESS_MAIN(TestMethodHistory)
#include "tst_methodhistory.moc"
