#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "print/LaserReport.h"
#include "stats/LotSelection.h"
#include "stats/RuleList.h"
#include "stats/SignalLines.h"
#include "stats/SpecLimitsInput.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Texts the program puts together from several parts, or keeps in tables, read in English: each
// whole, in the catalogue's words, whichever language was in force before.
class TestEnglishLines final : public QObject {
    Q_OBJECT
    QTranslator english_;

private slots:
    void initTestCase() {
        // The laser layout read once in Spanish, as a run does before its language is known.
        QCOMPARE(
            LaserReport::Style().pageTitle,
            QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control"));
        QVERIFY(english_.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english_);
        SetDecimalSeparator(QLatin1Char('.'));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&english_); }

    // The texts are made here, after the catalogue is in force.
    void wholeTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        const Signal one{3, SignalRule::BeyondLimits};
        const Signal other{3, SignalRule::EightOnOneSide};
        const Signal later{9, SignalRule::BeyondLimits};
        QTest::newRow("no signal") << SignalCountText({}) << "No signals";
        QTest::newRow("one signal") << SignalCountText({one}) << "1 signal in 1 lot";
        QTest::newRow("two signals, one lot")
            << SignalCountText({one, other}) << "2 signals in 1 lot";
        QTest::newRow("three signals, two lots")
            << SignalCountText({one, other, later}) << "3 signals in 2 lots";
        QTest::newRow("one range") << RangeSignalCountText(1) << "1 signal";
        QTest::newRow("no rule") << RulesSummary({}) << "no rules";
        QTest::newRow("one rule") << RulesSummary({SignalRule::SixTrending}) << "rule 5";
        QTest::newRow("rules") << RulesSummary({SignalRule::BeyondLimits,
                                                SignalRule::TwoOfThreeBeyondTwoSigma,
                                                SignalRule::FourOfFiveBeyondOneSigma,
                                                SignalRule::SixTrending})
                               << "rules 1-3, 5";
        QTest::newRow("field of the table")
            << ReadSpecInput(QStringLiteral("98x"), QString()).fault
            << QString::fromUtf8("The lower limit «98x» is not a number.");
        QTest::newRow("field, too large")
            << ReadSpecInput(QString(), QString(), QStringLiteral("1E16")).fault
            << QString::fromUtf8(
                   "The target «1E16» is too large: the limits and the target go from -1E15 to "
                   "1E15.");
        QTest::newRow("laser layout after Spanish")
            << LaserReport::Style().pageTitle
            << "Historical Evaluation of Analytical Methods by Control Charts";
        QTest::newRow("laser figure label")
            << LaserReport::Style().limitLines[2].text << "Arithmetic Mean = ";
    }
    void wholeTexts() {
        QFETCH(QString, text);
        QFETCH(QString, english);
        QCOMPARE(text, english);
    }

    // A message kept for later is read when it is given, in the language then in force.
    void messageOfNoRange() {
        const LotSelection selection{1, 4, {2, 4}};
        try {
            CheckSelection(selection, 4);
            QFAIL("no range joins two used lots, yet the selection passed");
        } catch (const EvalError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("No moving range joins two lots in use: the limits cannot be "
                                    "calculated."));
        }
    }
};

QTEST_GUILESS_MAIN(TestEnglishLines)
#include "tst_englishlines.moc"
