#include "CsvExport.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/RegionalSettings.h"
#include "stats/LotSelection.h"
#include "stats/Ucalculo.h"

#include <QStringList>

#include <utility>

namespace {

constexpr int kPrecision = 6;

} // namespace

QByteArray EncodeCsv(const MethodRecord& record) {
    const QChar separator = DecimalSeparator() == u',' ? QChar(u';') : QChar(u',');
    const int lotCount = StrToInt(record.lotCountText());
    MovingRanges ranges;
    TControlLimits limits;
    CalcRecordLimits(record, limits, ranges);

    QStringList rows;
    // No field needs quotes: a value that converts holds neither separator nor quote.
    const auto row = [&rows, separator](const QStringList& fields) {
        rows.append(fields.join(separator));
    };
    row({QStringLiteral("Lote"), QStringLiteral("Valor"), QStringLiteral("Amplitud móvil")});
    for (int lot = 1; lot <= lotCount; ++lot)
        row({QString::number(lot), LotText(record, lot),
             lot == 1 ? QString() : FormatGeneral(ranges[lot - 1], kPrecision)});
    const std::pair<const char16_t*, double> figures[] = {
        {u"Media aritmética", limits.Mean},
        {u"Límite superior de control", limits.UpperLimit},
        {u"Límite inferior de control", limits.LowerLimit},
        {u"Amplitud promedio", limits.AverageRange},
        {u"Límite superior de control de la amplitud", limits.RangeUpperLimit},
        {u"Desviación estándar", limits.StdDev},
        {u"Coeficiente de variación", limits.CoefVar},
    };
    row({});
    for (const auto& [name, value] : figures)
        row({QString::fromUtf16(name), FormatGeneral(value, kPrecision)});
    return QByteArray("\xEF\xBB\xBF") + rows.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}
