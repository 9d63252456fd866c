/*
 * Fills a ReportStyle in which the closing lines and footer follow the end of each list, and
 * prints a section with it. The print functions turn the margin choice into a style and hand it to
 * their namesakes in ReportLayout, which build the section and split it into pages. No state is
 * kept between calls.
 */
#include "DeskJetReport.h"
#include <QCoreApplication>

namespace DeskJetReport {

// Choice 1 has no case of its own: it takes the default of 3, as does a value outside 0 to 2.
int MarginFactor(int marginChoice) {
    switch (marginChoice) {
    case 0:
        return 1;
    case 2:
        return 5;
    default:
        return 3;
    }
}

ReportStyle Style(int marginChoice) {
    ReportStyle s;
    const int m = MarginFactor(marginChoice);
    s.clientLine = QStringLiteral("Quendalia");
    s.pageTitle = QCoreApplication::translate(
        "DeskJetReport", "EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL");
    s.bodyFontSize = 11;
    s.left = m;
    s.generalHeading = {10, kCentred,
                        QCoreApplication::translate("DeskJetReport", "INFORMACIÓN GENERAL")};
    s.generalIdentLine = 12;
    // The heading row stands on this line and the first lot on 20; continued pages repeat the
    // heading on 18.
    s.lotListLine = 19;
    s.valueColumnStep = 30;
    s.rangesHeading = {10, kCentred,
                       QCoreApplication::translate(
                           "DeskJetReport",
                           "VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES")};
    s.firstRangeLine = 12;
    s.rangeLine = QCoreApplication::translate("DeskJetReport", "Amplitud Móvil %1= %2");
    s.rangesIdentAnchor = Anchor::AfterList;
    s.rangesIdentLines = {2, 4, 6};
    // The title must come first and the lines must ascend: the preface starts at the second
    // entry's line, and with stages the gaps become empty rows, one between 12 and 14.
    s.limitLines = {
        {10,
         QCoreApplication::translate(
             "DeskJetReport", "EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL"),
         nullptr},
        {12,
         QCoreApplication::translate(
             "DeskJetReport", "LÍMITES DE CONTROL PARA EL PORCENTAJE DE RECOBRO DE LOS LOTES"),
         nullptr},
        {14, QCoreApplication::translate("DeskJetReport", "MEDIA ARITMÉTICA = "),
         &TControlLimits::Mean},
        {15, QCoreApplication::translate("DeskJetReport", "LÍMITE SUPERIOR DE CONTROL = "),
         &TControlLimits::UpperLimit},
        {16, QCoreApplication::translate("DeskJetReport", "LÍMITE INFERIOR DE CONTROL = "),
         &TControlLimits::LowerLimit},
        {18,
         QCoreApplication::translate(
             "DeskJetReport",
             "LÍMITE DE CONTROL PARA LA AMPLITUD DEL PORCENTAJE DE RECOBRO DE LOS LOTES"),
         nullptr},
        {20, QCoreApplication::translate("DeskJetReport", "AMPLITUD PROMEDIO = "),
         &TControlLimits::AverageRange},
        {21, QCoreApplication::translate("DeskJetReport", "LÍMITE SUPERIOR DE CONTROL = "),
         &TControlLimits::RangeUpperLimit},
        {23,
         QCoreApplication::translate(
             "DeskJetReport", "CÁLCULOS DE LA PRECISIÓN DEL PORCENTAJE DE RECOBRO DE LOS LOTES"),
         nullptr},
        {25, QCoreApplication::translate("DeskJetReport", "DESVIACIÓN ESTÁNDAR = "),
         &TControlLimits::StdDev},
        {26, QCoreApplication::translate("DeskJetReport", "COEFICIENTE DE VARIACIÓN = "),
         &TControlLimits::CoefVar},
    };
    s.limitsIdentLines = {29, 30, 31};
    s.signatures = false;
    s.generalFooterAnchor = Anchor::AfterList;
    s.generalLabelLine = 2;
    s.rangesFooterAnchor = Anchor::AfterList;
    s.rangesLabelLine = 9;
    // With stages, 27 (the last figure's line plus one) is taken off, which leaves 7 lines after
    // the list.
    s.limitsLabelLine = 34;
    s.limitsFooterAnchor = Anchor::AfterList;
    return s;
}

void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record, int marginChoice) {
    ::PrintGeneralInfo(device, Style(marginChoice), record);
}

void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record, MovingRanges ranges,
                            int marginChoice) {
    ::PrintMovingRangeValues(device, Style(marginChoice), record, ranges);
}

// With stages in force the limits passed in go unused, as the figures are then calculated from the
// record.
void PrintControlLimits(PrintDevice& device, const MethodRecord& record, TControlLimits limits,
                        int marginChoice) {
    ::PrintControlLimits(device, Style(marginChoice), record, limits);
}

} // namespace DeskJetReport
