/*
 * Sets up the control chart window, reading OptionsDlg at each request rather than at
 * construction.
 */
#include "PlotForm.h"

#include "Opciones.h"

TPlotForm* PlotForm = nullptr;

TPlotForm::TPlotForm(QWidget* parent)
    : TChartWindow(parent, QStringLiteral("Gráfica de Control"), 13,
                   ChartParameters::ControlChart(),
                   [] { return static_cast<TOptionsDialog*>(OptionsDlg); }) {
    setObjectName(QStringLiteral("PlotForm"));
}
