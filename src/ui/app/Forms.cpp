/*
 * Defines the shared window references: three plain pointers that start null, and lazy ones that
 * make no window before a maker is set.
 */
#include "Forms.h"

#include "plot/ControlChartOptions.h"
#include "plot/RangeChartOptions.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"

TFinforma* Finforma = nullptr;
TPlotForm* PlotForm = nullptr;
TFrmPlot* FrmPlot = nullptr;
LazyForm<TControlChartOptions> OptionsDlg;
LazyForm<TRangeChartOptions> optdlg;
LazyForm<TLaserChooser> Fopprt1;
LazyForm<TDeskJetChooser> Fopprt;
LazyForm<TPrinterOptionsDialog> FOPRT;
