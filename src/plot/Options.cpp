/*
 * Holds the moving-range chart's options dialog pointer, null until assigned.
 */
#include "Options.h"

Toptdlg* optdlg = nullptr;
