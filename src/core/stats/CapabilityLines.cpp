/*
 * Puts the capability figures into words, as tables and as plain lines. CapabilityTables builds
 * the tables from a CapabilityData, and CapabilityLines flattens those same tables into text, so
 * both show the same numbers. NormalityLines words the test's result, and CapabilityLines adds it
 * at the end. The number helpers choose the digits: significant digits for figures, two decimals
 * for percentages and ppm, and more digits for the mean when the limits are close together.
 */
#include "CapabilityLines.h"

#include "NormalModel.h"
#include "SpecLimitsInput.h"
#include "Ucalculo.h"
#include "platform/RegionalSettings.h"
#include "platform/SignificantDigits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kDigits = 6;
constexpr int kMostDigits = 17; // tell any two doubles apart
// Values with more digits before the point than this take the exponent form.
constexpr int kWholeDigits = 16;
// Below this a p-value is given only as a bound, not as a number.
constexpr double kSmallestP = 0.005;
constexpr double kSignificance = 0.05;

QString Number(double value) {
    return FigureText(value, kDigits);
}

QString Optional(const std::optional<double>& value, const QString& none) {
    return value ? Number(*value) : none;
}

// Parts per million beyond one limit under a normal model; none without the limit or spread.
std::optional<double> ExpectedBeyond(const std::optional<double>& limit, bool upper, double mean,
                                     double sigma) {
    // The same condition leaves a side empty when its limit is missing or the values have no
    // spread; Ppm then words it as not applicable.
    if (!limit || sigma <= 0)
        return std::nullopt;
    // Both sides become a lower tail by turning the sign of the upper distance, as ExpectedPpm
    // does for the total.
    const double z = upper ? (mean - *limit) / sigma : (*limit - mean) / sigma;
    return 1e6 * NormalCdf(z);
}

// A limit is shown through its stored text, not through Number, so that it reads as the method
// keeps it.
QString Limit(const std::optional<double>& value, const QString& stored, const QString& none) {
    return value ? SpecStoredText(value, stored) : none;
}

QString Ppm(const std::optional<double>& value) {
    return value ? FixedText(*value) : QCoreApplication::translate("CapabilityLines", "no aplica");
}

} // namespace

QString FigureText(const std::optional<double>& value) {
    return Optional(value, QCoreApplication::translate("CapabilityLines", "no aplica"));
}

// Widens the digits when the whole part needs more than were asked for, so that it is written out
// in full. Asked for 6 digits, 1234567 has exponent 6 and gets 7. From 1E16 on the digits stay as
// asked. Zero, infinities and NaN skip this, having no first digit to look at.
QString FigureText(double value, int digits) {
    digits = std::clamp(digits, 1, kMostDigits);
    if (value != 0 && std::isfinite(value)) {
        // The power of ten of the first digit once rounded: 999999,6 to six digits is 1E6.
        int exponent10 = 0;
        SignificantDigits(std::fabs(value), digits, exponent10);
        if (exponent10 >= digits && exponent10 < kWholeDigits)
            digits = exponent10 + 1;
    }
    return FormatGeneral(value, digits);
}

// The fewest digits, from kDigits up, at which the limits and the target all read differently. The
// mean is written with that many, so it can be compared with limits that are close: 100.0001 and
// 100.0002 look alike at 6 digits and separate at 7. A single value gives 6 at once.
int DigitsApart(const SpecLimits& spec) {
    std::vector<double> values;
    for (const std::optional<double>& v : {spec.lower, spec.target, spec.upper}) {
        if (v)
            values.push_back(*v);
    }
    for (int digits = kDigits; digits < kMostDigits; ++digits) {
        QStringList texts;
        for (const double v : values)
            texts.append(FigureText(v, digits));
        // If two values read the same, the list becomes shorter than the values and the next
        // number of digits is tried.
        texts.removeDuplicates();
        if (texts.size() == static_cast<qsizetype>(values.size()))
            return digits;
    }
    // Reached without comparing texts, as no greater precision would help; two equal values end
    // here too.
    return kMostDigits;
}

