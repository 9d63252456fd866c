// Times every command, window and repaint of the program on hostile methods that the reader
// accepts: a file of up to 1 MiB whose texts are as long as the file allows. Prints a table and
// fails when any step blocks the program for more than a second.
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "datafile/W10File.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/QtPrintDevice.h"
#include "plot/ChartLoading.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "plot/RangeChartOptions.h"
#include "print/LaserReport.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace WindowTesting;

namespace {

// The limit is inclusive: a step of exactly 1000 ms still passes.
constexpr qint64 kLimitMs = 1000;
constexpr int kMiB = 1024 * 1024;

struct Hostile {
    const char* name;
    W10Method method;
};

// An ordinary method that the hostile ones start from. The count text and the number of values
// agree, and the cases in Methods change only the texts, so that agreement holds for them too.
W10Method Plain(int lots) {
    W10Method method;
    method.methodName = QStringLiteral("Valoración");
    method.analyst = QStringLiteral("Q. Pérez");
    method.lotCountText = QString::number(lots);
    method.date = QStringLiteral("14/12/2026");
    for (int lot = 1; lot <= lots; ++lot)
        method.values.append(QString::number(98.0 + (lot * 37 % 41) / 10.0));
    method.captions = {QStringLiteral("Carta de control"),
                       QStringLiteral("Lote"),
                       QStringLiteral("%"),
                       QString(),
                       QStringLiteral("Lote"),
                       QStringLiteral("Amplitud")};
    return method;
}

// A number as long as the room left: "99.5000…".
QString LongValue(int length) {
    // The text has exactly the given length, which must be at least 4: a length of 10 gives "99.5"
    // and six zeros. However long it is, its value stays 99.5.
    return QStringLiteral("99.5") + QString(length - 4, QLatin1Char('0'));
}

// Each case starts again from Plain, so that only the texts it names are long. The amounts taken
// off the sizes leave room for the other lines of the file, which as a whole may not pass 1 MiB;
// main checks the encoded size.
QList<Hostile> Methods() {
    QList<Hostile> methods;
    W10Method method = Plain(9);
    method.values[4] = LongValue(kMiB - 200);
    methods.append({"one lot value of 1 MiB", method});
    method = Plain(100);
    // Each value has 1048576 / 100 - 20 = 10465 characters, 1046500 for the hundred, which leaves
    // 2076 bytes for the other texts and the line ends.
    for (QString& value : method.values)
        value = LongValue(kMiB / 100 - 20);
    methods.append({"100 lot values of 10 KiB", method});
    method = Plain(9);
    // The three texts have 524188, 262144 and 262044 characters, together 200 less than 1 MiB.
    method.methodName = QString(kMiB / 2 - 100, QLatin1Char('M'));
    method.analyst = QString(kMiB / 4, QLatin1Char('A'));
    method.date = QString(kMiB / 4 - 100, QLatin1Char('F'));
    methods.append({"name, analyst and date of 1 MiB together", method});
    method = Plain(9);
    for (QString& caption : method.captions)
        caption = QString(kMiB / 6 - 50, QLatin1Char('t'));
    methods.append({"six chart captions of 1 MiB together", method});
    method = Plain(9);
    // These are real characters that count in the string's size; the text is not empty, although C
    // code would see it end at once.
    method.values[2] = QString(256 * 1024, QChar(0));
    methods.append({"a lot value of 256 KiB of NUL", method});
    return methods;
}

// Times the steps of one method and keeps the longest. The name is held as a pointer, so it must
// outlive the object; the names in Methods are literals.
class Run {
public:
    explicit Run(const char* method) : method_(method) {}

    // Settle runs before the clock is read, so its time counts towards the step as well as the
    // action's. Each row is flushed as it is printed, so the finished steps can be seen even if
    // the next one hangs or crashes.
    void Step(const char* step, const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        Settle();
        const qint64 ms = timer.elapsed();
        worst_ = std::max(worst_, ms);
        std::printf("| %s | %s | %lld ms |\n", method_, step, static_cast<long long>(ms));
        std::fflush(stdout);
    }
    qint64 Worst() const { return worst_; }

private:
    const char* method_;
    qint64 worst_ = 0;
};

// Grabbing renders the widget and its children into a pixmap, which is thrown away; only the time
// it takes matters.
void Paint(QWidget* widget) {
    widget->grab();
}

void PaintChart(TChartWindow* chart, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    chart->Render(painter, size);
}

} // namespace

