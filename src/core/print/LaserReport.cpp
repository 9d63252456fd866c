#include "LaserReport.h"

namespace LaserReport {

const ReportStyle& Style() {
    static const ReportStyle style = [] {
        ReportStyle s;
        s.clientLine = QStringLiteral("DEMO");
        s.pageTitle =
            QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control");
        s.bodyFontSize = 10;
        s.left = 45;
        s.generalHeading = {14, kCentred, QStringLiteral("Información General")};
        s.generalIdentLine = 16;
        s.lotListLine = 23;
        s.valueColumnStep = 50;
        s.rangesHeading = {
            14, 45,
            QStringLiteral("Valores de la Amplitud Móvil del Porcentaje Recuperado de los Lotes")};
        s.firstRangeLine = 16;
        s.rangeLine = QStringLiteral("Amplitud Móvil  %1 =  %2");
        s.rangesIdentAnchor = Anchor::Fixed;
        s.rangesIdentLines = {45, 46, 47, 48};
        s.limitLines = {
            {14, "Evaluación Histórica de Métodos Analíticos por Cartas de Control", nullptr},
            {16, "Límites de Control para el porcentaje de Recobro de los Lotes", nullptr},
            {17, "Media Aritmética = ", &TControlLimits::Mean},
            {18, "Límite Superior de Control = ", &TControlLimits::UpperLimit},
            {19, "Límite Inferior de Control = ", &TControlLimits::LowerLimit},
            {20, "Límite de Control para la Amplitud del Porcentaje de Recobro de lo Lotes",
             nullptr},
            {21, "Amplitud Promedio = ", &TControlLimits::AverageRange},
            {22, "Límite Superior de Control = ", &TControlLimits::RangeUpperLimit},
            {23, "Cálculos de la Precisión del Porcentaje de Recobro de los Lotes", nullptr},
            {24, "Desviación Estándar = ", &TControlLimits::StdDev},
            {25, "Coeficiente de Variación = ", &TControlLimits::CoefVar},
        };
        s.limitsIdentLines = {45, 46, 47, 48};
        s.signatures = true;
        s.generalFooterAnchor = Anchor::Fixed;
        s.generalLabelLine = 58;
        s.rangesFooterAnchor = Anchor::Fixed;
        s.rangesLabelLine = 58;
        s.limitsLabelLine = 58;
        return s;
    }();
    return style;
}

void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) {
    ::PrintGeneralInfo(device, Style(), record);
}

void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record, MovingRanges ranges) {
    ::PrintMovingRangeValues(device, Style(), record, ranges);
}

void PrintControlLimits(PrintDevice& device, const MethodRecord& record, TControlLimits limits) {
    ::PrintControlLimits(device, Style(), record, limits);
}

} // namespace LaserReport
