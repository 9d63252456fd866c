/*
 * Checks where the laser and DeskJet reports put their texts, rules and page breaks by printing
 * made-up records onto a recording device and reading back what it kept. Record and Lots build the
 * input; Centred, Right, LaserHeader and LaserFooter rebuild the expected strings, written "x,y
 * text" in dots, and YOf takes the height back out of one. Where edges or overlaps matter, a test
 * looks at the boxes of the recorded texts or hands the page to LayoutFaults. In the data tables
 * section 0 is the lot listing, 1 the moving ranges and 2 the control limits. Each test prints on
 * devices of its own, so none depends on another having run.
 */
#include "platform/Errors.h"
#include "print/DeskJetReport.h"
#include "print/LaserReport.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/ResultLines.h"
#include "stats/Stages.h"
#include "support/FakeRecord.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// One-letter name, analyst and date keep the expected strings short; tests that need identities,
// stages or exclusions set them on the returned record's notes afterwards.
FakeRecord Record(const QStringList& lots) {
    FakeRecord record(lots);
    record.name = QStringLiteral("M");
    record.analystName = QStringLiteral("A");
    record.dateText = QStringLiteral("D");
    return record;
}

// Builds values that differ as text, because the part after the point is the lot's own number: lot
// 1 gives 95 + 1 = "96.01", lot 7 gives 95 + 0 = "95.07", lot 100 gives "97.100". CheckPages
// relies on this to tell a repeated lot from a missing one.
QStringList Lots(int count) {
    QStringList lots;
    for (int i = 1; i <= count; ++i)
        lots.append(QStringLiteral("%1.%2").arg(95 + i % 7).arg(i, 2, 10, QLatin1Char('0')));
    return lots;
}

// The recording canvas makes a text half as wide per character as its font is high: 100 dots for
// the 12-point header, 83 for the 10-point body, 91 for the 11-point body.
QString Centred(const QString& text, int height, int y) {
    // Half the space left over goes before the text: "DEMO" at height 100 is 4 * 100 / 2 = 200
    // dots wide, so x is (5100 - 200) / 2 = 2450. The divisions drop fractions, so their order
    // matters to the last dot. The text is filled in last, so a percent sign followed by a digit
    // inside it is not taken for a placeholder.
    return QStringLiteral("%1,%2 %3")
        .arg((5100 - int(text.size()) * height / 2) / 2)
        .arg(y)
        .arg(text);
}
// The text ends at the given edge: the 15 characters of the program label at height 83 are 15 * 83
// / 2 = 622 dots wide and start at 5100 - 622 = 4478. A caller passes another end when the text
// must stop short of the paper's edge.
QString Right(const QString& text, int height, int y, int end = 5100) {
    return QStringLiteral("%1,%2 %3").arg(end - int(text.size()) * height / 2).arg(y).arg(text);
}

// Spelled as the laser report prints it; the DeskJet test compares with its upper-case form, so a
// change here alters what both reports are expected to print.
const QString kTitle =
    QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control");
const QString kLabel = QStringLiteral("KOLDEX v. w 3.1");
// With "Realizó:" before it the rule is 30 characters, 30 * 83 / 2 = 1245 dots, and ends at 1785,
// well before the second signature column at 2700.
const QString kSignatureLine(22, QLatin1Char('_'));

// The order is the order of drawing, not only of position, since laserGeneralInfo compares the
// page's complete list of texts. The tests that skip the first three texts of a page skip exactly
// these.
QStringList LaserHeader() {
    return {Centred("DEMO", 100, 500), Centred("Control de Calidad", 100, 600),
            Centred(kTitle, 100, 700)};
}
QStringList LaserFooter() {
    return {"540,5600 Realizó:" + kSignatureLine, "2700,5600 Revisó:" + kSignatureLine,
            Right(kLabel, 83, 5800)};
}

// Takes the part before the first blank and then what follows its comma, so commas and blanks
// inside the printed text do no harm: "540,2300 " gives 2300 even with nothing after the blank.
int YOf(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0).section(',', 1).toInt();
}

// Every value exactly once across the job; on every page the header and the label, and no text
// below the page or on the line of another block.
void CheckPages(const RecordingPrintDevice& device, const QStringList& values,
                const QString& first) {
    // Collects each value as often as it is found on any page. A failing check in this helper
    // returns from the helper only: the test counts as failed, but its caller goes on with the
    // next statement.
    QStringList all;
    for (qsizetype page = 0; page < device.pages.size(); ++page) {
        const QStringList texts = device.Texts(page);
        QVERIFY(texts.filter("Control de Calidad").size() == 1);
        QVERIFY(texts.filter(kLabel).size() == 1);
        QHash<int, int> lines;
        for (const QString& text : texts) {
            // A text's height is its top, so the line height of 100 dots is added before comparing
            // with the bottom of the page.
            QVERIFY2(YOf(text) + 100 <= device.pageHeight, qPrintable(text));
            lines[YOf(text)] += 1;
        }
        // The pattern wants a blank or an equals sign before the value and the end of the text
        // after it, so "97.10" is not found inside "97.100". Escaping keeps the decimal point from
        // matching any other character.
        for (const QString& value : values) {
            for (const QString& text : texts.filter(QRegularExpression(
                     QStringLiteral("[ =]") + QRegularExpression::escape(value) + "$"))) {
                all.append(value);
                // A list line shares its line with nothing else but its own row.
                QVERIFY2(lines[YOf(text)] <= 2, qPrintable(text));
            }
        }
    }
    // The two comparisons work together: equal counts alone would miss one value lost while
    // another is printed twice, which leaves the set one element short.
    QCOMPARE(all.size(), values.size());
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), values.size());
    QVERIFY(!first.isEmpty());
}

} // namespace

