#pragma once

// The decimal separator of the user's regional settings.

#include <QChar>

// The user's decimal separator, read once at start; lot values are typed with it and every result
// number is written with it.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Reads the separator from the user's locale (QLocale::system()).
void LoadRegionalSettings();
