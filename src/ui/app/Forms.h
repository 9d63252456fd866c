#pragma once

// The global references to the program's windows, read and written only by the start and the
// main window.

#include "LazyForm.h"

// The program's long-lived windows and the current capture window. Only the start-up and the main
// window set and read these; the windows themselves receive what they need when they are made.
class TFinforma;
class TPrinterOptionsDialog;
class TDeskJetChooser;
class TLaserChooser;
class TFrmPlot;
class TControlChartOptions;
class TPlotForm;
class TRangeChartOptions;

// The current capture window, or null while there is none.
extern TFinforma* Finforma;
extern TPlotForm* PlotForm;
extern TFrmPlot* FrmPlot;
// The dialogs and choosers, made when first used.
extern LazyForm<TControlChartOptions> OptionsDlg;
extern LazyForm<TRangeChartOptions> optdlg;
extern LazyForm<TLaserChooser> Fopprt1;
extern LazyForm<TDeskJetChooser> Fopprt;
extern LazyForm<TPrinterOptionsDialog> FOPRT;
