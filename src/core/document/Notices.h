#pragma once

// What the program says once of a method that could not be read quite as it was written.

#include <QString>

// The extra data after the method's lines is a block this version cannot read.
QString UnreadableExtrasNotice(const QString& fileName);
// Values written with the other decimal mark, read with it.
QString OtherMarkNotice(const QString& fileName);