QString PValueClause(double p) {
    // Strictly below: a p of exactly 0.005 is still written with the equals sign.
    if (p < kSmallestP)
        return QStringLiteral("p < ") + FormatGeneral(kSmallestP, 3);
    return QStringLiteral("p = ") + FormatGeneral(p, 3);
}

QString FixedText(double value) {
    QString text = QString::number(value, 'f', 2);
    // A small negative value such as -0.001 rounds to a zero that keeps its sign, which would look
    // odd in a table. The test must come before the separator changes, since it looks for the
    // point.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    // QString::number writes a point whatever the regional settings, so the separator is put in
    // afterwards.
    return text.replace(QLatin1Char('.'), DecimalSeparator());
}

// A table without columns holds pairs of label and value. The last table has three columns, and
// each of its rows has one cell more than that, because the row's label comes first.
// CapabilityLines relies on both shapes.
std::vector<FigureTable> CapabilityTables(const CapabilityData& data) {
    const Capability& c = data.figures;
    const SpecLimits& spec = data.spec;
    std::vector<FigureTable> tables;
    tables.push_back(
        {QCoreApplication::translate("CapabilityLines", "Datos del proceso"),
         {},
         {{QCoreApplication::translate("CapabilityLines", "LIE"),
           Limit(spec.lower, spec.texts.lower,
                 QCoreApplication::translate("CapabilityLines", "sin límite"))},
          {QCoreApplication::translate("CapabilityLines", "Objetivo"),
           Limit(spec.target, spec.texts.target, QStringLiteral("—"))},
          {QCoreApplication::translate("CapabilityLines", "LSE"),
           Limit(spec.upper, spec.texts.upper,
                 QCoreApplication::translate("CapabilityLines", "sin límite"))},
          {QCoreApplication::translate("CapabilityLines", "Media"),
           FigureText(c.mean, DigitsApart(spec))},
          {QStringLiteral("n"), QString::number(c.n)},
          {QCoreApplication::translate("CapabilityLines", "S dentro"), Number(c.sigmaWithin)},
          {QCoreApplication::translate("CapabilityLines", "S general"), Number(c.sigmaOverall)},
          {QCoreApplication::translate("CapabilityLines", "Lotes"), data.lotsShort}}});
    tables.push_back(
        {QCoreApplication::translate("CapabilityLines", "Capacidad potencial (dentro)"),
         {},
         {{QStringLiteral("Cp"), FigureText(c.cp)},
          {QStringLiteral("CPL"), FigureText(c.cpl)},
          {QStringLiteral("CPU"), FigureText(c.cpu)},
          {QStringLiteral("Cpk"), FigureText(c.cpk)}}});
    tables.push_back({QCoreApplication::translate("CapabilityLines", "Capacidad global"),
                      {},
                      {{QStringLiteral("Pp"), FigureText(c.pp)},
                       {QStringLiteral("PPL"), FigureText(c.ppl)},
                       {QStringLiteral("PPU"), FigureText(c.ppu)},
                       {QStringLiteral("Ppk"), FigureText(c.ppk)},
                       {QStringLiteral("Cpm"), FigureText(c.cpm)}}});

    // A side without its limit has nothing beyond it: "no aplica", as the expected rows say.
    const auto percentRow = [&](const QString& label, double below, double above) {
        // The total can add both sides without looking at the limits, because CalcCapability
        // counts nothing beyond a limit that is missing and that side stays at zero.
        return QStringList{label,
                           spec.lower ? FixedText(below)
                                      : QCoreApplication::translate("CapabilityLines", "no aplica"),
                           spec.upper ? FixedText(above)
                                      : QCoreApplication::translate("CapabilityLines", "no aplica"),
                           FixedText(below + above)};
    };
    const auto expectedRow = [&](const QString& label, double sigma,
                                 const std::optional<double>& total) {
        // The sides are worked out here because Capability keeps only the total, so mean and sigma
        // must be the ones that total came from: the within sigma with ppmWithin, the overall one
        // with ppmOverall.
        const std::optional<double> below = ExpectedBeyond(spec.lower, false, c.mean, sigma);
        const std::optional<double> above = ExpectedBeyond(spec.upper, true, c.mean, sigma);
        return QStringList{label, Ppm(below), Ppm(above), Ppm(total)};
    };
    // The observed ppm are the percentages times 1e4: one lot of 8 beyond a limit is 12.5 % and
    // 125000 ppm.
    tables.push_back(
        {QCoreApplication::translate("CapabilityLines", "Desempeño"),
         {QCoreApplication::translate("CapabilityLines", "< LIE"),
          QCoreApplication::translate("CapabilityLines", "> LSE"),
          QCoreApplication::translate("CapabilityLines", "Total")},
         {percentRow(QCoreApplication::translate("CapabilityLines", "Observado (%)"),
                     c.percentBelow, c.percentAbove),
          percentRow(QCoreApplication::translate("CapabilityLines", "Observado (ppm)"),
                     c.percentBelow * 1e4, c.percentAbove * 1e4),
          expectedRow(QCoreApplication::translate("CapabilityLines", "Esperado dentro (ppm)"),
                      c.sigmaWithin, c.ppmWithin),
          expectedRow(QCoreApplication::translate("CapabilityLines", "Esperado general (ppm)"),
                      c.sigmaOverall, c.ppmOverall)}});
    return tables;
}

