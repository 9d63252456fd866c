#pragma once

// The two text-to-number conversions every lot value and count goes through.

#include <QString>

// The integer conversion: leading blanks, then an optional sign and decimal digits, or a
// hexadecimal number after "$", "x" or "0x"; the value must fit 32 bits signed. Throws
// ConversionError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);

// The decimal conversion with the regional decimal separator: leading blanks, optional sign,
// digits with at most one separator, optional exponent, trailing blanks. Returns the extended value
// nearest to the text. Throws ConversionError "'<text>' is not a valid floating point value".
long double StrToFloat(const QString& text);
