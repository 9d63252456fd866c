/*
 * Builds the shared chart window with the control-chart parameters, its caption and help context
 * 13.
 */
#include "PlotForm.h"

TPlotForm::TPlotForm(QWidget* parent, std::function<TOptionsDialog*()> options)
    : TChartWindow(parent, tr("Gráfica de Control"), 13, ChartParameters::ControlChart(),
                   std::move(options)) {
    setObjectName(QStringLiteral("PlotForm"));
}
