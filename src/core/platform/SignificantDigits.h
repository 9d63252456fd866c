#pragma once

// The exact decimal digits of a value, on which the program's number texts are built.

#include <QByteArray>
#include <QString>

// The first `digits` (1 to 18) significant digits of a non-negative finite value: its decimal
// expansion to 18 digits (correctly rounded, ties to even), then rounded half up at the digit
// kept. exponent10 is the power of ten of the first digit: 123.4 gives "1234" and 2. Throws
// FloatError for an infinity or a NaN.
QString SignificantDigits(double magnitude, int digits, int& exponent10);

// The shortest text that reads back as the finite value, as the method's block writes its
// numbers: a whole value below 2^53 without a point or exponent ("98", "1000000"), any other in
// its shortest round-trip form with "." ("999999.5", "1e-07").
QByteArray ShortestNumberText(double value);
