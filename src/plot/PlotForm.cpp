#include "PlotForm.h"

TPlotForm* PlotForm = nullptr;

TPlotForm::TPlotForm(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("PlotForm"));
    setWindowTitle(QStringLiteral("Gráfica de Control"));
}
