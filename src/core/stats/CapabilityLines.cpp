/*
 * Turns computed capability data into text, first as tables of strings and then as plain lines
 * built from those same tables, so both forms show the same figures. The lines open with the title
 * and the lots, and stop at the fault when there is one. An absent figure becomes a text here, so
 * callers need not test the optionals. The expected ppm of each side are worked out here from the
 * mean and a standard deviation, while their totals arrive already computed.
 */
#include "CapabilityLines.h"

#include "NormalModel.h"
#include "Ucalculo.h"
#include "platform/RegionalSettings.h"

namespace {

constexpr int kDigits = 6;
constexpr double kSmallestP = 0.005;
constexpr double kSignificance = 0.05;

QString Number(double value) {
    return FormatGeneral(value, kDigits);
}

// The caller picks the text for an absent value, because a missing limit, a missing target and an
// index that does not apply read differently.
QString Optional(const std::optional<double>& value, const QString& none) {
    return value ? Number(*value) : none;
}

// Parts per million beyond one limit under a normal model; none without the limit or spread.
std::optional<double> ExpectedBeyond(const std::optional<double>& limit, bool upper, double mean,
                                     double sigma) {
    // A zero deviation would divide by zero below, so lots that are all equal get no expected
    // share.
    if (!limit || sigma <= 0)
        return std::nullopt;
    // Both sides are turned into a lower tail, so one function serves them and no small tail is
    // lost in a subtraction from 1. With mean 100, sigma 2.5 and limits 95 and 105, z is -2 on
    // either side, about 22750 ppm each.
    const double z = upper ? (mean - *limit) / sigma : (*limit - mean) / sigma;
    return 1e6 * NormalCdf(z);
}

QString Ppm(const std::optional<double>& value) {
    return value ? FixedText(*value) : QStringLiteral("no aplica");
}

} // namespace

QString FigureText(const std::optional<double>& value) {
    return Optional(value, QStringLiteral("no aplica"));
}

QString PValueClause(double p) {
    // Below the threshold a bound is printed instead of the value; exactly 0.005 still prints as
    // "p =".
    if (p < kSmallestP)
        return QStringLiteral("p < ") + FormatGeneral(kSmallestP, 3);
    return QStringLiteral("p = ") + FormatGeneral(p, 3);
}

QString FixedText(double value) {
    // QString::number writes a point whatever the locale, so the comparison with "-0.00" has to
    // come before the decimal mark is replaced. A value such as -0.001 rounds to "-0.00" and would
    // otherwise show a minus sign on zero.
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), DecimalSeparator());
}

// Does not look at the fault: for data without figures it would print the defaults as if they were
// results, so the caller checks first.
std::vector<FigureTable> CapabilityTables(const CapabilityData& data) {
    const Capability& c = data.figures;
    const SpecLimits& spec = data.spec;
    std::vector<FigureTable> tables;
    // Empty headings mark a table of label and value pairs; CapabilityLines relies on that to
    // choose its line format.
    tables.push_back({QStringLiteral("Datos del proceso"),
                      {},
                      {{QStringLiteral("LIE"), Optional(spec.lower, QStringLiteral("sin límite"))},
                       {QStringLiteral("Objetivo"), Optional(spec.target, QStringLiteral("—"))},
                       {QStringLiteral("LSE"), Optional(spec.upper, QStringLiteral("sin límite"))},
                       {QStringLiteral("Media"), Number(c.mean)},
                       {QStringLiteral("n"), QString::number(c.n)},
                       {QStringLiteral("S dentro"), Number(c.sigmaWithin)},
                       {QStringLiteral("S general"), Number(c.sigmaOverall)},
                       {QStringLiteral("Lotes"), data.lotsShort}}});
    tables.push_back({QStringLiteral("Capacidad potencial (dentro)"),
                      {},
                      {{QStringLiteral("Cp"), FigureText(c.cp)},
                       {QStringLiteral("CPL"), FigureText(c.cpl)},
                       {QStringLiteral("CPU"), FigureText(c.cpu)},
                       {QStringLiteral("Cpk"), FigureText(c.cpk)}}});
    tables.push_back({QStringLiteral("Capacidad global"),
                      {},
                      {{QStringLiteral("Pp"), FigureText(c.pp)},
                       {QStringLiteral("PPL"), FigureText(c.ppl)},
                       {QStringLiteral("PPU"), FigureText(c.ppu)},
                       {QStringLiteral("Ppk"), FigureText(c.ppk)},
                       {QStringLiteral("Cpm"), FigureText(c.cpm)}}});

    // A side without its limit has nothing beyond it: "no aplica", as the expected rows say.
    const auto percentRow = [&](const QString& label, double below, double above) {
        return QStringList{label, spec.lower ? FixedText(below) : QStringLiteral("no aplica"),
                           spec.upper ? FixedText(above) : QStringLiteral("no aplica"),
                           FixedText(below + above)};
    };
    // The total is passed in, not added up from the two sides, so it can be present or absent
    // independently of them.
    const auto expectedRow = [&](const QString& label, double sigma,
                                 const std::optional<double>& total) {
        const std::optional<double> below = ExpectedBeyond(spec.lower, false, c.mean, sigma);
        const std::optional<double> above = ExpectedBeyond(spec.upper, true, c.mean, sigma);
        return QStringList{label, Ppm(below), Ppm(above), Ppm(total)};
    };
    // One percent is 10000 ppm, hence the factor: 2.5 % observed beyond a limit becomes 25000,00
    // ppm.
    tables.push_back(
        {QStringLiteral("Desempeño"),
         {QStringLiteral("< LIE"), QStringLiteral("> LSE"), QStringLiteral("Total")},
         {percentRow(QStringLiteral("Observado (%)"), c.percentBelow, c.percentAbove),
          percentRow(QStringLiteral("Observado (ppm)"), c.percentBelow * 1e4, c.percentAbove * 1e4),
          expectedRow(QStringLiteral("Esperado dentro (ppm)"), c.sigmaWithin, c.ppmWithin),
          expectedRow(QStringLiteral("Esperado general (ppm)"), c.sigmaOverall, c.ppmOverall)}});
    return tables;
}

