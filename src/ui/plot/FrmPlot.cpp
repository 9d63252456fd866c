/*
 * Builds the shared chart window with the moving-range parameters, its caption and help context
 * 14.
 */
#include "FrmPlot.h"

TFrmPlot::TFrmPlot(QWidget* parent, std::function<TOptionsDialog*()> options)
    : TChartWindow(parent, tr("Gráfica de la Amplitud Movil"), 14,
                   ChartParameters::MovingRangeChart(), std::move(options)) {
    setObjectName(QStringLiteral("FrmPlot"));
}
