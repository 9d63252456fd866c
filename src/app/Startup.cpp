/*
 * Builds the windows that last the whole run, connects them to one another, and handles Qt's
 * translations and the end of the help. The windows receive lambdas that read the global pointers
 * at the moment of the call, so one can refer to another that is created later. The application
 * object must exist before CreateForms, which starts by reading and replacing its style.
 */
#include "Startup.h"

#include "Forms.h"
#include "Main.h"
#include "Ufshow.h"
#include "capture/Fdatos.h"
#include "platform/HelpEngine.h"
#include "plot/FrmPlot.h"
#include "plot/Opciones.h"
#include "plot/Options.h"
#include "plot/PlotForm.h"
#include "print/Uopprt.h"
#include "print/Uopprt1.h"
#include "print/Uoprt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// The platform's style, with disabled menu items that can be highlighted, so that their hint
// shows and F1 reaches their topic.
class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void InstallProgramStyle() {
    // The check keeps a second call from wrapping the proxy in another. The base is a new style
    // made from the current one's name, because setStyle deletes the style it replaces.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(
            new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace

void CreateForms() {
    InstallProgramStyle();
    // The other windows belong to the main window, so they end with it.
    MainForm = new TMainForm;
    OptionsDlg = new TOptionsDlg(MainForm);
    PlotForm = new TPlotForm(MainForm, [] { return OptionsDlg; });
    Fopprt1 = new TFopprt1(MainForm);
    Fshow = new TFshow(MainForm);
    // optdlg is still null here; the lambda finds the dialog only when called after the next line
    // has run.
    FrmPlot = new TFrmPlot(MainForm, [] { return optdlg; });
    optdlg = new Toptdlg(MainForm);
    FOPRT = new TFOPRT(MainForm);
    Fopprt = new TFopprt(MainForm);

    // What the windows need of one another, given as they are made.
    const CaptureSource capture = [] { return static_cast<CaptureOperations*>(Finforma); };
    for (TChartWindow* chart :
         {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
        // Until Finforma is assigned the source returns null, since casting a null pointer gives
        // null.
        chart->SetCaptureSource(capture);
        QObject::connect(chart, &TChartWindow::HintChanged, MainForm, &TMainForm::ShowHint);
    }
    Fopprt1->SetCaptureSource(capture);
    Fopprt->SetCaptureSource(capture);
    Fopprt->SetMarginSource([] { return FOPRT->MarginChoice(); });
    // Printer type 0 opens Fopprt and any other value Fopprt1.
    QObject::connect(FOPRT, &TFOPRT::ChooserWanted, MainForm, [](int printerType) {
        QWidget* chooser = printerType == 0 ? static_cast<QWidget*>(Fopprt) : Fopprt1;
        chooser->show();
        chooser->raise();
    });
    QObject::connect(MainForm, &TMainForm::FormActivate, Fshow, &TFshow::EnableTimer);
}

bool LoadQtTranslations(const QString& folder) {
    bool dialogs = false;
    for (const char* catalogue : {"qtbase_es", "qt_help_es"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLatin1String(catalogue), folder) &&
            QCoreApplication::installTranslator(translator)) {
            // Only qtbase_es decides the result; qt_help_es may fail without changing it.
            dialogs = dialogs || qstrcmp(catalogue, "qtbase_es") == 0;
        } else {
            delete translator;
        }
    }
    return dialogs;
}

void ShutDown() {
    AppHelp().Quit();
}
