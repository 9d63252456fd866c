#pragma once

// How the record's stored words (RecordWords.h) are shown: in the language of the run, while the
// file keeps them as they are.

#include <QString>

// A stored word of the record, a field name with its lot numbers ("Lote 7") or a field of an
// unknown member with its name ("Especificación: lots"): its text in the language of the run.
// Any other text, such as one a user wrote, unchanged.
QString ShownRecordWord(const QString& stored);