QStringList NormalityLines(const Capability& c) {
    const QString title = QStringLiteral("Normalidad (Anderson-Darling): ");
    // Tested before the missing statistic, because too few lots also leave it empty and the reason
    // given would then be the wrong one.
    if (c.n < kMinNormalityLots)
        return {title +
                QStringLiteral("no aplica (hacen falta al menos %1 lotes)").arg(kMinNormalityLots)};
    // With enough lots, an absent statistic is put down to values without spread.
    if (!c.adStatistic || !c.adPValue)
        return {title + QStringLiteral("no aplica (todos los valores son iguales)")};
    const QString figures = QStringLiteral("A² = ") + Number(*c.adStatistic) +
                            QStringLiteral(", ") + PValueClause(*c.adPValue);
    const QString significance = FormatGeneral(kSignificance, 3);
    // Decided on the unrounded p, not on the three digits shown; exactly 0.05 goes to the second
    // wording, which says p ≥ 0,05.
    if (*c.adPValue < kSignificance)
        return {title + figures,
                QStringLiteral("los valores no siguen una distribución normal (p < %1); los "
                               "índices y los ppm esperados suponen que sí")
                    .arg(significance)};
    return {title + figures,
            QStringLiteral("nada indica que los valores no sigan una distribución normal (p ≥ %1)")
                .arg(significance)};
}

QString NormalityLine(const Capability& c) {
    // A test that does not apply gives a single element, which join returns unchanged without a
    // trailing separator.
    return NormalityLines(c).join(QStringLiteral(": "));
}

QStringList CapabilityLines(const CapabilityData& data) {
    QStringList lines{QStringLiteral("Capacidad del método"), data.lotsLine};
    // Returns before the tables, since the figures hold only defaults here.
    if (!data.fault.isEmpty()) {
        lines << QString() << data.fault;
        return lines;
    }
    for (const FigureTable& table : CapabilityTables(data)) {
        lines << QString() << table.title;
        for (const QStringList& row : table.rows) {
            if (table.columns.isEmpty()) {
                lines << row[0] + QStringLiteral(" = ") + row[1];
                continue;
            }
            QStringList cells;
            // Cell 0 of a row is its label, so heading i belongs to cell i + 1. A row comes out as
            // "Observado (%) = < LIE: 0,00; > LSE: 2,50; Total: 2,50".
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                cells << table.columns[i] + QStringLiteral(": ") + row[i + 1];
            lines << row[0] + QStringLiteral(" = ") + cells.join(QStringLiteral("; "));
        }
    }
    // Adds one or two lines, depending on whether there is a verdict to go with the figures.
    lines << QString() << NormalityLines(data.figures);
    return lines;
}
