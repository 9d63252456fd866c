/*
 * Defines the global window pointers, each null until something assigns it.
 */
#include "Forms.h"

TFinforma* Finforma = nullptr;
TPlotForm* PlotForm = nullptr;
TFrmPlot* FrmPlot = nullptr;
TOptionsDlg* OptionsDlg = nullptr;
Toptdlg* optdlg = nullptr;
TFopprt1* Fopprt1 = nullptr;
TFopprt* Fopprt = nullptr;
TFOPRT* FOPRT = nullptr;
