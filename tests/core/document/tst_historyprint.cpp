#include "document/HistoryPrint.h"
#include "print/ReportLayout.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>

// The history on paper: the heading and the page number on every page, every line once, an entry
// at the left margin, its changes indented under it, the lines a line wraps into indented under
// it, all within the page, a wrapped line never split across two pages.
class TestHistoryPrint : public QObject {
    Q_OBJECT

private slots:
    void pagesOfTheHistory() {
        QStringList lines;
        for (int entry = 1; entry <= 30; ++entry) {
            QString reason = QStringLiteral("Corrección");
            if (entry % 4 == 0)
                reason = QStringLiteral("Corrección del valor del lote transcrito con un dígito "
                                        "cambiado desde el cuaderno de laboratorio");
            lines.append(QStringLiteral("%1. 2026-12-14T09:30:00+01:00 · jperez (Juan Pérez) en "
                                        "PC-LAB · evalhist 3.1.0 · %2")
                             .arg(entry)
                             .arg(reason));
            lines.append(QStringLiteral("   Lote %1: «99.8» → «99.7»").arg(entry));
            if (entry % 5 == 0)
                lines.append(
                    QStringLiteral("   Exclusión del lote %1: «» → «Columna dañada durante "
                                   "la secuencia de inyecciones; se repitió el análisis "
                                   "con la columna de reserva C18-0042 y otro analista»")
                        .arg(entry));
        }
        lines.append(QStringLiteral("Historial íntegro: 30 entradas."));
        RecordingPrintDevice device;
        device.SetLabels({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("traza")});
        PrintHistory(device, QStringLiteral("metodo.w10"), lines);
        QCOMPARE(device.jobsEnded, 1);
        const int pages = static_cast<int>(device.pages.size());
        QVERIFY(pages >= 2);
        // The lines as printed, in order, each with its left edge and its page.
        struct Printed {
            int page;
            int left;
            QString text;
        };
        std::vector<Printed> printed;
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
                    QVERIFY(text.box.top >= 800);
                    QVERIFY2(text.box.right <= 5100 - 540, qPrintable(text.text));
                    printed.push_back({page, text.box.left, text.text});
                }
            }
            QCOMPARE(headings, 1);
            const QStringList faults = LayoutFaults(canvas, {0, 0, 5100, 6600});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        // Each line whole, from its own place (an entry at the margin, a change 144 dots in), and
        // the lines it wraps into 144 dots further in, on the same page.
        std::size_t at = 0;
        int wrapped = 0;
        for (const QString& line : lines) {
            const bool change = line.startsWith(QLatin1Char(' '));
            const int left = change ? 540 + 144 : 540;
            QVERIFY(at < printed.size());
            QCOMPARE(printed[at].left, left);
            QString whole = printed[at].text;
            const int page = printed[at].page;
            for (++at; whole != line.trimmed() && at < printed.size(); ++at, ++wrapped) {
                QCOMPARE(printed[at].left, left + 144);
                QCOMPARE(printed[at].page, page);
                whole += QLatin1Char(' ') + printed[at].text;
            }
            QCOMPARE(whole, line.trimmed());
        }
        QCOMPARE(at, printed.size());
        QVERIFY(wrapped >= 7 + 6);
    }
};

QTEST_GUILESS_MAIN(TestHistoryPrint)
#include "tst_historyprint.moc"
