/*
 * Prints a 61-line history to a recording device and checks the pages from the texts drawn on
 * them. Each text is told apart by its wording as heading, page number, trace label or history
 * line, and its kind decides the position it must have. The history lines are also gathered across
 * the pages and compared at the end with what went in.
 */
#include "document/HistoryPrint.h"
#include "print/ReportLayout.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>

// The history on paper: the heading and the page number on every page, every line once, at the
// left margin, wrapped within the page, a wrapped line never split across two pages.
class TestHistoryPrint : public QObject {
    Q_OBJECT

private slots:
    void pagesOfTheHistory() {
        QStringList lines;
        for (int entry = 1; entry <= 30; ++entry) {
            lines.append(QStringLiteral("%1. 2026-12-14T09:30:00+01:00 · jperez (Juan Pérez) en "
                                        "PC-LAB · evalhist 3.1.0 · Corrección")
                             .arg(entry));
            lines.append(QStringLiteral("   Lote %1: «99.8» → «99.7»").arg(entry));
        }
        lines.append(QStringLiteral("Historial íntegro: 30 entradas."));
        RecordingPrintDevice device;
        // The third label is the word by which the loop below knows trace texts and leaves them
        // out of the history lines.
        device.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("traza")});
        PrintHistory(device, QStringLiteral("metodo.w10"), lines);
        QCOMPARE(device.jobsEnded, 1);
        const int pages = static_cast<int>(device.pages.size());
        // On a single page nothing would show that the heading and number repeat.
        QVERIFY(pages >= 2);
        // Holds the pieces in drawing order. The final comparison turns each run of whitespace
        // into one space, so indents and wrap points do not count, but a lost, repeated or moved
        // word does.
        QStringList printed;
        for (int page = 0; page < pages; ++page) {
            const RecordingCanvas& canvas = device.pages[page];
            const QString number = QStringLiteral("Página %1 de %2").arg(page + 1).arg(pages);
            int headings = 0;
            for (const RecordingCanvas::Text& text : canvas.texts) {
                if (text.text == QStringLiteral("Historial del método: metodo.w10")) {
                    ++headings;
                    QCOMPARE(text.box.left, 540);
                    QCOMPARE(text.box.top, 500);
                } else if (text.text == number) {
                    QCOMPARE(text.box.right, 5100 - 540);
                    QCOMPARE(text.box.top, 500);
                } else if (!text.text.startsWith(QStringLiteral("traza"))) {
                    QCOMPARE(text.box.left, 540);
                    QVERIFY(text.box.top >= 800);
                    QVERIFY(text.box.right <= 5100 - 540);
                    printed.append(text.text);
                }
            }
            QCOMPARE(headings, 1);
            const QStringList faults = LayoutFaults(canvas, {0, 0, 5100, 6600});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        // Each first line is whole or wrapped onto the next line of the same page.
        QCOMPARE(printed.join(QLatin1Char(' ')).simplified(),
                 lines.join(QLatin1Char(' ')).simplified());
    }
};

QTEST_GUILESS_MAIN(TestHistoryPrint)
#include "tst_historyprint.moc"
