/*
 * Draws every chart and report page for a set of methods and fails where texts overlap, are
 * crossed or covered, or leave their frame. Each drawing test takes a method by name, works out
 * its limits, draws on a recording canvas or print device, and hands the result with its frame to
 * LayoutFaults. That check is itself tested first, on small drawings written as text. The rows
 * pair the methods with chart kinds, window sizes, paper, report layouts and signatures, and a
 * last test repeats the drawings under the English translator, which it must remove again because
 * it holds for the whole application.
 */
#include "document/MethodDocument.h"
#include "plot/CapabilityChart.h"
#include "plot/ChartLoading.h"
#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"
#include "print/DeskJetReport.h"
#include "print/LaserReport.h"
#include "stats/RecordLimits.h"
#include "support/FakeRecord.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSize>
#include <QTest>
#include <QTranslator>

#include <functional>

#include <memory>

namespace {

// The methods every chart and page is drawn for: the sample files as a Windows system wrote
// them, and one typed here with everything the program can say of its lots.
std::shared_ptr<const MethodRecord> SampleFile(const QString& name) {
    // The fixture directory is a string literal supplied by the build and joined to the path at
    // compile time. A file that cannot be opened gives null, which the tests check with QVERIFY
    // before they use the record.
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/w10/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::make_shared<MethodDocument>(MethodDocument::FromBytes(file.readAll()));
}

// 40 lots with identities, a baseline, two exclusions (one with a reason longer than a line),
// a lot beyond the limits and a run that breaks the other rules.
std::shared_ptr<const MethodRecord> AnnotatedMethod() {
    QStringList values;
    // 37 and 11 have no common factor, so the remainders run through 0 to 10 in a scattered order:
    // lots 1, 2 and 3 give 4, 8 and 1, that is 99.90, 100.30 and 99.60. The values stay within
    // 99.5 to 100.5.
    for (int lot = 1; lot <= 40; ++lot)
        values.append(QString::number(99.5 + (lot * 37 % 11) / 10.0, 'f', 2));
    // Lots count from 1 and the list from 0, so this is lot 7, the same one that is excluded
    // below.
    values[6] = QStringLiteral("103.1");
    // Nine lots in a row, from 100.50 to 100.58, while the others scatter around 100.0. This gives
    // the rule of eight on one side a run to mark.
    for (int lot = 30; lot <= 38; ++lot)
        values[lot - 1] = QString::number(100.2 + lot / 100.0, 'f', 2);
    auto record = std::make_shared<FakeRecord>(values);
    record->name = QStringLiteral("Valoración de ácido acetilsalicílico en comprimidos de 500 mg "
                                  "por cromatografía de líquidos");
    record->analystName = QStringLiteral("Químico analista responsable del turno de noche");
    record->dateText = QStringLiteral("martes 14 de diciembre de 2026");
    // The number is padded to three digits, as in L2301-001-FABRICACION, so the identities are
    // equally long and take more room than plain lot numbers.
    for (int lot = 1; lot <= 40; ++lot)
        record->notes.ids[lot] = QStringLiteral("L2301-%1-FABRICACION").arg(lot, 3, 10, QChar('0'));
    // The exclusions are keyed by lot number, counted from 1, unlike the positions in the list of
    // values.
    record->notes.exclusions[7] = QStringLiteral("Columna dañada");
    record->notes.exclusions[12] =
        QStringLiteral("Desviación DES-2026-1187: el patrón de referencia se preparó con una "
                       "balanza fuera de calibración (inv. DES-2026-1187, CAPA-2026-0412); los "
                       "resultados del lote se repitieron con otra columna y otro analista");
    // The baseline ends before lot 30, so the run above lies outside it, while both excluded lots
    // lie inside.
    record->notes.first = 1;
    record->notes.last = 25;
    return record;
}

// The name is the key that the data rows carry. Any name but "anotado" is taken for a sample file,
// so a misspelt one comes back as null.
std::shared_ptr<const MethodRecord> Method(const QString& name) {
    if (name == QLatin1String("anotado"))
        return AnnotatedMethod();
    return SampleFile(name);
}

// The _data functions cross this list with their own choices, so a method added here runs through
// the charts, the capability report and the report sections. englishPagesFit names two of the
// entries itself, and signedChartOnPaper takes the first.
const QStringList kMethods{QStringLiteral("dos-lotes.w10"),
                           QStringLiteral("valoracion-9-lotes.w10"),
                           QStringLiteral("textos-largos.w10"), QStringLiteral("cien-lotes.w10"),
                           QStringLiteral("anotado")};

ChartCaptions CaptionsOf(const MethodRecord& record, bool controlChart) {
    // A record built in memory is no MethodDocument, so the cast gives null and the fixed captions
    // below are used.
    const auto* file = dynamic_cast<const MethodDocument*>(&record);
    const std::size_t chart = controlChart ? 0 : 1;
    // The null test has to come first, since the second half reads through the pointer. A file
    // whose caption has no title is given the fixed captions too.
    if (file == nullptr || file->Captions()[chart].title.isEmpty()) {
        return {controlChart ? QStringLiteral("Carta de control")
                             : QStringLiteral("Amplitud Movil"),
                QStringLiteral("Lote"),
                controlChart ? QStringLiteral("Porcentaje Recuperado")
                             : QStringLiteral("Amplitud Movil")};
    }
    return file->Captions()[chart];
}

// A chart loaded as its command loads it, with every mark the options can add.
TPlotter LoadedChart(const MethodRecord& record, bool controlChart) {
    TPlotter plotter(controlChart ? ChartParameters::ControlChart()
                                  : ChartParameters::MovingRangeChart());
    // The load functions fill both of these; the limits are needed again below, so the
    // specification lines can be set only after loading.
    TControlLimits limits;
    MovingRanges ranges;
    if (controlChart)
        LoadControlChart(plotter, record, limits, ranges);
    else
        LoadMovingRangeChart(plotter, record, limits, ranges);
    plotter.SetCaptions(CaptionsOf(record, controlChart));
    plotter.MarkRules =
        std::vector<SignalRule>{SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma,
                                SignalRule::FourOfFiveBeyondOneSigma, SignalRule::EightOnOneSide};
    // The lines stand 1.5 outside the control limits on both sides, so they are marks of their own
    // and do not fall on the limits.
    plotter.SpecLines = SpecLimits{limits.LowerLimit - 1.5, limits.UpperLimit + 1.5};
    return plotter;
}

// Keeps a failure message readable: of 30 faults it shows 12 and adds "... 18 more".
QString Report(const QStringList& faults) {
    return faults.mid(0, 12).join(QLatin1Char('\n')) +
           (faults.size() > 12 ? QStringLiteral("\n... %1 more").arg(faults.size() - 12)
                               : QString());
}

// Leaves the performed and reviewed fields unset, so a page printed with these labels has blank
// signature rules. Tests that sign a page fill in a copy.
const JobLabels kLabels{QStringLiteral("Método"), QStringLiteral("analista"),
                        QStringLiteral("metodo.w10 · SHA-256 "
                                       "4b227777d4dd1fc61c6f884f48641d02b4d121d3fd328cb08b5531fcac"
                                       "dabf8a · impreso 2026-12-14 15:20 +01:00 por jperez · "
                                       "evalhist 3.1.0+12.g1a2b3c4")};

} // namespace

