// A full paint of the control chart of a 100-lot method, into a 1920 × 1080 image and onto a
// letter page printed to a PDF file; and each section of the printed report to a PDF file.
#include "platform/QtCanvas.h"
#include "platform/QtPrintDevice.h"
#include "plot/ChartLoading.h"
#include "plot/Plotter.h"
#include "print/LaserReport.h"
#include "support/FakeRecord.h"

#include <QApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Lot i gets 98.0 + (i * 37 % 41) / 10: lot 1 is 98 + 3.7 = 101.7, lot 2 is 98 + 3.3 = 101.3. The
// values stay between 98 and 102 and repeat every 41 lots, so every run paints the same chart.
FakeRecord HundredLots() {
    QStringList lots;
    for (int i = 1; i <= 100; ++i)
        lots.append(QString::number(98.0 + (i * 37 % 41) / 10.0));
    FakeRecord record(lots);
    record.name = QStringLiteral("Valoración de ácido acetilsalicílico por HPLC");
    record.analystName = QStringLiteral("Q. Pérez");
    record.dateText = QStringLiteral("14/12/2026");
    return record;
}

// Loads the chart once, before the caller's timed loop, so the paint benchmarks don't count the
// load. The limits and ranges are dropped on return; what is drawn comes from the plotter and the
// record.
void LoadedPlotter(TPlotter& plotter, const FakeRecord& record) {
    TControlLimits limits;
    MovingRanges ranges;
    LoadControlChart(plotter, record, limits, ranges);
    plotter.SetTitle(QStringLiteral("Carta de control: valoración"));
    plotter.GridLevel = 1;
}

void ControlChartImage(benchmark::State& state) {
    const FakeRecord record = HundredLots();
    TPlotter plotter(ChartParameters::ControlChart());
    LoadedPlotter(plotter, record);
    QImage image(1920, 1080, QImage::Format_RGB32);
    // The painter is made and ended inside the loop, so its set-up is timed too. The image is
    // reused without being cleared.
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        plotter.Draw(canvas, {0, 0, 1920, 1080}, record, true);
    }
}
BENCHMARK(ControlChartImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ControlChartPdf(benchmark::State& state) {
    const FakeRecord record = HundredLots();
    TPlotter plotter(ChartParameters::ControlChart());
    LoadedPlotter(plotter, record);
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new writer on each pass overwrites the same file. Locals are destroyed in reverse
        // order, so the painter ends before the writer it paints on goes.
        QPdfWriter writer(dir.filePath(QStringLiteral("chart.pdf")));
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        QtCanvas canvas(painter);
        // The resolution here must equal the one given to the writer, or the rectangle would be in
        // other pixels than the painter's.
        const QRect page = writer.pageLayout().paintRectPixels(600);
        plotter.Draw(canvas, {250, 400, page.width() - 50, page.height()}, record, false);
    }
}
BENCHMARK(ControlChartPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReportSection(benchmark::State& state) {
    const FakeRecord record = HundredLots();
    QTemporaryDir dir;
    AppPrinter().setOutputFormat(QPrinter::PdfFormat);
    AppPrinter().setOutputFileName(dir.filePath(QStringLiteral("informe.pdf")));
    AppPrinter().setPageSize(QPageSize(QPageSize::Letter));
    QtPrintDevice device(AppPrinter());
    device.SetLandscape(false);
    TControlLimits limits;
    MovingRanges ranges;
    for (auto _ : state) {
        // The argument picks the section. Cases 1 and 2 compute their figures inside the loop, so
        // their times include the calculation as well as the printing.
        switch (state.range(0)) {
        case 0:
            LaserReport::PrintGeneralInfo(device, record);
            break;
        case 1:
            CalcMovingRanges(record, ranges);
            LaserReport::PrintMovingRangeValues(device, record, ranges);
            break;
        default:
            CalcControlLimits(record, limits, ranges);
            LaserReport::PrintControlLimits(device, record, limits);
            break;
        }
    }
}
BENCHMARK(ReportSection)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
