#pragma once

// The texts of the stages: the heading over a stage's figures, its label on the charts, and the
// line that says the limits come from stages.

#include "Stages.h"

#include <QString>

#include <cstddef>

class MethodRecord;

// "Etapa 2 (lotes 26 a 40): Columna nueva C18-0042", over a stage's figures; the first stage,
// which no change starts, has no reason.
QString StageHeading(const LotAnnotations& annotations, std::size_t index,
                     const StageLimits& stage);
// "Etapa 2: Columna nueva C18-0042", at the stage's start on the charts.
QString StageLabel(const LotAnnotations& annotations, std::size_t index, int first);

// The line that says the limits come from stages, said once in every output: "Límites calculados
// por etapas (3 etapas); excluidos: 7, 12; no se usa la base de los lotes 1 a 20; la etapa 3
// (lotes 38 a 38) no deja límites" (the baseline is named only when one is set, a stage only when
// it leaves no limits). Empty for a method without stages.
QString StagesSummary(const MethodRecord& record);