class LayoutOverlapTest final : public QObject {
    Q_OBJECT
private slots:
    // The check itself: each kind of fault is found, and a clean drawing has none.
    void theCheckFindsEachFault_data() {
        // A drawing is a list of steps divided by semicolons, each a word with its arguments after
        // spaces. Coordinates are split at commas and hyphens, so they cannot be negative, and a
        // text cannot contain a space.
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("fault");
        // At this font "abcd" at 10,10 fills the box from 10,10 to 30,20. The line at y = 30 runs
        // below it and above the second text, which starts at 31.
        QTest::newRow("clean") << "text 10,10 abcd;line 0,30-100,30;text 10,31 abcd"
                               << "";
        // The second box starts at 25,15, so the two share a corner 5 units wide and 5 high.
        QTest::newRow("texts overlap") << "text 10,10 abcd;text 25,15 abcd"
                                       << "texts overlap";
        // The second text starts at x = 30, where the first ends: touching is no overlap.
        QTest::newRow("texts side by side") << "text 10,10 abcd;text 30,10 abcd"
                                            << "";
        QTest::newRow("horizontal line") << "text 10,10 abcd;line 0,15-100,15"
                                         << "crosses";
        // The diagonal enters the box at its corner 10,10 and leaves it at 20,20. It shows that
        // the check follows the line itself and is not limited to upright and level ones.
        QTest::newRow("slanted line") << "text 10,10 abcd;line 0,0-40,40"
                                      << "crosses";
        // A line on the box's own top edge does not count as crossing; one inside it, as at y = 15
        // above, does.
        QTest::newRow("line along the edge") << "text 10,10 abcd;line 0,10-100,10"
                                             << "";
        QTest::newRow("line beside") << "text 10,10 abcd;line 31,0-31,100"
                                     << "";
        // A line drawn with a clear pen leaves no mark, so it may run through the text.
        QTest::newRow("clear pen") << "text 10,10 abcd;clear;line 0,15-100,15"
                                   << "";
        // The bar comes after the text and would hide its part from x = 20 to 25. The background
        // row below fills a larger area, but before the text, and is no fault: the order of
        // drawing decides.
        QTest::newRow("filled bar") << "text 10,10 abcd;solid;rect 20,5-25,80"
                                    << "covers";
        // The outline goes around the text and nothing is filled, so the text stays readable even
        // though the box encloses it.
        QTest::newRow("outlined box around") << "text 10,10 abcd;hollow;rect 5,5-40,30"
                                             << "";
        QTest::newRow("background") << "solid;rect 0,0-200,100;text 10,10 abcd"
                                    << "";
        // The mark's box reaches 2 units into the text's lower right corner, from 28,18 to 30,20.
        QTest::newRow("mark") << "text 10,10 abcd;ellipse 28,18-33,23"
                              << "covers";
        // The text runs from 185 to 205, past the frame's right edge at 200; in the next row it
        // runs down to 105 in a frame 100 high.
        QTest::newRow("out at the right") << "text 185,10 abcd"
                                          << "outside the frame";
        QTest::newRow("out at the bottom") << "text 10,95 abcd"
                                           << "outside the frame";
    }
    void theCheckFindsEachFault() {
        QFETCH(QString, drawing);
        QFETCH(QString, fault);
        RecordingCanvas canvas;
        canvas.SetFont(QStringLiteral("Arial"), 10); // "abcd" is 20 wide, 10 high
        for (const QString& step : drawing.split(QLatin1Char(';'))) {
            const QStringList parts = step.split(QLatin1Char(' '));
            // Turns "0,30-100,30" into 0, 30, 100 and 30, so one form serves lines, rectangles and
            // ellipses; a text gives two numbers.
            const auto numbers = [&](int part) {
                QList<int> result;
                for (const QString& n :
                     parts[part].split(QRegularExpression(QStringLiteral("[,-]"))))
                    result.append(n.toInt());
                return result;
            };
            if (parts[0] == QLatin1String("text")) {
                const QList<int> at = numbers(1);
                canvas.TextOut(at[0], at[1], parts[2]);
            } else if (parts[0] == QLatin1String("line")) {
                const QList<int> at = numbers(1);
                canvas.MoveTo(at[0], at[1]);
                canvas.LineTo(at[2], at[3]);
            } else if (parts[0] == QLatin1String("rect") || parts[0] == QLatin1String("ellipse")) {
                const QList<int> at = numbers(1);
                if (parts[0] == QLatin1String("rect"))
                    canvas.Rectangle(at[0], at[1], at[2], at[3]);
                else
                    canvas.Ellipse(at[0], at[1], at[2], at[3]);
            } else if (parts[0] == QLatin1String("clear")) {
                // Pen and brush keep their setting for the steps that follow, so a step such as
                // "clear" has to stand before the shape it applies to.
                canvas.SetPenStyle(PenStyle::Clear);
            } else if (parts[0] == QLatin1String("solid")) {
                canvas.SetBrushStyle(BrushStyle::Solid);
            } else if (parts[0] == QLatin1String("hollow")) {
                canvas.SetBrushStyle(BrushStyle::Clear);
            }
        }
        const QStringList faults = LayoutFaults(canvas, CanvasRect{0, 0, 200, 100});
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // Exactly one fault is expected, so a pair of overlapping texts must not be reported
            // once for each of them.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.front().startsWith(fault) || faults.front().contains(fault),
                     qPrintable(faults.front()));
        }
    }

    void chartsOnScreen_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("controlChart");
        for (const QString& method : kMethods) {
            QTest::addRow("%s control", qPrintable(method)) << method << true;
            QTest::addRow("%s amplitud", qPrintable(method)) << method << false;
        }
    }
    // At the size the chart windows open at.
    void chartsOnScreen() {
        QFETCH(QString, method);
        QFETCH(bool, controlChart);
        const auto record = Method(method);
        QVERIFY(record);
        TPlotter plotter = LoadedChart(*record, controlChart);
        RecordingCanvas canvas;
        const CanvasRect window{0, 0, 491, 315};
        plotter.Draw(canvas, window, *record, true);
        // Read after Draw, so that errors met while drawing are counted too.
        QCOMPARE(plotter.ErrorCount(), 0);
        // An empty drawing has no faults either, so the texts must be there before a clean result
        // means anything.
        QVERIFY(!canvas.texts.empty());
        const QStringList faults = LayoutFaults(canvas, window);
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    // The same rows serve screen and paper, so each method is tried as both kinds of chart in both
    // places.
    void chartsOnPaper_data() { chartsOnScreen_data(); }
    // On a landscape letter page with its trace line.
    void chartsOnPaper() {
        QFETCH(QString, method);
        QFETCH(bool, controlChart);
        const auto record = Method(method);
        QVERIFY(record);
        TPlotter plotter = LoadedChart(*record, controlChart);
        RecordingPrintDevice device;
        device.SetLabels(kLabels);
        // PrintChart answers with an empty string when it succeeds and otherwise with a text,
        // which this comparison then shows.
        QCOMPARE(PrintChart(device, plotter, *record), QString());
        QCOMPARE(device.pages.size(), 1);
        const CanvasRect page{0, 0, device.PageWidth(), device.PageHeight()};
        const QStringList faults = LayoutFaults(device.pages.front(), page);
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    void capabilityReport_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("edge");  // the upper limit on the largest value, no lower one
        QTest::addColumn<QSize>("size"); // empty: on paper
        // A QSize built without arguments is empty, which is how capabilityReport knows to print
        // instead of draw.
        const std::pair<const char*, QSize> sizes[] = {{"window", QSize(830, 570)},
                                                       {"narrow window", QSize(480, 380)},
                                                       {"large window", QSize(1700, 980)},
                                                       {"paper", QSize()}};
        for (const QString& method : kMethods) {
            for (const bool edge : {false, true}) {
                for (const auto& [name, size] : sizes)
                    QTest::addRow("%s %s %s", qPrintable(method), edge ? "edge" : "two-sided", name)
                        << method << edge << size;
            }
        }
    }
    // The capability report of each method, with a specification around its limits and a
    // target, or with one limit on its largest value, at the window's sizes and on paper.
    void capabilityReport() {
        QFETCH(QString, method);
        QFETCH(bool, edge);
        QFETCH(QSize, size);
        const auto record = Method(method);
        QVERIFY(record);
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(*record, limits, ranges);
        // One unit outside the control limits on each side, with the mean as target: three lines
        // that need their labels side by side above the plot.
        SpecLimits spec{limits.LowerLimit - 1, limits.UpperLimit + 1, limits.Mean};
        if (edge) {
            // Starts from the mean and takes the largest of the lots without asking whether they
            // are excluded, in keeping with CapabilityLots::All below. A text that is no number
            // reads as 0 and changes nothing here.
            double largest = limits.Mean;
            for (int lot = 1; lot <= LotCount(*record); ++lot)
                largest = std::max(largest, LotText(*record, lot).toDouble());
            // With the limit on the largest value, its line falls at the very end of the data,
            // where it is most likely to meet a bar or the edge of the plot.
            spec = {std::nullopt, largest};
        }
        const CapabilityData data = MethodCapabilityData(*record, spec, CapabilityLots::All,
                                                         CaptionsOf(*record, true).yLabel);
        // A refused specification draws a message in place of the figures, and such a page could
        // pass the layout check without testing the report.
        QVERIFY(data.fault.isEmpty());
        if (size.isEmpty()) {
            RecordingPrintDevice device;
            device.SetLabels(kLabels);
            PrintCapabilityReport(device, *record, data);
            QCOMPARE(device.pages.size(), 1);
            const CanvasRect page{0, 0, device.PageWidth(), device.PageHeight()};
            const QStringList faults = LayoutFaults(device.pages.front(), page);
            QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
            return;
        }
        RecordingCanvas canvas;
        const CanvasRect window{0, 0, size.width(), size.height()};
        DrawCapabilityReport(canvas, window, *record, data, true);
        // Guards against a report that is mostly missing: its headings, tables and tick labels
        // come to more than 40 texts.
        QVERIFY(canvas.texts.size() > 40);
        const QStringList faults = LayoutFaults(canvas, window);
        QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
    }

    // A signed chart page carries the signatures on its "Realizó" and "Revisó" lines, where the
    // rules stand on an unsigned one: the same lines, ending at the same right edge. The chart
    // itself keeps its rules for the screen.
    void signedChartOnPaper() {
        const auto record = Method(kMethods.front());
        QVERIFY(record);
        TPlotter plotter = LoadedChart(*record, true);
        // Prints the same plotter on a new device and returns the two signature lines. They are
        // returned as copies because the device, which owns the page, ends with the call.
        const auto footer = [&](const JobLabels& labels) {
            RecordingPrintDevice device;
            device.SetLabels(labels);
            // QVERIFY leaves with a bare return, which a lambda that returns a vector cannot have,
            // so a failure here ends the program with qFatal.
            if (PrintChart(device, plotter, *record) != QString() || device.pages.size() != 1)
                qFatal("chart not printed");
            const CanvasRect page{0, 0, device.PageWidth(), device.PageHeight()};
            const QStringList faults = LayoutFaults(device.pages.front(), page);
            if (!faults.isEmpty())
                qFatal("%s", qPrintable(Report(faults)));
            std::vector<RecordingCanvas::Text> lines;
            // The lines come back in the order they were drawn; the checks below rely on the
            // performed line being first and the reviewed line second.
            for (const auto& text : device.pages.front().texts) {
                if (text.text.startsWith(QStringLiteral("Realizó = ")) ||
                    text.text.startsWith(QStringLiteral("Revisó = ")))
                    lines.push_back(text);
            }
            return lines;
        };
        const auto blank = footer(kLabels);
        JobLabels labels = kLabels;
        labels.performed = QStringLiteral("Juan Pérez · 2026-12-14 11:05 +01:00 · Realizó");
        labels.reviewed = QStringLiteral("Ana Gómez · 2026-12-14 12:30 +01:00 · Revisó");
        const auto filled = footer(labels);
        QCOMPARE(blank.size(), std::size_t(2));
        QCOMPARE(filled.size(), std::size_t(2));
        QCOMPARE(blank[0].text, QStringLiteral("Realizó = _____________________"));
        QCOMPARE(filled[0].text, QStringLiteral("Realizó = ") + labels.performed);
        QCOMPARE(filled[1].text, QStringLiteral("Revisó = ") + labels.reviewed);
        for (std::size_t i = 0; i < 2; ++i) {
            // The same top and right edge, but a left edge further out: a signature longer than
            // the rule takes its extra room to the left.
            QCOMPARE(filled[i].box.top, blank[i].box.top);
            QCOMPARE(filled[i].box.right, blank[i].box.right);
            QVERIFY(filled[i].box.left < blank[i].box.left);
        }
        // This plotter has been through both prints, the second one signed. Its own fields must
        // still be empty, or the signature would appear when the chart is next drawn.
        QVERIFY(plotter.PerformedBy.isEmpty());
        QVERIFY(plotter.ReviewedBy.isEmpty());
    }

    void reportSections_data() {
        QTest::addColumn<QString>("method");
        // 0 laser, 1 to 3 DeskJet with its margin choice, 4 laser signed by long names
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("section");
        const char* const sections[] = {"informacion", "amplitud", "limites"};
        for (const QString& method : kMethods) {
            // Five layouts by three sections give 15 rows for each method. The DeskJet rows are
            // named by margin choice, so layout 1 is called deskjet0 and layout 3 deskjet2.
            for (int layout = 0; layout <= 4; ++layout) {
                const QString name = layout == 0   ? QStringLiteral("laser")
                                     : layout == 4 ? QStringLiteral("laser firmado")
                                                   : QStringLiteral("deskjet%1").arg(layout - 1);
                for (int section = 0; section < 3; ++section)
                    QTest::addRow("%s %s %s", qPrintable(method), qPrintable(name),
                                  sections[section])
                        << method << layout << section;
            }
        }
    }
    // Every page of every section, on a portrait letter page with its trace line.
    void reportSections() {
        QFETCH(QString, method);
        QFETCH(int, layout);
        QFETCH(int, section);
        const auto record = Method(method);
        QVERIFY(record);
        TControlLimits limits;
        MovingRanges ranges;
        // Works out the limits and ranges once for whichever section is printed; the general
        // information needs neither.
        CalcRecordLimits(*record, limits, ranges);
        RecordingPrintDevice device;
        JobLabels labels = kLabels;
        // Layout 4 is the laser report again, with names long enough to press against the rest of
        // the signature line.
        if (layout == 4) {
            labels.performed = QStringLiteral("María de los Ángeles Fernández-Villaverde y "
                                              "Sotomayor · 2026-12-15 03:15 +00:00 · Realizó");
            labels.reviewed = QStringLiteral("José Ignacio Rodríguez de la Fuente Castellanos · "
                                             "2026-12-15 09:40 -06:00 · Revisó");
        }
        device.SetLabels(labels);
        if (layout == 0 || layout == 4) {
            if (section == 0)
                LaserReport::PrintGeneralInfo(device, *record);
            else if (section == 1)
                LaserReport::PrintMovingRangeValues(device, *record, ranges);
            else
                LaserReport::PrintControlLimits(device, *record, limits);
        } else {
            // Layouts 1 to 3 stand for the margin choices 0 to 2, hence the subtraction.
            if (section == 0)
                DeskJetReport::PrintGeneralInfo(device, *record, layout - 1);
            else if (section == 1)
                DeskJetReport::PrintMovingRangeValues(device, *record, ranges, layout - 1);
            else
                DeskJetReport::PrintControlLimits(device, *record, limits, layout - 1);
        }
        const CanvasRect page{0, 0, device.PageWidth(), device.PageHeight()};
        // With no pages the loop below would check nothing and the test would pass.
        QVERIFY(!device.pages.isEmpty());
        for (qsizetype i = 0; i < device.pages.size(); ++i) {
            const QStringList faults = LayoutFaults(device.pages[i], page);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("page %1:\n").arg(i + 1) + Report(faults)));
        }
    }

    void englishPagesFit_data() {
        QTest::addColumn<QString>("method");
        for (const char* method : {"textos-largos.w10", "anotado"})
            QTest::newRow(method) << QString::fromLatin1(method);
    }
    // The English texts, some longer than the Spanish, keep to their room: each chart, the
    // capability report and every page of the report's two layouts, signed, in English. The
    // laser layout was read in Spanish before, by the tests above.
    void englishPagesFit() {
        QFETCH(QString, method);
        const auto record = Method(method);
        QVERIFY(record);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english);
        // Removes the translator however the test ends, including the early return of a failed
        // QVERIFY, so that later rows and tests are in Spanish again. Declared after the
        // translator, it runs before the translator is destroyed.
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });

        JobLabels labels = kLabels;
        // Only the performed line is signed, so a signed page shows a signature and a blank rule
        // together.
        labels.performed = QStringLiteral("Juan Pérez · 2026-12-14 11:05 +01:00 · Realizó");
        // Holds its own copy of the canvas, so the drawings can be checked together at the end,
        // after the devices that made them are gone.
        struct Drawing {
            QString name;
            RecordingCanvas canvas;
            CanvasRect frame;
        };
        std::vector<Drawing> drawings;
        // Gives each job a new device and keeps its pages under the job's name. A QVERIFY that
        // fails in here leaves just this lambda; the test is marked as failed but carries on with
        // the next job.
        const auto printed = [&](const QString& name,
                                 const std::function<void(PrintDevice&)>& print, bool sign) {
            RecordingPrintDevice device;
            device.SetLabels(sign ? labels : kLabels);
            print(device);
            QVERIFY(!device.pages.isEmpty());
            for (qsizetype i = 0; i < device.pages.size(); ++i)
                drawings.push_back({QStringLiteral("%1 page %2").arg(name).arg(i + 1),
                                    device.pages[i],
                                    {0, 0, device.PageWidth(), device.PageHeight()}});
        };
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(*record, limits, ranges);
        for (const bool control : {true, false}) {
            TPlotter plotter = LoadedChart(*record, control);
            RecordingCanvas screen;
            const CanvasRect frame{0, 0, 491, 315};
            plotter.Draw(screen, frame, *record, true);
            drawings.push_back({QStringLiteral("chart on screen"), screen, frame});
            // The plotter is captured by reference, which holds because the job is run at once and
            // not stored.
            printed(
                QStringLiteral("chart"), [&](PrintDevice& d) { PrintChart(d, plotter, *record); },
                false);
        }
        const CapabilityData data = MethodCapabilityData(
            *record, {limits.LowerLimit - 1, limits.UpperLimit + 1, limits.Mean},
            CapabilityLots::All, QString());
        printed(
            QStringLiteral("capability"),
            [&](PrintDevice& d) { PrintCapabilityReport(d, *record, data); }, true);
        RecordingCanvas window;
        const CanvasRect narrow{0, 0, 480, 380};
        DrawCapabilityReport(window, narrow, *record, data, true);
        drawings.push_back({QStringLiteral("capability in a narrow window"), window, narrow});
        // The three sections go to one device, so their pages are numbered through. Printing them
        // unsigned and signed covers both forms of the signature lines.
        for (const bool sign : {false, true}) {
            printed(
                QStringLiteral("laser"),
                [&](PrintDevice& d) {
                    LaserReport::PrintGeneralInfo(d, *record);
                    LaserReport::PrintMovingRangeValues(d, *record, ranges);
                    LaserReport::PrintControlLimits(d, *record, limits);
                },
                sign);
        }
        // The DeskJet layout is tried with its three margin choices, unsigned.
        for (int margin = 0; margin <= 2; ++margin) {
            printed(
                QStringLiteral("deskjet"),
                [&](PrintDevice& d) {
                    DeskJetReport::PrintGeneralInfo(d, *record, margin);
                    DeskJetReport::PrintMovingRangeValues(d, *record, ranges, margin);
                    DeskJetReport::PrintControlLimits(d, *record, limits, margin);
                },
                false);
        }

        // Gathers the texts of all the drawings in one list, for the two searches below.
        QStringList shown;
        for (const auto& [name, canvas, frame] : drawings) {
            const QStringList faults = LayoutFaults(canvas, frame);
            QVERIFY2(faults.isEmpty(), qPrintable(name + QLatin1Char('\n') + Report(faults)));
            for (const RecordingCanvas::Text& text : canvas.texts)
                shown.append(text.text);
        }
        // The English is in force on every kind of drawing.
        for (const char* english :
             {"Quality Control", "UCL = ", "Performed by = ", "Normal (S within)",
              "Performed by:", "Arithmetic Mean = ", "ARITHMETIC MEAN = ", "Moving Range  1 =  "}) {
            // The search minds upper and lower case, so "Arithmetic Mean = " and "ARITHMETIC MEAN
            // = " are separate texts that must both turn up somewhere in the list.
            QVERIFY2(!shown.filter(QString::fromUtf8(english)).isEmpty(), english);
        }
        // These are texts of the program itself. Names, reasons and captions that belong to a
        // method stay Spanish under the translator, and the signature ends in "Realizó" without a
        // colon, so it does not match "Realizó:".
        for (const char* spanish : {"Control de Calidad", "LSC = ", "Realizó:", "Media Aritmética"})
            QVERIFY2(shown.filter(QString::fromUtf8(spanish)).isEmpty(), spanish);
    }
};

// No window system is needed, but the QCoreApplication that this main creates is: the translator
// is installed on it.
QTEST_GUILESS_MAIN(LayoutOverlapTest)
#include "tst_layoutoverlap.moc"
