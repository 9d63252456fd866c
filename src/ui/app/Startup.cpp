#include "Startup.h"

#include "Forms.h"
#include "Main.h"
#include "Ufshow.h"
#include "capture/Fdatos.h"
#include "document/OutputOptions.h"
#include "platform/HelpEngine.h"
#include "platform/Language.h"
#include "platform/WindowKeys.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "plot/RangeChartOptions.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"

#include <QApplication>
#include <QCoreApplication>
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
    InstallWindowKeys();
    // The other windows belong to the main window, so they end with it. The dialogs and the
    // choosers, which nothing shows at start, are made when first used.
    MainForm = new TMainForm;
    OptionsDlg.SetMaker([] { return new TControlChartOptions(MainForm); });
    PlotForm = new TPlotForm(MainForm, [] { return OptionsDlg.Get(); });
    Fshow = new TFshow(MainForm);
    FrmPlot = new TFrmPlot(MainForm, [] { return optdlg.Get(); });
    optdlg.SetMaker([] { return new TRangeChartOptions(MainForm); });
    FOPRT.SetMaker([] {
        auto* dialog = new TPrinterOptionsDialog(MainForm);
        QObject::connect(
            dialog, &TPrinterOptionsDialog::ChooserWanted, MainForm, [](int printerType) {
                QWidget* chooser = printerType == 0 ? static_cast<QWidget*>(Fopprt) : Fopprt1;
                chooser->show();
                chooser->raise();
            });
        return dialog;
    });

    // What the windows need of one another, given as they are made.
    const CaptureSource capture = [] { return static_cast<CaptureOperations*>(Finforma); };
    // The labels of the method open now, which the report and the modal charts print.
    const std::function<JobLabels()> labels = [] {
        return MainForm != nullptr ? MainForm->PrintLabels() : JobLabels{};
    };
    Fopprt1.SetMaker([capture, labels] {
        auto* chooser = new TLaserChooser(MainForm);
        chooser->SetCaptureSource(capture);
        chooser->SetLabelsSource(labels);
        return chooser;
    });
    Fopprt.SetMaker([capture, labels] {
        auto* chooser = new TDeskJetChooser(MainForm);
        chooser->SetCaptureSource(capture);
        chooser->SetLabelsSource(labels);
        chooser->SetMarginSource([] { return FOPRT->MarginChoice(); });
        return chooser;
    });
    const std::pair<TChartWindow*, std::size_t> charts[] = {{PlotForm, 0}, {FrmPlot, 1}};
    for (const auto& [chart, index] : charts) {
        chart->SetCaptureSource(capture);
        chart->SetLabelsSource(labels);
        chart->SetMethodFileSource(
            [] { return Finforma != nullptr ? Finforma->windowTitle() : QString(); });
        chart->SetChartOptionsSource([] { return AccountOutputOptions().charts; });
        QObject::connect(chart, &TChartWindow::HintChanged, MainForm, &TMainForm::ShowHint);
        // A caption changed in a chart's options is the method's: a save writes it.
        QObject::connect(chart, &TChartWindow::CaptionsChanged, MainForm,
                         [index = index](const ChartCaptions& captions) {
                             if (MethodDocument* document = MainForm->Document()) {
                                 MethodCaptions all = document->Captions();
                                 all[index] = captions;
                                 document->SetCaptions(all);
                             }
                         });
    }
    PlotForm->SetSpecSource([]() -> std::optional<SpecLimits> {
        if (MainForm == nullptr || Finforma == nullptr)
            return std::nullopt;
        const SpecLimits spec = MainForm->Extras().spec;
        if (!spec.lower && !spec.upper)
            return std::nullopt;
        return spec;
    });
    QObject::connect(MainForm, &TMainForm::FormActivate, Fshow, &TFshow::EnableTimer);
}

bool LoadQtTranslations(const QString& folder) {
    return InstallLanguage(Language::Spanish, folder);
}

void ShutDown() {
    AppHelp().Quit();
}
