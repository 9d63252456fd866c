/*
 * Builds the text of the results, line by line: general information, moving ranges and control
 * limits, each as a list of strings. WriteReport sets the order, computing the ranges and then the
 * limits and handing each section to the caller's append function as soon as it is ready. Other
 * functions here return their lines and leave the output to the caller. Figures are written with
 * six significant digits.
 */
#include "ResultLines.h"

#include "LotSelection.h"
#include "RecordLimits.h"
#include "StageLines.h"
#include "Stages.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include <QCoreApplication>

namespace {

constexpr int kPrecision = 6;

QString Figure(double value) {
    return FormatGeneral(value, kPrecision);
}

} // namespace

// Range k joins lots k and k + 1, so k must stay below the lot count.
QString RangeLots(const LotAnnotations& annotations, int k) {
    return QCoreApplication::translate("ResultLines", "entre los lotes %1 y %2")
        .arg(annotations.Named(k), annotations.Named(k + 1));
}

// The notes are indexed by range number, so entry 0 is never asked for by MovingRangeLines, which
// starts at 1. A vector that is too short, or an empty text, means no note; an empty vector
// therefore marks nothing.
QString UnusedRangeNote(const std::vector<QString>& unused, int k) {
    const auto index = static_cast<std::size_t>(k);
    return index < unused.size() && !unused[index].isEmpty()
               ? QCoreApplication::translate("ResultLines", "   no se usa: ") + unused[index]
               : QString();
}

QStringList MovingRangeLines(const MovingRanges& ranges, int lotCount,
                             const LotAnnotations& annotations,
                             const std::vector<QString>& unused) {
    QStringList lines{
        QCoreApplication::translate(
            "ResultLines", "VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES"),
        QString()};
    // Lots with identities are named; without any, each line is as it always was.
    const bool named = annotations.HasIds();
    for (int k = 1; k <= lotCount - 1; ++k) {
        QString line =
            QCoreApplication::translate("ResultLines", "Amplitud Móvil (%1 ) = ").arg(k) +
            Figure(ranges[k]);
        if (named)
            line += QStringLiteral("   ") + RangeLots(annotations, k);
        lines.append(line + UnusedRangeNote(unused, k));
    }
    return lines;
}

// The order matters beyond the layout: RecordLimitLines cuts this list by position, taking the
// first two entries, the title and a blank, as a header and the rest as the body of each stage. A
// line added or removed at the top must be matched by both of its mid calls.
QStringList ControlLimitLines(const TControlLimits& limits) {
    return {
        QCoreApplication::translate(
            "ResultLines", "EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL"),
        QString(),
        QCoreApplication::translate(
            "ResultLines", "LÍMITES DE CONTROL PARA EL PORCENTAJE DE RECOBRO DE LOS LOTES"),
        QString(),
        QCoreApplication::translate("ResultLines", "MEDIA ARITMÉTICA = ") + Figure(limits.Mean),
        QCoreApplication::translate("ResultLines", "LÍMITE SUPERIOR DE CONTROL = ") +
            Figure(limits.UpperLimit),
        QCoreApplication::translate("ResultLines", "LÍMITE INFERIOR DE CONTROL = ") +
            Figure(limits.LowerLimit),
        QString(),
        QCoreApplication::translate(
            "ResultLines",
            "LÍMITE DE CONTROL PARA LA AMPLITUD DEL PORCENTAJE DE RECOBRO DE LOS LOTES"),
        QString(),
        QCoreApplication::translate("ResultLines", "AMPLITUD PROMEDIO = ") +
            Figure(limits.AverageRange),
        QCoreApplication::translate("ResultLines", "LÍMITE SUPERIOR DE CONTROL = ") +
            Figure(limits.RangeUpperLimit),
        QString(),
        QCoreApplication::translate(
            "ResultLines", "CÁLCULOS DE LA PRECISIÓN DEL PORCENTAJE DE RECOBRO DE LOS LOTES"),
        QString(),
        QCoreApplication::translate("ResultLines", "DESVIACIÓN ESTÁNDAR = ") +
            Figure(limits.StdDev),
        QCoreApplication::translate("ResultLines", "COEFICIENTE DE VARIACIÓN = ") +
            Figure(limits.CoefVar),
    };
}

QStringList RecordLimitLines(const MethodRecord& record, const TControlLimits& limits) {
    if (!StagesInForce(record))
        return ControlLimitLines(limits);
    const LotAnnotations annotations = record.annotations();
    // The stages are computed again from the record; the limits passed in are printed only when no
    // stages are in force.
    const std::vector<StageLimits> stages = CalcStageLimits(record);
    // Keeps just the title and its blank line, so the figures formatted from limits are dropped
    // here and the title appears once however many stages follow.
    QStringList lines = ControlLimitLines(limits).mid(0, 2);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (i > 0)
            lines.append(QString());
        lines.append(StageHeading(annotations, i, stages[i]));
        lines.append(QString());
        // A stage without limits shows the reason in place of its figures, and the stages after it
        // are still printed.
        if (stages[i].HasLimits())
            lines += ControlLimitLines(stages[i].limits).mid(2);
        else
            lines.append(stages[i].fault);
    }
    return lines;
}

QStringList WithSelection(const MethodRecord& record, QStringList lines) {
    QStringList selection = SelectionLines(record);
    if (selection.isEmpty())
        return lines;
    // The blank line separates the selection from the result, and is added only when there is a
    // selection to show.
    selection.append(QString());
    return selection + lines;
}

// The count is printed as the record's own text, while the rows below follow lotCount; with 0 the
// list of lots is left empty under its heading.
QStringList GeneralInfoLines(const MethodRecord& record, int lotCount) {
    QStringList lines{
        QCoreApplication::translate(
            "ResultLines", "EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL"),
        QString(),
        QCoreApplication::translate("ResultLines", "Información General"),
        QString(),
        QCoreApplication::translate("ResultLines", "Nombre del método: ") + record.methodName(),
        QCoreApplication::translate("ResultLines", "Nombre del Analista: ") + record.analyst(),
        QCoreApplication::translate("ResultLines", "Fecha: ") + record.date(),
        QCoreApplication::translate("ResultLines", "Número de Lotes:"),
        record.lotCountText(),
        QString(),
    };
    const QString gap(15, QLatin1Char(' '));
    lines.append(gap + QCoreApplication::translate("ResultLines", "LOTES"));
    const LotAnnotations annotations = record.annotations();
    for (int k = 1; k <= lotCount; ++k)
        lines.append(annotations.Named(k) + gap + LotText(record, k));
    lines.append(QString());
    return lines;
}

// Sections are appended as they are computed, so if a later step throws, the earlier ones have
// already reached the caller. The ranges and limits are also left in the caller's objects.
void WriteReport(const MethodRecord& record, MovingRanges& ranges, TControlLimits& limits,
                 const std::function<void(const QString&)>& append) {
    const auto appendAll = [&append](const QStringList& lines) {
        for (const QString& line : lines)
            append(line);
    };
    const int lotCount = LotCount(record);
    appendAll(WithSelection(record, GeneralInfoLines(record, lotCount)));
    // Must come before MovingRangeLines, which reads the ranges. The limits are computed after
    // that section is written, so a selection that leaves no limits does not keep the ranges from
    // being shown.
    CalcMovingRanges(record, ranges);
    appendAll(MovingRangeLines(ranges, lotCount, record.annotations(), UnusedRanges(record)));
    append(QString());
    CalcRecordLimits(record, limits, ranges);
    appendAll(RecordLimitLines(record, limits));
}
