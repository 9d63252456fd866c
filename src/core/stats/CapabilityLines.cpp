#include "CapabilityLines.h"

#include "Ucalculo.h"

namespace {

constexpr int kDigits = 6;
constexpr double kSmallestP = 0.005;

QString Number(double value) {
    return FormatGeneral(value, kDigits);
}

QString LimitText(const std::optional<double>& limit) {
    return limit ? Number(*limit) : QStringLiteral("sin límite");
}

QString Percent(double value) {
    return Number(value) + QStringLiteral(" %");
}

QString Ppm(const std::optional<double>& value) {
    return value ? Number(*value) + QStringLiteral(" ppm") : QStringLiteral("no aplica");
}

QString Normality(const Capability& c) {
    if (!c.adStatistic || !c.adPValue)
        return QStringLiteral("no aplica (hacen falta 3 lotes con valores distintos)");
    return QStringLiteral("A² = ") + Number(*c.adStatistic) + QStringLiteral(", p = ") +
           PValueText(*c.adPValue);
}

} // namespace

QString FigureText(const std::optional<double>& value) {
    return value ? Number(*value) : QStringLiteral("no aplica");
}

QString PValueText(double p) {
    if (p < kSmallestP)
        return QStringLiteral("< ") + FormatGeneral(kSmallestP, 3);
    return FormatGeneral(p, 3);
}

QStringList CapabilityLines(const Capability& c, const SpecLimits& spec) {
    return {
        QStringLiteral("Capacidad del método"),
        QString(),
        QStringLiteral("Lotes usados = %1").arg(c.n),
        QStringLiteral("Límite inferior de especificación (LIE) = ") + LimitText(spec.lower),
        QStringLiteral("Límite superior de especificación (LSE) = ") + LimitText(spec.upper),
        QStringLiteral("Media = ") + Number(c.mean),
        QStringLiteral("Desviación estándar dentro (amplitud móvil) = ") + Number(c.sigmaWithin),
        QStringLiteral("Desviación estándar general = ") + Number(c.sigmaOverall),
        QString(),
        QStringLiteral("Capacidad con la desviación dentro:"),
        QStringLiteral("Cp = ") + FigureText(c.cp),
        QStringLiteral("Cpk = ") + FigureText(c.cpk),
        QStringLiteral("Cpu = ") + FigureText(c.cpu),
        QStringLiteral("Cpl = ") + FigureText(c.cpl),
        QString(),
        QStringLiteral("Desempeño con la desviación general:"),
        QStringLiteral("Pp = ") + FigureText(c.pp),
        QStringLiteral("Ppk = ") + FigureText(c.ppk),
        QStringLiteral("Ppu = ") + FigureText(c.ppu),
        QStringLiteral("Ppl = ") + FigureText(c.ppl),
        QString(),
        QStringLiteral("Lotes por debajo del LIE = ") + Percent(c.percentBelow),
        QStringLiteral("Lotes por encima del LSE = ") + Percent(c.percentAbove),
        QStringLiteral("Fuera de especificación esperado (dentro) = ") + Ppm(c.ppmWithin),
        QStringLiteral("Fuera de especificación esperado (general) = ") + Ppm(c.ppmOverall),
        QString(),
        QStringLiteral("Normalidad (Anderson-Darling): ") + Normality(c),
    };
}

QStringList CapabilityShortLines(const Capability& c, const SpecLimits& spec) {
    QStringList lines{QStringLiteral("n = %1").arg(c.n),
                      QStringLiteral("Media = ") + Number(c.mean),
                      QStringLiteral("S dentro = ") + Number(c.sigmaWithin),
                      QStringLiteral("S general = ") + Number(c.sigmaOverall)};
    if (spec.lower)
        lines.append(QStringLiteral("LIE = ") + Number(*spec.lower));
    if (spec.upper)
        lines.append(QStringLiteral("LSE = ") + Number(*spec.upper));
    lines << QStringLiteral("Cp = ") + FigureText(c.cp)
          << QStringLiteral("Cpk = ") + FigureText(c.cpk)
          << QStringLiteral("Pp = ") + FigureText(c.pp)
          << QStringLiteral("Ppk = ") + FigureText(c.ppk)
          << QStringLiteral("PPM dentro = ") + FigureText(c.ppmWithin)
          << QStringLiteral("PPM general = ") + FigureText(c.ppmOverall)
          << QStringLiteral("Normalidad: p = ") +
                 (c.adPValue ? PValueText(*c.adPValue) : QStringLiteral("no aplica"));
    return lines;
}
