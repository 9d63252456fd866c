#include "Startup.h"

#include "Main.h"
#include "Ufshow.h"
#include "platform/HelpEngine.h"
#include "plot/FrmPlot.h"
#include "plot/Opciones.h"
#include "plot/Options.h"
#include "plot/PlotForm.h"
#include "print/Uopprt.h"
#include "print/Uopprt1.h"
#include "print/Uoprt.h"

#include <QCoreApplication>
#include <QTranslator>

void CreateForms() {
    // The other windows belong to the main window, so they end with it.
    MainForm = new TMainForm;
    OptionsDlg = new TOptionsDlg(MainForm);
    PlotForm = new TPlotForm(MainForm);
    Fopprt1 = new TFopprt1(MainForm);
    Fshow = new TFshow(MainForm);
    FrmPlot = new TFrmPlot(MainForm);
    optdlg = new Toptdlg(MainForm);
    FOPRT = new TFOPRT(MainForm);
    Fopprt = new TFopprt(MainForm);
    QObject::connect(MainForm, &TMainForm::FormActivate, Fshow, &TFshow::EnableTimer);
}

bool LoadQtTranslations(const QString& folder) {
    bool dialogs = false;
    for (const char* catalogue : {"qtbase_es", "qt_help_es"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLatin1String(catalogue), folder) &&
            QCoreApplication::installTranslator(translator)) {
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
