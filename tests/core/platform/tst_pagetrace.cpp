/*
 * Checks the trace, the small line at the foot of a printed page that names the method file, its
 * SHA-256, the time, the user and the program version, followed by the page number. The first
 * tests build the texts from fixed facts. The layout tests then print into recording devices,
 * which keep the calls and text boxes of each page, and compare those with the page size and
 * margins in dots. Labels have to be on the device before a job starts, and a document's page
 * total before its first page. The last tests read and write the two settings behind the feature,
 * and init() gives every run a clean store.
 */
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/RecordSettings.h"
#include "print/LaserReport.h"
#include "stats/Ucalculo.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"
#include "support/TestSettings.h"

#include <QSettings>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

namespace {

// Makes a repeatable record long enough to fill several pages. Lot i has the value 95 + i % 7
// before the point and i % 10 after it, so lot 1 is 96.1, lot 7 is 95.7 and lot 100 is 97.0. The
// three fixed texts keep the headers the same from one run to the next.
FakeRecord Record(int lots) {
    QStringList values;
    for (int i = 1; i <= lots; ++i)
        values.append(QStringLiteral("%1.%2").arg(95 + i % 7).arg(i % 10));
    FakeRecord record(values);
    record.name = QStringLiteral("M");
    record.analystName = QStringLiteral("A");
    record.dateText = QStringLiteral("D");
    return record;
}

// Takes the vertical position out of a recorded text of the form "x,y words": "142,6650 T" gives
// 6650. The text is cut at the first space before the comma is looked for, so commas in the words
// do no harm. A text of another form gives 0, as toInt() does on failure.
int YOf(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1).toInt();
}

} // namespace

