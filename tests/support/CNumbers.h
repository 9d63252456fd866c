#pragma once

// Number texts for building test inputs and expectations, always with ".", whatever locale the C
// library runs in: the suite also runs in a Spanish session.

#include <QString>

// The value with `decimals` digits after the point.
QString CFixed(long double value, int decimals);
// The value nearest to a text such as "-1.25e1".
long double CParse(const QString& text);
