#include "FrmPlot.h"

TFrmPlot* FrmPlot = nullptr;

TFrmPlot::TFrmPlot(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmPlot"));
    setWindowTitle(QStringLiteral("Gráfica de la Amplitud Movil"));
}