class TestPageTrace : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so a setting
    // written by one test never reaches the next.
    void init() { UseFreshSettings(); }

    void traceTime_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Madrid in winter") << 3600 << "2026-12-14 15:20 +01:00";
        QTest::newRow("UTC") << 0 << "2026-12-14 15:20 +00:00";
        QTest::newRow("Mexico City") << -6 * 3600 << "2026-12-14 15:20 -06:00";
        QTest::newRow("half hour") << 5 * 3600 + 1800 << "2026-12-14 15:20 +05:30";
        // A negative offset with half an hour: -12600 seconds must give -03:30. The sign belongs
        // to the whole offset, so hours and minutes have to be split from its absolute value or
        // the minutes would come out negative.
        QTest::newRow("Newfoundland") << -(3 * 3600 + 1800) << "2026-12-14 15:20 -03:30";
    }
    void traceTime() {
        QFETCH(int, offset);
        QFETCH(QString, expected);
        // The 59 seconds show that the time is cut to the minute and not rounded: 15:20:59 stays
        // 15:20. The zone is a fixed offset, so the result does not depend on the zone of the
        // machine.
        const QDateTime time(QDate(2026, 12, 14), QTime(15, 20, 59), QTimeZone(offset));
        QCOMPARE(TraceTime(time), expected);
    }

    void sha256OfKnownTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("digest");
        // The published test vectors of the algorithm.
        QTest::newRow("empty")
            << QByteArray() << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("abc") << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    }
    void sha256OfKnownTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, digest);
        QCOMPARE(Sha256Hex(bytes), digest);
    }

    void traceText() {
        const TraceFacts facts{QStringLiteral("metodo.w10"), QByteArray("abc"),
                               QDateTime(QDate(2026, 12, 14), QTime(15, 20), QTimeZone(3600)),
                               QStringLiteral("jperez"), QStringLiteral("3.1.0+12.g1a2b3c4")};
        const QString trace = TraceText(facts);
        QCOMPARE(trace,
                 QStringLiteral("metodo.w10 · SHA-256 "
                                "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
                                " · impreso 2026-12-14 15:20 +01:00 por jperez · evalhist "
                                "3.1.0+12.g1a2b3c4"));
        // The page number is added after the finished trace, which stays the same on every page of
        // a document.
        QCOMPARE(TracePageLine(trace, 3, 10), trace + QStringLiteral(" · página 3 de 10"));
    }

    void fileNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved") << "/datos/lab/metodo.w10" << false << "metodo.w10";
        QTest::newRow("changed since")
            << "/datos/lab/metodo.w10" << true << "metodo.w10 (modificado)";
        QTest::newRow("never saved") << "" << false << "(sin guardar)";
        // An empty path wins over the modified flag: without a file there is no name to mark as
        // changed.
        QTest::newRow("never saved, typed in") << "" << true << "(sin guardar)";
    }
    void fileNames() {
        QFETCH(QString, path);
        QFETCH(bool, modified);
        QFETCH(QString, expected);
        QCOMPARE(TraceFileName(path, modified), expected);
    }

    // A section of several pages: each page ends with the trace in the bottom margin, under the
    // printable area, and everything above it is drawn exactly as without the trace.
    void everyPageOfASectionCarriesItsLine() {
        const FakeRecord record = Record(100);
        RecordingPrintDevice plain;
        LaserReport::PrintGeneralInfo(plain, record);
        // With a single page the comparison below would say nothing about page breaks or about the
        // numbering.
        QVERIFY(plain.pages.size() > 1);

        RecordingPrintDevice traced;
        // With 300 dots below the printable area the trace takes no height from the layout, so
        // both devices break the pages at the same places. A smaller margin would shorten the
        // layout, and the calls could no longer be compared page by page.
        traced.bottomMargin = 300;
        traced.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("T")});
        LaserReport::PrintGeneralInfo(traced, record);
        const qsizetype pages = plain.pages.size();
        QCOMPARE(traced.pages.size(), pages);
        for (qsizetype page = 0; page < pages; ++page) {
            const QStringList before = plain.pages[page].calls;
            const QStringList after = traced.pages[page].calls;
            // The calls without the trace must be an exact prefix of the calls with it, which also
            // requires that the trace is drawn last on each page.
            QCOMPARE(after.mid(0, before.size()), before);
            // Skips as many text calls as the plain page has; what remains is what the trace
            // added, and it must be one call.
            const QStringList added =
                traced.pages[page]
                    .Calls(QStringLiteral("text "))
                    .mid(plain.pages[page].Calls(QStringLiteral("text ")).size());
            QCOMPARE(added.size(), 1);
            const QString line = QStringLiteral("T · página %1 de %2").arg(page + 1).arg(pages);
            QVERIFY2(added[0].endsWith(QStringLiteral(" ") + line), qPrintable(added[0]));
            // 6 mm (142 dots) from the paper's left edge, the device having no side margins.
            QCOMPARE(added[0].section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 0, 0),
                     QStringLiteral("142"));
            // Below every text of the layout, and whole within the margin.
            const int y = YOf(added[0].mid(5));
            QVERIFY(y >= traced.pageHeight);
            for (const QString& text : plain.Texts(page))
                QVERIFY(YOf(text) < y);
            const int height = traced.pages[page].fontHeight;
            QVERIFY(height < 100); // a small font: smaller than the 12-point header
            QVERIFY(y + height <= traced.pageHeight + traced.bottomMargin);
        }
    }

    // A line too long for the page at 7 points takes a smaller font, down to 4.
    void theLineFitsTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("font");
        // At 7 points the line is 120 × 29 = 3480 dots wide, which fits in 5100.
        QTest::newRow("wide") << 5100 << "font ARIAL 7pt";
        // Scaled in proportion, 6 points need about 2983 dots and 5 points about 2486, so 5 is the
        // largest size that fits in 2500.
        QTest::newRow("narrow") << 2500 << "font ARIAL 5pt";
        // Even 4 points need about 1989 dots. The size stops there and the line is still drawn,
        // wider than the page, rather than left out.
        QTest::newRow("too narrow") << 500 << "font ARIAL 4pt";
    }
    void theLineFitsTheWidth() {
        QFETCH(int, width);
        QFETCH(QString, font);
        RecordingCanvas canvas;
        // 120 characters: 58 dots high at 7 points, 29 wide each on the recording canvas.
        DrawPageTrace(canvas, width, 6600, {142, 142, 0}, QString(120, QLatin1Char('x')));
        // The last font set is the one the text is drawn in, so sizes set before it do not count.
        QCOMPARE(canvas.Calls(QStringLiteral("font ")).last(), font);
        QCOMPARE(canvas.Calls(QStringLiteral("text ")).size(), 1);
    }

    // Whatever the bottom margin, the line's foot stands 6 mm (142 dots) or more above the paper's
    // edge, below the room the layouts leave for it, and a job's layout ends above it.
    void theLineStandsClearOfThePapersEdge_data() {
        QTest::addColumn<int>("margin");
        QTest::newRow("no margin") << 0;
        QTest::newRow("0.7 mm") << 17;
        QTest::newRow("2.7 mm") << 64;
        QTest::newRow("8 mm") << 189;
        QTest::newRow("12.7 mm") << 300;
    }
    void theLineStandsClearOfThePapersEdge() {
        QFETCH(int, margin);
        RecordingPrintDevice device;
        device.bottomMargin = margin;
        // Taken before the labels are set, because the device gives up height for the trace only
        // once it has one.
        QCOMPARE(LayoutHeight(device), 6600); // no trace: the whole page
        device.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("T")});
        const int layoutHeight = LayoutHeight(device);
        QCOMPARE(layoutHeight, 6600 - TraceRoom(margin));
        // From 300 dots of margin on, the line fits wholly below the printable area and the layout
        // keeps its 6600 dots. Every smaller margin in the table, 189 included, has to cost the
        // layout some height.
        QVERIFY(margin >= 300 ? layoutHeight == 6600 : layoutHeight < 6600);
        // The page draws nothing of its own, so the single text recorded is the trace.
        PrintJob(device, 1, [](Canvas&, int) {});
        const RecordingCanvas& page = device.pages.front();
        QCOMPARE(page.texts.size(), std::size_t{1});
        const CanvasRect box = page.texts.front().box;
        // The paper ends at 6600 + margin, and the foot must stay 142 dots above that: at 6458 or
        // higher without a margin, at 6522 with 64 dots, at 6758 with 300.
        QVERIFY2(box.bottom <= 6600 + margin - 142, qPrintable(QString::number(box.bottom)));
        QVERIFY2(box.top >= layoutHeight, qPrintable(QString::number(box.top)));
    }

    // Whatever the side margins, the trace and the page number of a long section stand 6 mm
    // (142 dots) or more from the paper's sides, as the trace's foot does from its bottom.
    void theMarksStandClearOfThePapersSides_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("no margins") << 0 << 0;
        QTest::newRow("2.7 mm and none") << 64 << 0;
        QTest::newRow("none and 6 mm") << 0 << 142;
        QTest::newRow("12.7 mm") << 300 << 300;
    }
    void theMarksStandClearOfThePapersSides() {
        QFETCH(int, left);
        QFETCH(int, right);
        RecordingPrintDevice device;
        device.leftMargin = left;
        device.rightMargin = right;
        device.bottomMargin = 300;
        // A trace as long as the page is wide at 7 points: its font alone fits it between them.
        device.SetLabels(
            {QStringLiteral("M"), QStringLiteral("A"), QString(168, QLatin1Char('t'))});
        LaserReport::PrintGeneralInfo(device, Record(100));
        QVERIFY(device.pages.size() > 1);
        // Positions count from the printable area, so a margin already supplies part of the 142
        // dots. A left margin of 64 leaves 78 to add, and one of 142 or more leaves none. The
        // right side works the same way: without a margin the end is 5100 - 142 = 4958.
        const int start = std::max(0, 142 - left);
        const int end = 5100 - std::max(0, 142 - right);
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            const QString number =
                QStringLiteral("Página %1 de %2").arg(page + 1).arg(device.pages.size());
            // Counts the marks found on the page. Without the check for two at the end of the
            // loop, a page lacking the trace or the number would pass unnoticed.
            int found = 0;
            for (const RecordingCanvas::Text& text : device.pages[page].texts) {
                if (text.text.startsWith(QLatin1Char('t'))) {
                    ++found;
                    QCOMPARE(text.box.left, start);
                    QVERIFY2(text.box.right <= end, qPrintable(QString::number(text.box.right)));
                } else if (text.text == number) {
                    ++found;
                    // The page number is set against the right limit, so its edge must match
                    // exactly, while the trace starts at the left limit and may end short of the
                    // right one.
                    QCOMPARE(text.box.right, end);
                }
            }
            QCOMPARE(found, 2);
        }
    }

    // Two sections and a chart-sized job as one document: "página k de N" runs over all of them.
    void pagesNumberedOverADocument() {
        const FakeRecord record = Record(100);
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        // One function prints the whole document, so that the counting run and the real run go
        // through the same jobs in the same order.
        const auto print = [&](PrintDevice& device) {
            LaserReport::PrintGeneralInfo(device, record);
            LaserReport::PrintMovingRangeValues(device, record, ranges);
            PrintJob(device, 1, [](Canvas& canvas, int) { canvas.TextOut(10, 10, "carta"); });
        };
        // A first run that serves to count the pages. Its page size must be that of the device, or
        // the breaks and the total would differ.
        PageCounter counter(5100, 6600);
        print(counter);
        RecordingPrintDevice device;
        device.SetLabels({QString(), QString(), QStringLiteral("T")});
        // Must come before printing: the first page already shows the total, which the device
        // cannot know while the later jobs are still to come.
        device.SetDocumentPages(counter.Pages());
        print(device);
        const qsizetype total = device.pages.size();
        QCOMPARE(counter.Pages(), int(total));
        QVERIFY(total >= 4);
        for (qsizetype page = 0; page < total; ++page) {
            QVERIFY2(device.Texts(page).last().endsWith(
                         QStringLiteral("T · página %1 de %2").arg(page + 1).arg(total)),
                     qPrintable(device.Texts(page).last()));
        }
    }

    // Copies repeat the pages with their own numbers; no trace, no line.
    void copiesAndNoTrace() {
        const FakeRecord record = Record(100);
        RecordingPrintDevice device;
        device.copies = 2;
        device.SetLabels({QString(), QString(), QStringLiteral("T")});
        LaserReport::PrintGeneralInfo(device, record);
        // The device records the pages of both copies one after the other, so one copy is half of
        // them.
        const qsizetype pages = device.pages.size() / 2;
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            // The number starts again with each copy. With three pages a copy, index 3 gives 3 % 3
            // + 1 = 1, and the total stays 3 and not 6.
            QVERIFY(device.Texts(page).last().endsWith(
                QStringLiteral("T · página %1 de %2").arg(page % pages + 1).arg(pages)));
        }

        RecordingPrintDevice plain;
        // The method and the analyst are set but the trace is empty: that alone must suppress the
        // line.
        plain.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QString()});
        LaserReport::PrintGeneralInfo(plain, record);
        for (qsizetype page = 0; page < plain.pages.size(); ++page) {
            for (const QString& text : plain.Texts(page))
                QVERIFY(!text.contains(QStringLiteral("página %1 de").arg(page + 1)) ||
                        text.contains(QStringLiteral("Página")));
            QVERIFY(!plain.pages[page].calls.join('\n').contains(QStringLiteral(" · página")));
        }
    }

    // A job takes the labels the printing window set as it begins; a window's labels are the
    // device's only while its job runs.
    void labelsOfTheWindowThatPrints() {
        RecordingPrintDevice device;
        const auto job = [&device] {
            PrintJob(device, 1, [](Canvas& canvas, int) { canvas.TextOut(0, 0, "x"); });
        };
        // Counts the calls of the label function and puts the count in the trace, so each page
        // tells which call its labels came from.
        int asked = 0;
        const std::function<JobLabels()> labels = [&asked] {
            ++asked;
            return JobLabels{QString(), QString(), QStringLiteral("job %1").arg(asked)};
        };
        {
            // The labels hold for this block: when the object is destroyed they leave the device.
            // It has to be a named variable, since a temporary would be gone before the job ran.
            const ScopedJobLabels window(device, labels);
            job();
        }
        {
            const ScopedJobLabels window(device, labels);
            job();
        }
        // One call for each job: printing a page must not ask for the labels again.
        QCOMPARE(asked, 2);
        QVERIFY(device.Texts(0).last().endsWith(QStringLiteral("job 1 · página 1 de 1")));
        QVERIFY(device.Texts(1).last().endsWith(QStringLiteral("job 2 · página 1 de 1")));
        // Without a window's labels, none: no trace line of another method.
        job();
        QCOMPARE(device.Texts(2), QStringList{QStringLiteral("0,0 x")});
    }

    void settingsAtFirstInstall() {
        QVERIFY(TraceSetting());
        QVERIFY(!AskReasonSetting());
        // Both settings are turned away from their defaults, so reading the default by mistake
        // cannot pass for reading the stored choice.
        SetTraceSetting(false);
        SetAskReasonSetting(true);
        QVERIFY(!TraceSetting());
        QVERIFY(AskReasonSetting());
    }

    // An administrator's defaults apply until the user chooses.
    void systemWideDefaults() {
        {
            // The inner block matters: QSettings writes its pending changes to the file at the
            // latest when it is destroyed, which has to happen before the settings are read below.
            // Both values are the opposite of the defaults at first install.
            QSettings system(SystemSettingsFile(), QSettings::IniFormat);
            system.setValue(QStringLiteral("registros/trazabilidad"), false);
            system.setValue(QStringLiteral("registros/pedir_motivo"), true);
        }
        QVERIFY(!TraceSetting());
        QVERIFY(AskReasonSetting());
        SetTraceSetting(true);
        SetAskReasonSetting(false);
        QVERIFY(TraceSetting());
        QVERIFY(!AskReasonSetting());
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPageTrace)
#include "tst_pagetrace.moc"
