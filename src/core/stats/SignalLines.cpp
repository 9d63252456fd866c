/*
 * Builds the text of the signal window, from its heading to the last flagged range, and the count
 * phrases that go with it. SignalLines first settles the rules, the lot count and the limits, then
 * collects the signals of lots and ranges, and only then writes lines. Whether stages is empty
 * picks both searches and decides if a line carries a stage label, so these choices stay in step.
 * The finished lines go through WithSelection last.
 */
#include "SignalLines.h"

#include "ResultLines.h"

#include "RecordLimits.h"
#include "RuleList.h"
#include "Stages.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Used for the moving ranges only; lot values take their text from LotText.
constexpr int kPrecision = 6;

// The switch has no default, so a compiler that checks enum switches can point out a rule added
// without its description.
QString Description(SignalRule rule) {
    switch (rule) {
    case SignalRule::BeyondLimits:
        return QCoreApplication::translate("SignalLines",
                                           "un valor fuera de los límites de control");
    case SignalRule::TwoOfThreeBeyondTwoSigma:
        return QCoreApplication::translate(
            "SignalLines", "2 de 3 valores a más de 2 desviaciones estándar, del mismo lado");
    case SignalRule::FourOfFiveBeyondOneSigma:
        return QCoreApplication::translate(
            "SignalLines", "4 de 5 valores a más de 1 desviación estándar, del mismo lado");
    case SignalRule::EightOnOneSide:
        return QCoreApplication::translate("SignalLines",
                                           "8 valores seguidos del mismo lado de la media");
    case SignalRule::SixTrending:
        return QCoreApplication::translate("SignalLines",
                                           "6 valores seguidos en aumento o en descenso");
    case SignalRule::FourteenAlternating:
        return QCoreApplication::translate("SignalLines",
                                           "14 valores seguidos que suben y bajan alternadamente");
    case SignalRule::FifteenWithinOneSigma:
        return QCoreApplication::translate(
            "SignalLines", "15 valores seguidos a menos de 1 desviación estándar de la media");
    case SignalRule::EightOutsideOneSigma:
        return QCoreApplication::translate(
            "SignalLines",
            "8 valores seguidos a más de 1 desviación estándar, a ambos lados de la media");
    }
    // Reached only by a value outside the enum, which then gets an empty description.
    return QString();
}

} // namespace

QString SignalRuleText(SignalRule rule) {
    return QCoreApplication::translate("SignalLines", "Regla %1: %2")
        .arg(static_cast<int>(rule))
        .arg(Description(rule));
}

// Counts a lot whenever it differs from the one before, so the signals must come grouped by lot,
// as FindSignals returns them. Signals on lots 3, 3 and 5 give three signals in two lots; the
// order 3, 5, 3 would wrongly count three lots.
QString SignalCountText(const std::vector<Signal>& found) {
    if (found.empty())
        return QCoreApplication::translate("SignalLines", "Sin señales");
    std::size_t lots = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].lot != found[i - 1].lot)
            ++lots;
    }
    // The signal count takes its own singular or plural first, because it varies independently of
    // the lots: two signals can fall in one lot.
    const QString counted = RangeSignalCountText(found.size());
    return lots == 1 ? QCoreApplication::translate("SignalLines", "%1 en 1 lote").arg(counted)
                     : QCoreApplication::translate("SignalLines", "%1 en %2 lotes")
                           .arg(counted, QString::number(lots));
}

QString RangeSignalCountText(std::size_t count) {
    if (count == 0)
        return QCoreApplication::translate("SignalLines", "Sin señales");
    return count == 1 ? QCoreApplication::translate("SignalLines", "1 señal")
                      : QCoreApplication::translate("SignalLines", "%1 señales").arg(count);
}

// The moving ranges must already be computed for this record: without stages, FindRangeSignals
// reads ranges[1] to ranges[lotCount - 1], so five lots need entries 1 to 4.
QStringList SignalLines(const MethodRecord& record, const TControlLimits& limits,
                        const MovingRanges& ranges, const std::vector<SignalRule>& rules) {
    // Cleaned once here so that the search and the printed list of rules work from the same set.
    const std::vector<SignalRule> applied = DistinctRules(rules);
    const int lotCount = CheckedLotCount(record);
    // With stages each lot is judged against its own stage's limits, and each signal names it.
    const std::vector<StageLimits> stages =
        StagesInForce(record) ? CalcStageLimits(record) : std::vector<StageLimits>{};
    const std::vector<Signal> found = stages.empty() ? FindSignals(record, limits, applied)
                                                     : FindStageSignals(record, stages, applied);
    // The range search takes no rule list, so ranges above their limit are listed even when no
    // rule is chosen.
    const std::vector<int> rangeSignals = stages.empty()
                                              ? FindRangeSignals(ranges, lotCount, limits)
                                              : FindStageRangeSignals(ranges, stages);
    // Gives an empty text without stages, so callers can append it unconditionally. The index is
    // raised by one for display: index 0 reads "Etapa 1".
    const auto stageOf = [&stages](int lot) {
        return stages.empty() ? QString()
                              : QCoreApplication::translate("SignalLines", "Etapa %1   ")
                                    .arg(StageIndexOf(stages, lot) + 1);
    };

    const LotAnnotations annotations = record.annotations();
    QStringList lines{
        QCoreApplication::translate("SignalLines", "SEÑALES FUERA DE CONTROL"), QString(),
        QCoreApplication::translate("SignalLines", "Nombre del método: ") + record.methodName(),
        QString(), QCoreApplication::translate("SignalLines", "REGLAS APLICADAS")};
    for (const SignalRule rule : applied)
        lines.append(SignalRuleText(rule));
    if (applied.empty())
        lines.append(QCoreApplication::translate("SignalLines", "Ninguna"));

    lines.append(QString());
    lines.append(QCoreApplication::translate("SignalLines", "CARTA DE CONTROL"));
    lines.append(SignalCountText(found));
    // Passing both texts to one arg call fills the two places together, so a "%2" inside a lot's
    // name is not taken for a placeholder. A lot that breaks several rules gets one line for each.
    for (const Signal& s : found)
        lines.append(QCoreApplication::translate("SignalLines", "Lote %1 = %2   ")
                         .arg(annotations.Named(s.lot), LotText(record, s.lot)) +
                     stageOf(s.lot) + SignalRuleText(s.rule));

    lines.append(QString());
    lines.append(QCoreApplication::translate("SignalLines", "CARTA DE AMPLITUD MÓVIL"));
    lines.append(QCoreApplication::translate(
        "SignalLines", "Regla: una amplitud móvil sobre el límite superior de control"));
    lines.append(RangeSignalCountText(rangeSignals.size()));
    // The range number k goes to stageOf as a lot number, so the stage named is the one that holds
    // lot k.
    for (const int k : rangeSignals)
        lines.append(QCoreApplication::translate("SignalLines", "Amplitud Móvil (%1 ) = %2   ")
                         .arg(k)
                         .arg(FormatGeneral(ranges[k], kPrecision)) +
                     stageOf(k) + RangeLots(annotations, k));
    return WithSelection(record, lines);
}
