#include "RegionalSettings.h"

#include <QLocale>

namespace {
QChar gDecimalSeparator = QLatin1Char('.');
}

QChar DecimalSeparator() {
    return gDecimalSeparator;
}

void SetDecimalSeparator(QChar separator) {
    gDecimalSeparator = separator;
}

void LoadRegionalSettings() {
    const QString separator = QLocale::system().decimalPoint();
    // A locale could in principle give a multi-character separator; keep the default then.
    if (separator.size() == 1)
        SetDecimalSeparator(separator.front());
}
