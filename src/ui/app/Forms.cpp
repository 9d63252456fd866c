/*
 * Defines the shared window references. The plain pointers start null, and the lazy ones yield
 * null until SetMaker is called.
 */
#include "Forms.h"

#include "plot/Opciones.h"
#include "plot/Options.h"
#include "print/Uopprt.h"
#include "print/Uopprt1.h"
#include "print/Uoprt.h"

TFinforma* Finforma = nullptr;
TPlotForm* PlotForm = nullptr;
TFrmPlot* FrmPlot = nullptr;
LazyForm<TOptionsDlg> OptionsDlg;
LazyForm<Toptdlg> optdlg;
LazyForm<TFopprt1> Fopprt1;
LazyForm<TFopprt> Fopprt;
LazyForm<TFOPRT> FOPRT;
