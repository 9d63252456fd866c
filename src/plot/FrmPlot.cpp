/*
 * Sets up the moving-range chart window; the options dialog is looked up at each request, so
 * optdlg may be assigned later.
 */
#include "FrmPlot.h"

#include "Options.h"

TFrmPlot* FrmPlot = nullptr;

TFrmPlot::TFrmPlot(QWidget* parent)
    : TChartWindow(parent, QStringLiteral("Gráfica de la Amplitud Movil"), 14,
                   ChartParameters::MovingRangeChart(),
                   [] { return static_cast<TOptionsDialog*>(optdlg); }) {
    setObjectName(QStringLiteral("FrmPlot"));
}
