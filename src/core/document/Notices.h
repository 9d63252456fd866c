#pragma once

// What the program says once of a method that could not be read quite as it was written.

#include <QString>

class MethodRecord;

// The extra data after the method's lines is a block this version cannot read.
QString UnreadableExtrasNotice(const QString& fileName);
// Values written with the other decimal mark, read with it.
QString OtherMarkNotice(const QString& fileName);
// "«m.w10», lote 7: " before the message of the first lot whose value converts with neither
// decimal mark; nothing when the fault is elsewhere. The file is named as given.
QString LotFaultPlace(const MethodRecord& record, const QString& fileName);
// The first value that reads with neither decimal mark, in Spanish with its place: "«f», lote 2:
// el valor «1,2.3» no es un número."; empty when every value converts.
QString ValueFaultMessage(const MethodRecord& record, const QString& fileName);
