/*
 * Checks JoinRuns, which writes a list of ascending numbers as text and shortens three or more
 * consecutive ones to a run. The same function serves two styles, set by the separators passed to
 * it: lots in Spanish words and rules in a compact form.
 */
#include "capture/NumberRuns.h"

#include <QTest>

#include <vector>

// Lets a vector of numbers be a test column.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// In order: the text inside a run, between items, and before the last item.
const RunSeparators kLots{QStringLiteral(" a "), QStringLiteral(", "), QStringLiteral(" y ")};
// Rules have no special last separator, so the comma is given twice.
const RunSeparators kRules{QStringLiteral("-"), QStringLiteral(", "), QStringLiteral(", ")};

} // namespace

class TestNumberRuns : public QObject {
    Q_OBJECT

private slots:
    void lots_data() {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::vector<int>{} << "";
        QTest::newRow("one") << std::vector<int>{7} << "7";
        QTest::newRow("two apart") << std::vector<int>{3, 9} << "3 y 9";
        // A pair is written as two numbers, since a run starts at three.
        QTest::newRow("two in a row stay single") << std::vector<int>{8, 9} << "8 y 9";
        QTest::newRow("three in a row are a run") << std::vector<int>{3, 4, 5} << "3 a 5";
        QTest::newRow("run, then singles") << std::vector<int>{3, 4, 5, 7, 9} << "3 a 5, 7 y 9";
        // The items are 1, 3 and the run 10 to 13, so the word for "and" comes before the run, not
        // inside it.
        QTest::newRow("singles, then a run")
            << std::vector<int>{1, 3, 10, 11, 12, 13} << "1, 3 y 10 a 13";
        QTest::newRow("two runs") << std::vector<int>{2, 3, 4, 6, 7, 8} << "2 a 4 y 6 a 8";
        // 5 and 6 count as two items, which makes four in all: the last separator stands only
        // before 8 a 10.
        QTest::newRow("pair between runs")
            << std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10} << "1 a 3, 5, 6 y 8 a 10";
        QTest::newRow("up to the last lot") << std::vector<int>{98, 99, 100} << "98 a 100";
    }
    void lots() {
        QFETCH(std::vector<int>, numbers);
        QFETCH(QString, text);
        QCOMPARE(JoinRuns(numbers, kLots), text);
    }

    void rules_data() {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<QString>("text");
        QTest::newRow("classic") << std::vector<int>{1, 2, 3, 4} << "1-4";
        QTest::newRow("two") << std::vector<int>{1, 2} << "1, 2";
        QTest::newRow("mixed") << std::vector<int>{1, 3, 5, 6, 7, 8} << "1, 3, 5-8";
        QTest::newRow("run in the middle") << std::vector<int>{1, 3, 4, 5, 8} << "1, 3-5, 8";
    }
    void rules() {
        QFETCH(std::vector<int>, numbers);
        QFETCH(QString, text);
        QCOMPARE(JoinRuns(numbers, kRules), text);
    }
};

QTEST_GUILESS_MAIN(TestNumberRuns)
#include "tst_numberruns.moc"
