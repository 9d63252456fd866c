#include "SpecLimitsInput.h"

#include "Ucalculo.h"
#include "capture/Conversions.h"
#include "platform/CheckedFloat.h"
#include "platform/Errors.h"

namespace {

// Fifteen digits bring back any decimal of up to fifteen digits as it was typed.
constexpr int kShownDigits = 15;

std::optional<double> Read(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Checked::Store(StrToFloat(text));
}

} // namespace

QString SpecLimitText(const std::optional<double>& limit) {
    return limit ? FormatGeneral(*limit, kShownDigits) : QString();
}

SpecLimits ReadSpecLimits(const QString& lower, const QString& upper) {
    const SpecLimits spec{Read(lower), Read(upper)};
    if (!spec.lower && !spec.upper)
        throw RangeError(QStringLiteral("Escriba al menos uno de los dos límites."));
    if (spec.lower && spec.upper && !(*spec.lower < *spec.upper))
        throw RangeError(
            QStringLiteral("El límite inferior debe ser menor que el límite superior."));
    return spec;
}
