/*
 * Fills a ReportStyle that pins the footers of the two list sections to set lines low on the page,
 * with room for signatures, and prints a section with it. The print functions build the style
 * afresh and pass it to their namesakes in ReportLayout, which lay out and paginate the section.
 * Nothing is kept between calls.
 */
#include "LaserReport.h"
#include <QCoreApplication>

namespace LaserReport {

ReportStyle Style() {
    // Made at each use, so that its texts are in the language in force.
    ReportStyle s;
    s.clientLine = QStringLiteral("DEMO");
    s.pageTitle = QCoreApplication::translate(
        "LaserReport", "Evaluación Histórica de Métodos Analíticos por Cartas de Control");
    s.bodyFontSize = 10;
    s.left = 45;
    s.generalHeading = {14, kCentred,
                        QCoreApplication::translate("LaserReport", "Información General")};
    s.generalIdentLine = 16;
    s.lotListLine = 23;
    s.valueColumnStep = 50;
    s.rangesHeading = {
        14, 45,
        QCoreApplication::translate(
            "LaserReport", "Valores de la Amplitud Móvil del Porcentaje Recuperado de los Lotes")};
    s.firstRangeLine = 16;
    s.rangeLine = QCoreApplication::translate("LaserReport", "Amplitud Móvil  %1 =  %2");
    s.rangesIdentAnchor = Anchor::Fixed;
    s.rangesIdentLines = {45, 46, 47, 48};
    s.limitLines = {
        {14,
         QCoreApplication::translate(
             "LaserReport", "Evaluación Histórica de Métodos Analíticos por Cartas de Control"),
         nullptr},
        {16,
         QCoreApplication::translate(
             "LaserReport", "Límites de Control para el porcentaje de Recobro de los Lotes"),
         nullptr},
        {17, QCoreApplication::translate("LaserReport", "Media Aritmética = "),
         &TControlLimits::Mean},
        {18, QCoreApplication::translate("LaserReport", "Límite Superior de Control = "),
         &TControlLimits::UpperLimit},
        {19, QCoreApplication::translate("LaserReport", "Límite Inferior de Control = "),
         &TControlLimits::LowerLimit},
        {20,
         QCoreApplication::translate(
             "LaserReport",
             "Límite de Control para la Amplitud del Porcentaje de Recobro de lo Lotes"),
         nullptr},
        {21, QCoreApplication::translate("LaserReport", "Amplitud Promedio = "),
         &TControlLimits::AverageRange},
        {22, QCoreApplication::translate("LaserReport", "Límite Superior de Control = "),
         &TControlLimits::RangeUpperLimit},
        {23,
         QCoreApplication::translate(
             "LaserReport", "Cálculos de la Precisión del Porcentaje de Recobro de los Lotes"),
         nullptr},
        {24, QCoreApplication::translate("LaserReport", "Desviación Estándar = "),
         &TControlLimits::StdDev},
        {25, QCoreApplication::translate("LaserReport", "Coeficiente de Variación = "),
         &TControlLimits::CoefVar},
    };
    s.limitsIdentLines = {45, 46, 47, 48};
    s.signatures = true;
    s.generalFooterAnchor = Anchor::Fixed;
    s.generalLabelLine = 58;
    s.rangesFooterAnchor = Anchor::Fixed;
    s.rangesLabelLine = 58;
    s.limitsLabelLine = 58;
    return s;
}

void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) {
    ::PrintGeneralInfo(device, Style(), record);
}

// Four lots give three rows, numbered from 1; a single lot gives none, and the page still prints.
void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record, MovingRanges ranges) {
    ::PrintMovingRangeValues(device, Style(), record, ranges);
}

void PrintControlLimits(PrintDevice& device, const MethodRecord& record, TControlLimits limits) {
    ::PrintControlLimits(device, Style(), record, limits);
}

} // namespace LaserReport