// Gives one line when the test does not apply, otherwise two: the figures and what they mean.
QStringList NormalityLines(const Capability& c) {
    const QString title =
        QCoreApplication::translate("CapabilityLines", "Normalidad (Anderson-Darling): ");
    // This must come first: with too few lots the statistic is empty as well, and the next test
    // would blame equal values for it.
    if (c.n < kMinNormalityLots)
        return {title + QCoreApplication::translate("CapabilityLines",
                                                    "no aplica (hacen falta al menos %1 lotes)")
                            .arg(kMinNormalityLots)};
    if (!c.adStatistic || !c.adPValue)
        return {title + QCoreApplication::translate("CapabilityLines",
                                                    "no aplica (todos los valores son iguales)")};
    const QString figures = QStringLiteral("A² = ") + Number(*c.adStatistic) +
                            QStringLiteral(", ") + PValueClause(*c.adPValue);
    const QString significance = FormatGeneral(kSignificance, 3);
    // A p of exactly 0.05 falls to the second text, in keeping with the ≥ it shows. The comparison
    // uses the full value, not the three digits printed.
    if (*c.adPValue < kSignificance)
        return {title + figures, QCoreApplication::translate(
                                     "CapabilityLines",
                                     "los valores no siguen una distribución normal (p < %1); los "
                                     "índices y los ppm esperados suponen que sí")
                                     .arg(significance)};
    return {title + figures,
            QCoreApplication::translate(
                "CapabilityLines",
                "nada indica que los valores no sigan una distribución normal (p ≥ %1)")
                .arg(significance)};
}

// The same text in a single line, for a place that has no room for two.
QString NormalityLine(const Capability& c) {
    return NormalityLines(c).join(QStringLiteral(": "));
}

QStringList CapabilityLines(const CapabilityData& data) {
    QStringList lines{QCoreApplication::translate("CapabilityLines", "Capacidad del método"),
                      data.lotsLine};
    // Stops before the tables: with a fault the figures are still at their defaults, and their
    // zeros would read as results.
    if (!data.fault.isEmpty()) {
        lines << QString() << data.fault;
        return lines;
    }
    for (const FigureTable& table : CapabilityTables(data)) {
        // The empty string makes a blank line that sets each block apart from the one before.
        lines << QString() << table.title;
        for (const QStringList& row : table.rows) {
            if (table.columns.isEmpty()) {
                lines << row[0] + QStringLiteral(" = ") + row[1];
                continue;
            }
            QStringList cells;
            // Cell i of the columns goes with cell i + 1 of the row, as the row's label takes the
            // first place. A line then reads label = column: value; column: value.
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                cells << table.columns[i] + QStringLiteral(": ") + row[i + 1];
            lines << row[0] + QStringLiteral(" = ") + cells.join(QStringLiteral("; "));
        }
    }
    lines << QString() << NormalityLines(data.figures);
    return lines;
}
