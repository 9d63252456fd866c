/*
 * Holds the control chart's options dialog pointer, null until assigned.
 */
#include "Opciones.h"

TOptionsDlg* OptionsDlg = nullptr;
