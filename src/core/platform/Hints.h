#pragma once

// The short and long parts of a command's hint.

#include <QString>

// A hint is "short|long"; a hint without "|" is its own short and long part. The short part is
// the tool tip, the long part goes to the status line.
inline QString HintShort(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}
inline QString HintLong(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
