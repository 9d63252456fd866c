#pragma once

// The words a method's file stores in its history: the names of the fields a save changed, the
// texts some of their values stand for, and a signature's meaning. They are the record's own
// vocabulary, NOT texts of the interface: the history's fingerprints and signatures cover them,
// and a method saved or signed by the program in any language must hold the very same bytes, so
// they are never marked for translation. Where one is shown, ShownRecordWord (RecordWordTexts.h)
// gives its text in the language of the run.

#include <QString>
#include <QStringList>

namespace RecordWords {

// A signature's meaning.
inline const QString kApproved = QStringLiteral("Aprobó");
inline const QString kPerformed = QStringLiteral("Realizó");
inline const QString kReviewed = QStringLiteral("Revisó");
// In the order a signer is offered them.
inline const QStringList kSignatureMeanings{kPerformed, kReviewed, kApproved};

// The fields of a change. %1: a lot's number.
inline const QString kAnalyst = QStringLiteral("Analista");
inline const QString kBaseline = QStringLiteral("Lotes de los límites");
inline const QString kCapabilityLots = QStringLiteral("Lotes de la capacidad");
inline const QString kControlTitle = QStringLiteral("Título de la carta de control");
inline const QString kControlXAxis = QStringLiteral("Eje X de la carta de control");
inline const QString kControlYAxis = QStringLiteral("Eje Y de la carta de control");
inline const QString kDate = QStringLiteral("Fecha");
inline const QString kLot = QStringLiteral("Lote %1");
inline const QString kLotCount = QStringLiteral("Número de lotes");
inline const QString kLotExclusion = QStringLiteral("Exclusión del lote %1");
inline const QString kLotIdentity = QStringLiteral("Identificación del lote %1");
inline const QString kMethodName = QStringLiteral("Nombre del método");
inline const QString kRangeTitle = QStringLiteral("Título de la carta de rangos móviles");
inline const QString kRangeXAxis = QStringLiteral("Eje X de la carta de rangos móviles");
inline const QString kRangeYAxis = QStringLiteral("Eje Y de la carta de rangos móviles");
inline const QString kSpecLower = QStringLiteral("Límite inferior de especificación");
inline const QString kSpecTarget = QStringLiteral("Objetivo de la especificación");
inline const QString kSpecUpper = QStringLiteral("Límite superior de especificación");
inline const QString kStage = QStringLiteral("Etapa desde el lote %1");

// The fields of a member this version does not know: the prefix, then the member's own name.
inline const QString kBaselineMember = QStringLiteral("Lotes de los límites: ");
inline const QString kOtherMember = QStringLiteral("Dato adicional: ");
inline const QString kSpecMember = QStringLiteral("Especificación: ");

// Values of the fields above. The baseline: %1 (and %2) lot numbers.
inline const QString kBaselineRange = QStringLiteral("%1 a %2");
inline const QString kBaselineToLast = QStringLiteral("%1 al último");
// The capability's choice of lots.
inline const QString kLotsAll = QStringLiteral("todos los lotes no excluidos");
inline const QString kLotsOfLimits = QStringLiteral("solo los lotes de los límites");
inline const QString kLotsOfStage = QStringLiteral("la etapa actual");

// A record setting in force at a save (the trace on printed pages, the reason asked).
inline const QString kSettingOff = QStringLiteral("desactivada");
inline const QString kSettingOn = QStringLiteral("activada");

// Every word above, for the table that shows them.
inline const QStringList kAll{kApproved,
                              kPerformed,
                              kReviewed,
                              kAnalyst,
                              kBaseline,
                              kCapabilityLots,
                              kControlTitle,
                              kControlXAxis,
                              kControlYAxis,
                              kDate,
                              kLot,
                              kLotCount,
                              kLotExclusion,
                              kLotIdentity,
                              kMethodName,
                              kRangeTitle,
                              kRangeXAxis,
                              kRangeYAxis,
                              kSpecLower,
                              kSpecTarget,
                              kSpecUpper,
                              kStage,
                              kBaselineMember,
                              kOtherMember,
                              kSpecMember,
                              kBaselineRange,
                              kBaselineToLast,
                              kLotsAll,
                              kLotsOfLimits,
                              kLotsOfStage,
                              kSettingOff,
                              kSettingOn};

} // namespace RecordWords
