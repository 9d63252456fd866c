#pragma once

// The note of the excluded lots that follows a summary of the lots a figure uses.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// "; excluidos: 7, 12" for lot numbers in their order (a list of them, or a map keyed by them);
// empty when there are none.
template <typename Lots> QString ExcludedNote(const Lots& lots) {
    QStringList numbers;
    for (const auto& lot : lots) {
        if constexpr (requires { lot.first; })
            numbers.append(QString::number(lot.first));
        else
            numbers.append(QString::number(lot));
    }
    if (numbers.isEmpty())
        return QString();
    return QCoreApplication::translate("ExcludedNote", "; excluidos: ") +
           numbers.join(QStringLiteral(", "));
}