// Each method goes through a program of its own, started and destroyed inside the loop, while the
// scripted dialogs and the folder serve them all. The exit status depends on the longest step of
// all methods.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    qint64 worst = 0;
    std::printf("| Method | Step | Time |\n|---|---|---|\n");
    for (const Hostile& hostile : Methods()) {
        const QString path = dir.filePath(QStringLiteral("hostil.w10"));
        const QByteArray bytes = EncodeW10(hostile.method);
        // An oversized file ends the run here, because steps timed on a method that never opened
        // would say nothing.
        if (bytes.size() > kMiB)
            qFatal("%s: %lld bytes, more than the reader takes", hostile.name,
                   static_cast<long long>(bytes.size()));
        WriteFileBytes(path, bytes);

        std::unique_ptr<TMainForm> main = StartProgram();
        main->ApplyCommandEvent(CommandEvent::LastChild);
        Run run(hostile.name);
        // The answer must be in place before FileOpen asks for a file.
        dialogs.openAnswers = {path};
        run.Step("Abrir, and the capture window painted", [&] {
            main->FileOpen();
            Paint(main.get());
        });
        // The later steps dereference this global without testing it, so a method that did not
        // open has to stop the run here.
        if (Finforma == nullptr)
            qFatal("%s: not opened", hostile.name);
        run.Step("the data page painted", [&] {
            Finforma->ShowPage(1);
            Paint(main.get());
        });
        // These are the object names of the menu actions. The result of findChild is used
        // unchecked, so renaming an action means changing its name here too.
        for (const char* item : {"mnuamovil", "mnuehistorica", "mnuinforme"}) {
            run.Step(item, [&] {
                main->findChild<QAction*>(QLatin1String(item))->trigger();
                Paint(main.get());
            });
        }
        run.Step("Mosaico and Cascada, painted", [&] {
            main->WindowTile();
            Paint(main.get());
            main->WindowCascade();
            Paint(main.get());
        });
        run.Step("charts loaded and painted at 1920 × 1080", [&] {
            // The two windows have different classes, so both pointers are cast to the common base
            // to share one list.
            for (TChartWindow* chart :
                 {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
                // A value the conversion or the calculation refuses ends the load, not the step:
                // the chart is then painted with whatever the plotter holds.
                try {
                    TControlLimits limits;
                    MovingRanges ranges;
                    chart == PlotForm
                        ? LoadControlChart(chart->Plotter(), *Finforma, limits, ranges)
                        : LoadMovingRangeChart(chart->Plotter(), *Finforma, limits, ranges);
                } catch (const EvalError&) {
                }
                PaintChart(chart, QSize(1920, 1080));
            }
        });
        run.Step("the options dialogs filled and painted", [&] {
            for (TOptionsDialog* dialog :
                 {static_cast<TOptionsDialog*>(OptionsDlg), static_cast<TOptionsDialog*>(optdlg)}) {
                dialog->Fill(dialog == OptionsDlg ? PlotForm->Plotter() : FrmPlot->Plotter());
                dialog->show();
                Paint(dialog);
                dialog->hide();
            }
        });
        run.Step("a chart resized ten times", [&] {
            // The sizes go from 800 × 600 to 1160 × 780, each a full repaint at a new size.
            for (int i = 0; i < 10; ++i)
                PaintChart(PlotForm, QSize(800 + 40 * i, 600 + 20 * i));
        });
        run.Step("the three report sections printed to PDF", [&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("informe.pdf")));
            QtPrintDevice device(printer);
            // CalcControlLimits fills both the limits and the ranges, so it has to run before the
            // two sections that print them. If it throws, those sections are skipped and the
            // step's time covers only what was done.
            try {
                TControlLimits limits;
                MovingRanges ranges;
                LaserReport::PrintGeneralInfo(device, *Finforma);
                CalcControlLimits(*Finforma, limits, ranges);
                LaserReport::PrintMovingRangeValues(device, *Finforma, ranges);
                LaserReport::PrintControlLimits(device, *Finforma, limits);
            } catch (const EvalError&) {
            }
        });
        run.Step("the error boxes of the commands, laid out", [&] {
            // The texts were gathered from the steps before this one. Each box is laid out and
            // painted but never executed, so nothing waits for an answer.
            for (const QString& text : dialogs.errors + dialogs.messages) {
                QMessageBox box(QMessageBox::Critical, QStringLiteral("evalhist"), text);
                box.adjustSize();
                Paint(&box);
            }
            // Cleared so that the next method's step lays out only its own texts.
            dialogs.errors.clear();
            dialogs.messages.clear();
        });
        run.Step("the capture window closed", [&] {
            main->SetMarker(QStringLiteral(" "));
            main->mnucloseClick();
        });
        worst = std::max(worst, run.Worst());
        // The main window is destroyed and the events settled before the next program starts,
        // outside the timed steps.
        main.reset();
        Settle();
    }
    std::printf("\nLongest step: %lld ms (limit %lld ms)\n", static_cast<long long>(worst),
                static_cast<long long>(kLimitMs));
    return worst <= kLimitMs ? 0 : 1;
}
