// Number texts in a Spanish session: Qt sets the C library's locale from the session, where the
// decimal separator is a comma. No figure may depend on it.
#include "datafile/CsvExport.h"
#include "platform/RegionalSettings.h"
#include "plot/AxisScale.h"
#include "print/LaserReport.h"
#include "stats/Ucalculo.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>

#include <clocale>
#include <cstdio>

// Runs the number formatting, the CSV export and the printed report while the C library writes
// decimal commas. Each test sets the program's own separator first, since that is a shared setting
// that would otherwise carry over from the test before.
class TestSpanishSession final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // setlocale() returns null when the system lacks the locale. Skipping here skips all the
        // tests of the class, which would prove nothing under another locale.
        if (!std::setlocale(LC_ALL, "es_ES.UTF-8"))
            QSKIP("the es_ES.UTF-8 locale is not generated on this machine");
        // The C library's own formatting now writes a comma: what the program must not follow.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        QCOMPARE(QString::fromLatin1(probe), QStringLiteral("0,5"));
    }
    // The locale belongs to the whole process, so it is put back at the end.
    void cleanupTestCase() { std::setlocale(LC_ALL, "C"); }

    void formatGeneral_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << "," << 100.184 << "100,184";
        QTest::newRow("comma, small") << "," << 0.2 << "0,2";
        QTest::newRow("comma, negative") << "," << -98.048 << "-98,048";
        QTest::newRow("comma, rounded") << "," << 1.1000000000000001 << "1,1";
        // The exponent has a capital E and no padding zero, unlike the e-07 that printf writes.
        QTest::newRow("comma, exponent") << "," << 1.5e-7 << "1,5E-7";
        QTest::newRow("point") << "." << 100.184 << "100.184";
        // Rounding to six digits carries into a new place, and the zeros left after the point are
        // dropped along with it: 100, not 100.000.
        QTest::newRow("point, rounds up") << "." << 99.99999951 << "100";
    }
    void formatGeneral() {
        QFETCH(QString, separator);
        QFETCH(double, value);
        QFETCH(QString, expected);
        SetDecimalSeparator(separator.front());
        QCOMPARE(FormatGeneral(value, 6), expected);
    }

    // Axis labels keep the point even though both the program's separator and the C locale are set
    // to a comma.
    void tickLabels() {
        SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(FormatTick(100.5), QStringLiteral("100.5"));
        QCOMPARE(FormatTick(0.25), QStringLiteral("0.25"));
        QCOMPARE(FormatTick(1.5), QStringLiteral("1.5"));
    }

    void csv() {
        SetDecimalSeparator(QLatin1Char(','));
        const FakeRecord record(QStringList{"99,8", "100,4", "98,7", "101,2"});
        const QString text = QString::fromUtf8(EncodeCsv(record));
        // A range stands in the row of the later of its two lots: 100,4 - 99,8 = 0,6 in row 2. The
        // leading line break ties the match to the start of a row.
        QVERIFY2(text.contains(QStringLiteral("\n2;100,4;0,6")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n4;101,2;2,5")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Media aritmética;100,025")), qPrintable(text));
        // The ranges 0,6, 1,7 and 2,5 average 1,6, and 1,6 / 1,128 = 1,41844 is the deviation. The
        // lower limit is 100,025 - 3 × 1,41844 = 95,76968, of which the first digits are compared.
        QVERIFY2(text.contains(QStringLiteral("Límite inferior de control;95,769")),
                 qPrintable(text));
    }

    void printedSection() {
        SetDecimalSeparator(QLatin1Char(','));
        const FakeRecord record(QStringList{"99,8", "100,4", "98,7", "101,2"});
        TControlLimits limits;
        MovingRanges ranges;
        // Fills both the limits and the ranges, so it must run before either section is printed.
        CalcControlLimits(record, limits, ranges);

        RecordingPrintDevice ranged;
        PrintMovingRangeValues(ranged, LaserReport::Style(), record, ranges);
        const QString rangeTexts = ranged.Texts(0).join(QLatin1Char('\n'));
        QVERIFY2(rangeTexts.contains(QStringLiteral("Amplitud Móvil  1 =  0,6")),
                 qPrintable(rangeTexts));
        // Printed ranges are numbered by themselves and not by lot: number 3 is the one between
        // lots 3 and 4, 101,2 - 98,7 = 2,5.
        QVERIFY2(rangeTexts.contains(QStringLiteral("Amplitud Móvil  3 =  2,5")),
                 qPrintable(rangeTexts));

        RecordingPrintDevice limited;
        PrintControlLimits(limited, LaserReport::Style(), record, limits);
        const QString limitTexts = limited.Texts(0).join(QLatin1Char('\n'));
        QVERIFY2(limitTexts.contains(QStringLiteral("100,025")), qPrintable(limitTexts));
        QVERIFY2(limitTexts.contains(QStringLiteral("95,769")), qPrintable(limitTexts));
        QVERIFY2(limitTexts.contains(QStringLiteral("1,41844")), qPrintable(limitTexts));
    }
};

QTEST_GUILESS_MAIN(TestSpanishSession)
#include "tst_spanishsession.moc"
