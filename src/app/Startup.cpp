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

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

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
