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

void ShutDown() {
    AppHelp().Quit();
}
