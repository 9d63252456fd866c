/*
 * Builds the texts that name the stages from the annotations, whose stages pair a starting lot
 * with a reason. The heading and the label look the reason up by the stage's first lot. The
 * summary narrows the annotations to the record's lots, then adds the exclusions, the baseline and
 * the faults to one line in that order.
 */
#include "StageLines.h"

#include "ExcludedNote.h"
#include "capture/LotAnnotations.h"
#include "capture/MethodRecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Lets a fault, worded as a sentence of its own, follow a semicolon. The empty test comes first
// because front() needs a character.
QString LowerFirst(const QString& text) {
    return text.isEmpty() ? text : text.front().toLower() + text.mid(1);
}

} // namespace

QString StageHeading(const LotAnnotations& annotations, std::size_t index,
                     const StageLimits& stage) {
    const QString heading = QCoreApplication::translate("StageLines", "Etapa %1 (lotes %2 a %3)")
                                .arg(index + 1)
                                .arg(stage.first)
                                .arg(stage.last);
    const auto reason = annotations.stages.find(stage.first);
    return index == 0 || reason == annotations.stages.end()
               ? heading
               : heading + QStringLiteral(": ") + reason->second;
}

QString StageLabel(const LotAnnotations& annotations, std::size_t index, int first) {
    const auto reason = annotations.stages.find(first);
    const QString label = QCoreApplication::translate("StageLines", "Etapa %1").arg(index + 1);
    return reason == annotations.stages.end() ? label
                                              : label + QStringLiteral(": ") + reason->second;
}

QString StagesSummary(const MethodRecord& record) {
    const int count = CheckedLotCount(record);
    const LotAnnotations annotations = record.annotations().Within(count);
    if (annotations.unreadable || annotations.stages.empty())
        return QString();
    // Only the starts after the opening stage are stored, so starts at lots 26 and 38 make 2 + 1 =
    // 3 stages.
    QString text =
        QCoreApplication::translate("StageLines", "Límites calculados por etapas (%1 etapas)")
            .arg(annotations.stages.size() + 1);
    text += ExcludedNote(annotations.exclusions);
    // A last of 0 stands for the record's last lot, so 1 and 0 together mean that no baseline is
    // set.
    if (annotations.first != 1 || annotations.last != 0)
        text +=
            QCoreApplication::translate("StageLines", "; no se usa la base de los lotes %1 a %2")
                .arg(annotations.first)
                .arg(annotations.last == 0 ? count : annotations.last);
    // A stage without limits is said here, in every output, and its own place says why.
    for (const QString& fault : StageFaults(annotations, count))
        text += QStringLiteral("; ") + LowerFirst(fault.section(QStringLiteral(": "), 0, 0));
    return text;
}