// The private slots are the tests Qt runs. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row and reads the columns with QFETCH by
// the same names and types.
class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    void laserGeneralInfo() {
        RecordingPrintDevice device;
        LaserReport::PrintGeneralInfo(device, Record({"98", "99.50"}));
        QCOMPARE(device.pages.size(), 1);
        QCOMPARE(device.jobsBegun, 1);
        QCOMPARE(device.jobsEnded, 1);
        // The body is spelled out in full so that a moved line, an extra text or a changed drawing
        // order shows. The listing's first column has an empty heading, recorded as "540,2300 ",
        // and the values stand in a second column 600 dots to the right.
        const QStringList expected = LaserHeader() +
                                     QStringList{Centred("Información General", 83, 1400),
                                                 "540,1600 Nombre del método: M",
                                                 "540,1700 Nombre del Analista: A",
                                                 "540,1800 Fecha: D",
                                                 "540,1900 Número de Lotes:",
                                                 "540,2000 2",
                                                 "540,2300 ",
                                                 "1140,2300 Lotes",
                                                 "540,2400 Lote 1",
                                                 "1140,2400 98",
                                                 "540,2500 Lote 2",
                                                 "1140,2500 99.50"} +
                                     LaserFooter();
        QCOMPARE(device.Texts(0), expected);
        // One rule under the header and one under the label, each across the whole width. Only two
        // fonts are set, one for the header and one for everything after it, so a needless font
        // change would fail here as well.
        QCOMPARE(device.pages[0].Calls("line"),
                 (QStringList{"line 0,820-5100,820 solid", "line 0,5900-5100,5900 solid"}));
        QCOMPARE(device.pages[0].Calls("font"),
                 (QStringList{"font ARIAL 12pt", "font ARIAL 10pt"}));
    }

    void laserMovingRanges() {
        RecordingPrintDevice device;
        MovingRanges ranges;
        ranges[1] = 1.5;
        LaserReport::PrintMovingRangeValues(device, Record({"98", "99.5"}), ranges);
        QCOMPARE(device.Texts(0).mid(3, 6),
                 (QStringList{
                     "540,1400 Valores de la Amplitud Móvil del Porcentaje Recuperado de los Lotes",
                     "540,1600 Amplitud Móvil  1 =  1.5", "540,4500 Nombre del método: M",
                     "540,4600 Nombre del Analista: A", "540,4700 Fecha: D",
                     "540,4800 Número de Lotes: 2"}));
    }

    // With lot identities each range names its two lots, on the same line.
    void laserMovingRangesNameTheLots() {
        RecordingPrintDevice device;
        MovingRanges ranges;
        ranges[1] = 1.5;
        FakeRecord record = Record({"98", "99.5"});
        // Notes are kept by lot number, counted from 1. Lot 2 is left without an identity on
        // purpose: it must appear as a bare number, with no empty brackets after it.
        record.notes.ids[1] = QStringLiteral("L-1");
        LaserReport::PrintMovingRangeValues(device, record, ranges);
        // Index 4 comes after the three header texts and the section's heading.
        QCOMPARE(device.Texts(0).at(4),
                 QStringLiteral("540,1600 Amplitud Móvil  1 =  1.5   entre los lotes 1 (L-1) y 2"));
    }

    // The limits passed in are not those of the lots 98, 100 and 99, which differ among themselves
    // and so cannot have a coefficient of variation of 0. Finding -0.5 and 0 on the page shows
    // that the report prints the figures it is given, negative and zero ones included, without
    // working them out again.
    void laserControlLimits() {
        RecordingPrintDevice device;
        TControlLimits limits{99, 102.99, -0.5, 1.5, 4.9005, 1.32979, 0};
        LaserReport::PrintControlLimits(device, Record({"98", "100", "99"}), limits);
        const QStringList texts = device.Texts(0);
        QCOMPARE(texts[3], "540,1400 " + kTitle);
        QVERIFY(texts.contains("540,1700 Media Aritmética = 99"));
        QVERIFY(texts.contains("540,1900 Límite Inferior de Control = -0.5"));
        QVERIFY(texts.contains(
            "540,2000 Límite de Control para la Amplitud del Porcentaje de Recobro de lo Lotes"));
        QVERIFY(texts.contains("540,2200 Límite Superior de Control = 4.9005"));
        QVERIFY(texts.contains("540,2500 Coeficiente de Variación = 0"));
        QVERIFY(texts.contains("540,4800 Número de Lotes: 3"));
        QCOMPARE(device.pages.size(), 1);
    }

    // A signature that covers the printed content fills its line from the line's own place, whole
    // (name, date and time with its zone, meaning), in lines that stay in its column on every
    // page, above the program label; a line without one stays a rule to sign by hand.
    void signatureLinesCarryTheSignature_data() {
        // An empty performed or reviewed text stands for a line still to be signed by hand. The
        // rows mix sections, page counts and two paper sizes, because the signature block has to
        // keep clear of whatever the section prints above it.
        QTest::addColumn<QString>("performed");
        QTest::addColumn<QString>("reviewed");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("lots");
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<bool>("whole"); // false: more than the room holds, ended by "..."
        const QString performed = QStringLiteral("Juan Pérez · 2026-12-15 03:15 +00:00 · Realizó");
        const QString reviewed = QStringLiteral("Ana Gómez · 2026-12-14 12:30 +01:00 · Revisó");
        const QString longName =
            QStringLiteral("María de los Ángeles Fernández-Villaverde y Sotomayor · "
                           "2026-12-15 03:15 +00:00 · Realizó");
        const QSize letter(5100, 6600);
        const QSize a4(4961, 7016);
        QTest::newRow("reviewed only, limits") << QString() << reviewed << 2 << 3 << letter << true;
        QTest::newRow("performed only, ranges, A4")
            << performed << QString() << 1 << 3 << a4 << true;
        QTest::newRow("both, listing of two pages")
            << performed << reviewed << 0 << 40 << letter << true;
        QTest::newRow("a long name, ranges of two pages")
            << longName << reviewed << 1 << 35 << letter << true;
        QTest::newRow("a long name reviewing, listing, A4")
            << performed << QString(longName).replace(QStringLiteral("Realizó"), "Revisó") << 0 << 9
            << a4 << true;
        // The 800 letters have no blank to break at, so the line must be split inside the word and
        // in the end cut short. The reviewer's signature in the same row still has to come out
        // whole.
        QTest::newRow("a name longer than any register holds")
            << QString(800, QLatin1Char('N')) + QStringLiteral(" · 2026-12-15 03:15 +00:00 · "
                                                               "Realizó")
            << reviewed << 2 << 3 << letter << false;
    }
    void signatureLinesCarryTheSignature() {
        QFETCH(QString, performed);
        QFETCH(QString, reviewed);
        QFETCH(int, section);
        QFETCH(int, lots);
        QFETCH(QSize, paper);
        QFETCH(bool, whole);
        RecordingPrintDevice device;
        device.pageWidth = paper.width();
        device.pageHeight = paper.height();
        JobLabels labels{QStringLiteral("M"), QStringLiteral("A"), QString()};
        labels.performed = performed;
        labels.reviewed = reviewed;
        // The labels belong to the device and must be set before printing starts, since the
        // signature lines are drawn while the pages are made.
        device.SetLabels(labels);
        const FakeRecord record = Record(Lots(lots));
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        if (section == 0)
            LaserReport::PrintGeneralInfo(device, record);
        else if (section == 1)
            LaserReport::PrintMovingRangeValues(device, record, ranges);
        else
            LaserReport::PrintControlLimits(device, record, TControlLimits{});
        // True for the rows above, with 3, 9, 35 and 40 lots. It is no general rule: an unsigned
        // listing still fits 32 lots on one page, so a new row between these counts needs its page
        // count thought through.
        QCOMPARE(device.pages.size(), lots > 30 ? 2 : 1);
        const int width = device.pageWidth;
        for (const RecordingCanvas& page : device.pages) {
            const auto label = std::find_if(page.texts.begin(), page.texts.end(),
                                            [](const auto& text) { return text.text == kLabel; });
            QVERIFY(label != page.texts.end());
            // The column limits of each signature: the first runs from 540 up to where the second
            // begins at 2700, the second from there to the paper's edge, which differs between
            // letter and A4.
            const struct {
                QString label;
                QString text;
                int left;
                int end;
            } lines[] = {{QStringLiteral("Realizó:"), performed, 540, 2700},
                         {QStringLiteral("Revisó:"), reviewed, 2700, width}};
            // Set by the first column and compared in the second, so both signatures must start at
            // the same height even when one needs more lines than the other.
            std::optional<int> top;
            qsizetype most = 0;
            for (const auto& expected : lines) {
                // The line and the lines under it in its column, down to the label.
                const auto first =
                    std::find_if(page.texts.begin(), page.texts.end(), [&](const auto& text) {
                        return text.text.startsWith(expected.label);
                    });
                QVERIFY(first != page.texts.end());
                QCOMPARE(first->box.left, expected.left);
                if (top)
                    QCOMPARE(first->box.top, *top);
                top = first->box.top;
                QStringList column;
                // Gathers the column by left edge and height. The nth text found must stand n
                // lines of 100 dots below the first, so a gap, an overlap or lines drawn out of
                // order fail. With 24 dots kept free at the right, the first column may reach 2676
                // at most.
                for (const auto& text : page.texts) {
                    if (text.box.left == expected.left && text.box.top >= first->box.top &&
                        text.box.top < label->box.top) {
                        QCOMPARE(text.box.top, first->box.top + 100 * int(column.size()));
                        QVERIFY2(text.box.right <= expected.end - 24, qPrintable(text.text));
                        column.append(text.text);
                    }
                }
                most = std::max(most, column.size());
                if (expected.text.isEmpty()) {
                    QCOMPARE(column, QStringList{expected.label + kSignatureLine});
                    continue;
                }
                // The rule of underscores gives way to a blank and the signature. Lines were
                // broken at blanks, so joining them with one blank gives the original text back.
                const QString full = expected.label + QLatin1Char(' ') + expected.text;
                const QString printed = column.join(QLatin1Char(' '));
                if (whole || expected.left != 540) {
                    QCOMPARE(printed, full);
                    continue;
                }
                // Broken inside its one long word: compared without the blanks between lines.
                QVERIFY2(printed.endsWith(QStringLiteral("...")), qPrintable(printed));
                // Removing the blanks from both sides makes the place of the breaks irrelevant:
                // what is left before the dots must be the beginning of the full signature. The
                // minimum of 400 characters keeps a cut after the first line or so from passing.
                const QString shown = printed.chopped(3).remove(QLatin1Char(' '));
                QVERIFY(QString(full).remove(QLatin1Char(' ')).startsWith(shown));
                QVERIFY(shown.size() > 400);
            }
            // Signatures that fit their line and the free one under it stay on line 56.
            QCOMPARE(*top == 5600, most <= 2);
            const QStringList faults = LayoutFaults(page, {0, 0, width, device.pageHeight});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // Unlike on the laser page, the footer follows the text: the last lot is at 2100, the label
    // three lines lower at 2400 and the closing rule at 2500. The final argument 1 is the margin
    // choice, which puts the left edge at 36.
    void deskJetGeneralInfo() {
        RecordingPrintDevice device;
        DeskJetReport::PrintGeneralInfo(device, Record({"98", "100"}), 1);
        const QStringList texts = device.Texts(0);
        QCOMPARE(texts.mid(0, 3), (QStringList{Centred("Quendalia", 100, 500),
                                               Centred("Control de Calidad", 100, 600),
                                               Centred(kTitle.toUpper(), 100, 700)}));
        QCOMPARE(texts.mid(3),
                 (QStringList{Centred("INFORMACIÓN GENERAL", 91, 1000),
                              "36,1200 Nombre del método: M", "36,1300 Nombre del Analista: A",
                              "36,1400 Fecha: D", "36,1500 Número de Lotes:", "36,1600 2",
                              "36,1900 ", "396,1900 Lotes", "36,2000 Lote 1", "396,2000 98",
                              "36,2100 Lote 2", "396,2100 100", Right(kLabel, 91, 2400)}));
        QCOMPARE(device.pages[0].Calls("line").last(),
                 QStringLiteral("line 0,2500-5100,2500 solid"));
    }

    // The margin argument is a choice from 0 to 2, not a length. The left edge comes out at 12, 36
    // or 60 dots, while the label stays aligned to the right edge whatever the margin.
    void deskJetMovingRangesAndMargins_data() {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("x");
        QTest::newRow("1 cm") << 0 << 12;
        QTest::newRow("1.5 cm") << 1 << 36;
        QTest::newRow("2.0 cm") << 2 << 60;
    }
    void deskJetMovingRangesAndMargins() {
        QFETCH(int, margin);
        QFETCH(int, x);
        RecordingPrintDevice device;
        MovingRanges ranges;
        // Two equal lots have a range of zero, which must be printed as "0" and not left out.
        ranges[1] = 0;
        DeskJetReport::PrintMovingRangeValues(device, Record({"98", "98"}), ranges, margin);
        const QString at = QString::number(x);
        QCOMPARE(device.Texts(0).mid(4),
                 (QStringList{at + ",1200 Amplitud Móvil 1= 0", at + ",1500 Nombre del método: M",
                              at + ",1700 Nombre del Analista: A", at + ",1900 Fecha: D",
                              Right(kLabel, 91, 2200)}));
        QCOMPARE(device.pages[0].Calls("line").last(),
                 QStringLiteral("line 0,2300-5100,2300 solid"));
        RecordingPrintDevice listing;
        DeskJetReport::PrintGeneralInfo(listing, Record({"98", "98"}), margin);
        // The value column moves along with the margin, 30 units of 12 dots past it: margin 1
        // gives (3 + 30) * 12 = 396, the column deskJetGeneralInfo expects.
        QVERIFY(listing.Texts(0).contains(
            QStringLiteral("%1,2000 98").arg((DeskJetReport::MarginFactor(margin) + 30) * 12)));
    }

    // These limits do belong to the three lots. The section closes with the date at 3100 and the
    // label three lines below it; the number of lots, which the laser version prints here, must be
    // absent.
    void deskJetControlLimits() {
        RecordingPrintDevice device;
        DeskJetReport::PrintControlLimits(device, Record({"98", "100", "99"}),
                                          {99, 102.99, 95.01, 1.5, 4.9005, 1.32979, 1.34322}, 1);
        const QStringList texts = device.Texts(0);
        QVERIFY(texts.contains("36,1400 MEDIA ARITMÉTICA = 99"));
        QVERIFY(texts.contains("36,2600 COEFICIENTE DE VARIACIÓN = 1.34322"));
        QVERIFY(texts.contains("36,3100 Fecha: D"));
        QVERIFY(texts.contains(Right(kLabel, 91, 3400)));
        QVERIFY(texts.filter("Número de Lotes").isEmpty());
    }

    // The counts sit on both sides of each page break. In the laser listing lot 1 stands at 2400,
    // so lot 32 stands at 5500, the last line before the signatures at 5600. The ranges start at
    // 1600 and 30 lots give 29 of them, ending at 4400 just above the identification block at
    // 4500; one lot more no longer fits.
    void longListsContinueOnFurtherPages_data() {
        QTest::addColumn<bool>("laser");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("lots");
        QTest::addColumn<int>("pages");
        QTest::newRow("laser listing, 32 lots fit") << true << 0 << 32 << 1;
        QTest::newRow("laser listing, 33 lots") << true << 0 << 33 << 2;
        QTest::newRow("laser listing, 100 lots") << true << 0 << 100 << 4;
        QTest::newRow("laser ranges, 30 lots fit") << true << 1 << 30 << 1;
        QTest::newRow("laser ranges, 31 lots") << true << 1 << 31 << 2;
        QTest::newRow("laser ranges, 100 lots") << true << 1 << 100 << 3;
        QTest::newRow("deskjet listing, 100 lots") << false << 0 << 100 << 3;
        QTest::newRow("deskjet ranges, 100 lots") << false << 1 << 100 << 3;
    }
    void longListsContinueOnFurtherPages() {
        QFETCH(bool, laser);
        QFETCH(int, section);
        QFETCH(int, lots);
        QFETCH(int, pages);
        const FakeRecord record = Record(Lots(lots));
        RecordingPrintDevice device;
        MovingRanges ranges;
        QStringList values;
        if (section == 0) {
            values = record.values;
            laser ? LaserReport::PrintGeneralInfo(device, record)
                  : DeskJetReport::PrintGeneralInfo(device, record, 1);
        } else {
            CalcMovingRanges(record, ranges);
            for (int k = 1; k < lots; ++k)
                values.append(QStringLiteral("%1= %2").arg(k).arg(FormatGeneral(ranges[k], 6)));
            laser ? LaserReport::PrintMovingRangeValues(device, record, ranges)
                  : DeskJetReport::PrintMovingRangeValues(device, record, ranges, 1);
            for (QString& value : values)
                value = value.section(QLatin1Char(' '), 1); // the value after "= "
        }
        QCOMPARE(device.pages.size(), pages);
        QCOMPARE(device.jobsBegun, 1);
        // Only the listing can be checked for each value appearing once. Ranges repeat: the values
        // of Lots mostly rise by 1.01 from one lot to the next, so many range lines end in the
        // same figure.
        if (section == 0)
            CheckPages(device, values, values.first());
        // The identification block follows the list's end: on the last page only. (The line of
        // the page marks, which names the method on every page, is not part of it.)
        const auto withoutMarks = [&device](qsizetype page) {
            QStringList texts = device.Texts(page);
            texts.removeIf([](const QString& text) { return YOf(text) == 900; });
            return texts;
        };
        const QStringList lastPage = withoutMarks(device.pages.size() - 1);
        if (section == 1) {
            QCOMPARE(lastPage.filter("Nombre del método").size(), 1);
            int rangeLines = 0;
            for (qsizetype page = 0; page < device.pages.size(); ++page) {
                const QStringList texts = withoutMarks(page);
                // One or more blanks are allowed because the laser report writes two before the
                // number and the DeskJet report one. The digit keeps out the laser heading, where
                // a word follows "Amplitud Móvil".
                const QRegularExpression rangeLine(QStringLiteral("Amplitud Móvil +\\d"));
                rangeLines += int(texts.filter(rangeLine).size());
                if (page + 1 < device.pages.size())
                    QVERIFY(texts.filter("Nombre del método").isEmpty());
                // The lowest range line of the page; on a page without identification lines the
                // comparison below has nothing to look at.
                int maxRangeY = 0;
                for (const QString& text : texts.filter(rangeLine))
                    maxRangeY = std::max(maxRangeY, YOf(text));
                for (const QString& text : texts.filter("Nombre del"))
                    QVERIFY(YOf(text) > maxRangeY);
            }
            // Lines are counted over all pages, so a range dropped or printed twice at a page
            // break changes the sum; n lots have n - 1 ranges.
            QCOMPARE(rangeLines, lots - 1);
        }
    }

    void everyPageOfALongSectionSaysWhatItIs_data() {
        QTest::addColumn<bool>("laser");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("lots");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("heading"); // the list's heading, on every later page
        QTest::newRow("laser listing")
            << true << 0 << 40 << 2 << QStringList{"540,2200 ", "1140,2200 Lotes"};
        QTest::newRow("laser ranges")
            << true << 1 << 100 << 3
            << QStringList{"540,1400 Valores de la Amplitud Móvil del Porcentaje Recuperado de los "
                           "Lotes"};
        // With 100 lots the value column is at 448 and not at 396. "Lote 100" is 8 * 91 / 2 = 364
        // dots wide and ends at 36 + 364 = 400, past the usual column, so the values move 48 dots
        // beyond that end.
        QTest::newRow("deskjet listing")
            << false << 0 << 100 << 3 << QStringList{"36,1800 ", "448,1800 Lotes"};
        const QString deskJetHeading =
            QStringLiteral("VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES");
        QTest::newRow("deskjet ranges")
            << false << 1 << 100 << 3 << QStringList{Centred(deskJetHeading, 91, 1000)};
    }
    void everyPageOfALongSectionSaysWhatItIs() {
        QFETCH(bool, laser);
        QFETCH(int, section);
        QFETCH(int, lots);
        QFETCH(int, pages);
        QFETCH(QStringList, heading);
        FakeRecord record = Record(Lots(lots));
        record.name = QStringLiteral("Valoración");
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        RecordingPrintDevice device;
        if (section == 0) {
            laser ? LaserReport::PrintGeneralInfo(device, record)
                  : DeskJetReport::PrintGeneralInfo(device, record, 1);
        } else {
            laser ? LaserReport::PrintMovingRangeValues(device, record, ranges)
                  : DeskJetReport::PrintMovingRangeValues(device, record, ranges, 1);
        }
        QCOMPARE(device.pages.size(), pages);
        const int body = laser ? 83 : 91;
        const QString left = laser ? QStringLiteral("540") : QStringLiteral("36");
        for (int page = 0; page < pages; ++page) {
            const QStringList texts = device.Texts(page);
            const QString number = QStringLiteral("Página %1 de %2").arg(page + 1).arg(pages);
            QVERIFY2(texts.contains(left + ",900 Nombre del método: Valoración"),
                     qPrintable(texts.join('\n')));
            // 6 mm (142 dots) from the paper's edge, the device having no side margins.
            QVERIFY2(texts.contains(Right(number, body, 900, 5100 - 142)), qPrintable(number));
            // On its first page the listing has its heading one line lower, under the section's
            // head, so these exact strings must not be found there. The heading of the ranges has
            // the same place on every page, the first included.
            for (const QString& text : heading)
                QVERIFY2(texts.contains(text) == (page > 0 || section == 1), qPrintable(text));
            // Nothing else on the line of the marks.
            QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^\\d+,900 "))).size(), 2);
        }
    }

    // Identities as long as a line: every value stands in one column past the widest title.
    void valuesStandPastTheWidestTitle_data() {
        QTest::addColumn<bool>("laser");
        QTest::newRow("laser") << true;
        QTest::newRow("deskjet") << false;
    }
    void valuesStandPastTheWidestTitle() {
        QFETCH(bool, laser);
        FakeRecord record = Record(Lots(12));
        // One identity of ordinary length and one that runs far past the usual value column. "Lote
        // 5" with its identity has 44 characters, which on the laser page is 44 * 83 / 2 = 1826
        // dots and reaches 2366, so the values can no longer stay at 1140.
        record.notes.ids[1] = QStringLiteral("L2301-0");
        record.notes.ids[5] = QStringLiteral("L2301-0005-FABRICACION-PLANTA-NORTE");
        RecordingPrintDevice device;
        laser ? LaserReport::PrintGeneralInfo(device, record)
              : DeskJetReport::PrintGeneralInfo(device, record, 1);
        QCOMPARE(device.pages.size(), 1);
        const RecordingCanvas& page = device.pages.front();
        int labelsEnd = 0;
        std::optional<int> valueX;
        for (int lot = 1; lot <= 12; ++lot) {
            // The title must end after the number or go on with a blank; without that, the search
            // for "Lote 1" could also accept "Lote 10".
            const auto label =
                std::find_if(page.texts.begin(), page.texts.end(), [&](const auto& t) {
                    return t.text.startsWith(QStringLiteral("Lote %1").arg(lot)) &&
                           (t.text.size() == QStringLiteral("Lote %1").arg(lot).size() ||
                            t.text.at(QStringLiteral("Lote %1").arg(lot).size()) == u' ');
                });
            QVERIFY(label != page.texts.end());
            const auto value =
                std::find_if(page.texts.begin(), page.texts.end(), [&](const auto& t) {
                    // The value is looked for at the same height as its title, which ties it to
                    // its own row. Values are counted from 0, lots from 1.
                    return t.text == record.values[lot - 1] && t.box.top == label->box.top;
                });
            QVERIFY2(value != page.texts.end(), qPrintable(label->text));
            labelsEnd = std::max(labelsEnd, label->box.right);
            if (!valueX)
                valueX = value->box.left;
            QCOMPARE(value->box.left, *valueX);
        }
        // Lot 5 is four lines under the first lot, which starts at 2400 on the laser page and 2000
        // on the DeskJet page. The exact text shows that the long title stays on one line, uncut.
        QVERIFY(device.Texts(0).contains(
            QStringLiteral("%1,%2 Lote 5 (L2301-0005-FABRICACION-PLANTA-NORTE)")
                .arg(laser ? 540 : 36)
                .arg(laser ? 2800 : 2400)));
        QVERIFY2(*valueX > labelsEnd,
                 qPrintable(QStringLiteral("%1 %2").arg(*valueX).arg(labelsEnd)));
    }

    // Which lots the limits come from is said first in every section, each reason whole over as
    // many lines and pages as it takes.
    void everySectionSaysItsLotsFirstAndWhole_data() {
        QTest::addColumn<bool>("laser");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("exclusions");
        for (const bool laser : {true, false}) {
            for (int section = 0; section < 3; ++section) {
                for (const int exclusions : {1, 30}) {
                    QTest::addRow("%s %d %d", laser ? "laser" : "deskjet", section, exclusions)
                        << laser << section << exclusions;
                }
            }
        }
    }
    void everySectionSaysItsLotsFirstAndWhole() {
        QFETCH(bool, laser);
        QFETCH(int, section);
        QFETCH(int, exclusions);
        FakeRecord record = Record(Lots(40));
        const QString reason =
            QStringLiteral("Desviación DES-2026-1187: patrón preparado con una balanza fuera de "
                           "calibración (inv. DES-2026-1187, CAPA-2026-0412); repetido con otra "
                           "columna y otro analista, resultados en el cuaderno 42, página 17");
        // Excludes lots 2 and up; with 30 exclusions these are lots 2 to 31, which leaves 10 of
        // the 40 for the limits and makes the reasons alone run over several pages.
        for (int i = 0; i < exclusions; ++i)
            record.notes.exclusions[2 + i] = reason;
        const QStringList said = SelectionLines(record);
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        RecordingPrintDevice device;
        device.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("traza")});
        if (section == 0)
            laser ? LaserReport::PrintGeneralInfo(device, record)
                  : DeskJetReport::PrintGeneralInfo(device, record, 1);
        else if (section == 1)
            laser ? LaserReport::PrintMovingRangeValues(device, record, ranges)
                  : DeskJetReport::PrintMovingRangeValues(device, record, ranges, 1);
        else
            laser ? LaserReport::PrintControlLimits(device, record, limits)
                  : DeskJetReport::PrintControlLimits(device, record, limits, 1);

        // The body's texts in reading order, page after page, without headers, marks and footers.
        QStringList body;
        for (const RecordingCanvas& page : device.pages) {
            std::vector<RecordingCanvas::Text> texts = page.texts;
            // The canvas keeps texts in the order they were drawn, so they are sorted by height
            // and then from left to right to read as on paper. Being stable, the sort keeps the
            // drawing order of texts at the same spot.
            std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
                return a.box.top != b.box.top ? a.box.top < b.box.top : a.box.left < b.box.left;
            });
            for (const RecordingCanvas::Text& text : texts) {
                // Leaves out everything down to the line of the page marks, the footer texts and
                // later repeats of the heading. The heading is recognised as the first text that
                // got into the list, so it is kept once and dropped on the pages that follow.
                if (text.box.top <= kPageMarksLine * 100 ||
                    text.text.startsWith(QStringLiteral("traza")) ||
                    text.text == QStringLiteral("KOLDEX v. w 3.1") ||
                    text.text.startsWith(QStringLiteral("Realizó")) ||
                    text.text.startsWith(QStringLiteral("Revisó")) ||
                    (!body.isEmpty() && text.text == body.front()))
                    continue;
                body.append(text.text);
            }
            const QStringList faults = LayoutFaults(page, {0, 0, 5100, 6600});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        // A list cut short with a remark about further lines would contain these words; here every
        // reason has to be printed in full.
        QVERIFY(body.filter(QStringLiteral("líneas más")).isEmpty());
        // The heading, then the selection, each line put back together from its wrapped lines.
        const QString joined = body.mid(1).join(QLatin1Char(' '));
        QVERIFY2(joined.startsWith(said.join(QLatin1Char(' '))), qPrintable(joined.left(400)));
        QVERIFY(!said.isEmpty());
        // Every figure of the section is still there after it.
        const QString last = section == 0   ? record.values.back()
                             : section == 1 ? FormatGeneral(ranges[39], 6)
                                            : FormatGeneral(limits.CoefVar, 6);
        QVERIFY2(joined.contains(last), qPrintable(last));
    }

    // A list that fits its page but for what follows it leaves rows for the next page: no page
    // holds an empty list.
    void noPageHoldsAnEmptyList_data() {
        QTest::addColumn<int>("lots");
        // From 31 to 41 lots the ranges alone would fit the first page, but not together with the
        // identification block: 40 ranges starting at 1600 end at 5500, right above the
        // signatures. Filling that page would leave a second one with the block and no rows. 30
        // lots fit together with the block, 42 and 70 need a second page anyway.
        for (const int lots : {30, 31, 36, 41, 42, 70})
            QTest::addRow("%d", lots) << lots;
    }
    void noPageHoldsAnEmptyList() {
        QFETCH(int, lots);
        const FakeRecord record = Record(Lots(lots));
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        RecordingPrintDevice device;
        LaserReport::PrintMovingRangeValues(device, record, ranges);
        int rows = 0;
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            // The two blanks after the words pick out the range lines; the heading has the same
            // words followed by a single blank.
            const int onPage =
                int(device.Texts(page).filter(QStringLiteral(" Amplitud Móvil  ")).size());
            QVERIFY2(onPage > 0, qPrintable(QStringLiteral("page %1").arg(page + 1)));
            rows += onPage;
            QVERIFY(LayoutFaults(device.pages[page], {0, 0, 5100, 6600}).isEmpty());
        }
        QCOMPARE(rows, lots - 1);
    }

    // The name appears in two places with different limits: in the page marks it must end before
    // the page number, in the section's head it may run to the paper's edge.
    void aLongMethodNameStopsBeforeThePageNumber() {
        FakeRecord record = Record(Lots(40));
        record.name = QString(5000, QLatin1Char('M'));
        RecordingPrintDevice device;
        LaserReport::PrintGeneralInfo(device, record);
        QCOMPARE(device.pages.size(), 2);
        for (int page = 0; page < 2; ++page) {
            const QStringList marks =
                device.Texts(page).filter(QRegularExpression(QStringLiteral("^\\d+,900 ")));
            QCOMPARE(marks.size(), 2);
            const QString method = marks[0].section(QLatin1Char(' '), 1);
            QVERIFY(method.startsWith(QStringLiteral("Nombre del método: MMM")));
            QVERIFY(method.endsWith(QStringLiteral("M...")));
            // The width is worked out from the number of characters kept, as in Right. The end
            // must lie less than 200 dots before the number, so a name cut much too early fails
            // just like one that touches it.
            const int end = 540 + int(method.size()) * 83 / 2;
            const int number = marks[1].section(QLatin1Char(','), 0, 0).toInt();
            QVERIFY2(end < number && end > number - 200, qPrintable(marks.join(QLatin1Char('|'))));
        }
        // The head ends a name longer than the page at the page's edge.
        const QStringList head = device.Texts(0).filter(QStringLiteral("540,1600 "));
        // A single text at this height means the name is cut and not wrapped; the 100 dots allowed
        // below are a little over two characters of 41.5 dots.
        QCOMPARE(head.size(), 1);
        QVERIFY(head[0].startsWith(QStringLiteral("540,1600 Nombre del método: MMM")));
        QVERIFY(head[0].endsWith(QStringLiteral("M...")));
        const int end = 540 + int(head[0].section(QLatin1Char(' '), 1).size()) * 83 / 2;
        QVERIFY2(end <= 5100 && end > 5100 - 100, qPrintable(QString::number(end)));
    }

    // When the device does not make copies itself, the report repeats its pages. Collated, the
    // whole document comes twice; otherwise each page is repeated before the next one.
    void copiesTheDeviceLeavesToTheProgram_data() {
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("collated") << true << QStringList{"1", "2", "1", "2"};
        QTest::newRow("page by page") << false << QStringList{"1", "1", "2", "2"};
    }
    void copiesTheDeviceLeavesToTheProgram() {
        QFETCH(bool, collate);
        QFETCH(QStringList, order);
        RecordingPrintDevice device;
        device.copies = 2;
        device.collate = collate;
        LaserReport::PrintGeneralInfo(device, Record(Lots(40)));
        QCOMPARE(device.jobsBegun, 1);
        QCOMPARE(device.jobsEnded, 1);
        QStringList numbers;
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            const QStringList marks = device.Texts(page).filter(QStringLiteral(" Página "));
            QCOMPARE(marks.size(), 1);
            // Splitting "x,900 Página 1 de 2" at the blanks gives the page number as the third
            // part. Copies keep the number of the page they repeat and are not counted as further
            // pages.
            numbers.append(marks.first().section(QLatin1Char(' '), 2, 2));
            // A copy of the first page carries the section's head.
            QCOMPARE(device.Texts(page).contains(Centred("Información General", 83, 1400)),
                     numbers.last() == QLatin1String("1"));
        }
        QCOMPARE(numbers, order);
        // A one-page section in two copies: the same page twice, without page numbers.
        RecordingPrintDevice twice;
        twice.copies = 2;
        LaserReport::PrintGeneralInfo(twice, Record({"98", "99"}));
        QCOMPARE(twice.pages.size(), 2);
        QCOMPARE(twice.Texts(1), twice.Texts(0));
        QVERIFY(twice.Texts(0).filter(QStringLiteral("Página")).isEmpty());
    }

    // Three points of failure, told apart by the exception type and the job counters. The count
    // text "x" must be refused before a job is opened, so nothing is left half printed; the same
    // device can then be used for the next case.
    void failuresBeforeAndAfterTheJobBegins() {
        RecordingPrintDevice device;
        FakeRecord record = Record({"98", "99"});
        record.countText = QStringLiteral("x");
        QVERIFY_THROWS_EXCEPTION(ConversionError, LaserReport::PrintGeneralInfo(device, record));
        QCOMPARE(device.jobsBegun, 0);
        // A job that never began must not be ended either, hence the check that the end counter is
        // still 0.
        device.beginFails = true;
        QVERIFY_THROWS_EXCEPTION(EvalError,
                                 LaserReport::PrintGeneralInfo(device, Record({"98", "99"})));
        QCOMPARE(device.jobsEnded, 0);
        // A job that cannot be completed is reported, not taken for printed.
        RecordingPrintDevice full;
        full.endFails = true;
        QVERIFY_THROWS_EXCEPTION(FileError,
                                 LaserReport::PrintGeneralInfo(full, Record({"98", "99"})));
        QCOMPARE(full.jobsEnded, 0);
    }
    // 40 lots with 26-character identities, a stage at 26 and lot 32 excluded: every range's line
    // is printed whole, going on indented under itself, each on one page, nothing past the page's
    // edge nor over another text.
    void longIdentitiesWrap_data() {
        QTest::addColumn<bool>("laser");
        QTest::newRow("laser") << true;
        QTest::newRow("DeskJet") << false;
    }
    void longIdentitiesWrap() {
        QFETCH(bool, laser);
        FakeRecord record = Record(Lots(40));
        for (int lot = 1; lot <= 40; ++lot)
            record.notes.ids[lot] =
                QStringLiteral("LOTE-2026-ABCDEFGHIJK-%1").arg(lot, 4, 10, QLatin1Char('0'));
        QCOMPARE(record.notes.ids[7].size(), 26);
        record.notes.stages[26] = QStringLiteral("Columna nueva");
        record.notes.exclusions[32] = QStringLiteral("Error de dilución");
        // The style is passed to the shared printing function directly, because the left edge, the
        // indent and the pattern of a range line are needed below to take the output apart.
        const ReportStyle& style = laser ? LaserReport::Style() : DeskJetReport::Style(0);
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        RecordingPrintDevice device;
        PrintMovingRangeValues(device, style, record, ranges);
        const int left = style.left * kColumnUnit;
        const int indent = (style.left + kWrapIndent) * kColumnUnit;
        const std::vector<QString> unused = UnusedRanges(record);
        QStringList printed;
        int continuations = 0;
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            const RecordingCanvas& canvas = device.pages[page];
            const QStringList faults = LayoutFaults(canvas, {0, 0, 5100, 6600});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            // Starts anew on each page. As long as no range has begun there, an indented text
            // would be the rest of a range from the page before; the check also keeps the append
            // below from running on an empty list.
            bool first = true;
            for (const RecordingCanvas::Text& text : canvas.texts) {
                QVERIFY2(!text.text.endsWith(QStringLiteral("...")), qPrintable(text.text));
                if (text.box.left == left &&
                    text.text.startsWith(QStringLiteral("Amplitud Móvil"))) {
                    printed.append(text.text);
                    first = false;
                } else if (text.box.left == indent) {
                    // A range's line goes on on its own page, never at the top of the next.
                    QVERIFY2(!first, qPrintable(text.text));
                    printed.last() += QLatin1Char(' ') + text.text;
                    ++continuations;
                }
            }
        }
        // 40 lots give 39 ranges. Without at least one continuation line the identities would not
        // have forced any wrapping and the test would prove nothing.
        QCOMPARE(printed.size(), 39);
        QVERIFY(continuations > 0);
        for (int k = 1; k <= 39; ++k) {
            // Rebuilds each line as it would read unwrapped. Both sides are simplified because a
            // break can fall on the three blanks before the lots, which come back as one when the
            // parts are joined.
            const QString full = style.rangeLine.arg(k).arg(FormatGeneral(ranges[k], 6)) +
                                 QStringLiteral("   ") + RangeLots(record.notes, k) +
                                 UnusedRangeNote(unused, k);
            QCOMPARE(printed[k - 1].simplified(), full.simplified());
        }
        // Index 24 is range 25, between lots 25 and 26, where the new stage begins; index 30 is
        // range 31, between lots 31 and 32, the excluded lot. The note has to be at the very end
        // of the line, after both identities.
        QVERIFY(printed[24].endsWith(QStringLiteral("no se usa: une las etapas 1 y 2")));
        QVERIFY(printed[30].endsWith(QStringLiteral("no se usa: lote 32 excluido")));
    }
};

// Runs without a GUI application, since the recording canvas works out text widths from the
// character count and needs no real fonts. The moc file has to be included after this because the
// class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
