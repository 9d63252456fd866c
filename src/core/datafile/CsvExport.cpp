#include "CsvExport.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/PageTrace.h"
#include "platform/RegionalSettings.h"
#include "stats/LotSelection.h"
#include "stats/Ucalculo.h"

#include <QStringList>

#include <utility>

namespace {

constexpr int kPrecision = 6;

// A field that holds the separator, a quote or a line end goes in quotes, its quotes doubled.
QString Field(const QString& text, QChar separator) {
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return QLatin1Char('"') + QString(text).replace(u'"', QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QChar CsvSeparator() {
    return DecimalSeparator() == u',' ? QChar(u';') : QChar(u',');
}

QByteArray CsvRow(const QStringList& fields, QChar separator) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(Field(field, separator));
    return (quoted.join(separator) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray EncodeCsv(const MethodRecord& record, const CsvSource& source) {
    const QChar separator = CsvSeparator();
    const int lotCount = CheckedLotCount(record);
    MovingRanges ranges;
    TControlLimits limits;
    CalcRecordLimits(record, limits, ranges);

    QByteArray bytes(kCsvStart);
    const auto row = [&bytes, separator](const QStringList& fields) {
        bytes += CsvRow(fields, separator);
    };
    // A selection in force is said first; without one the file is as it always was.
    const QStringList selection = SelectionLines(record);
    for (const QString& line : selection)
        row({line});
    if (!selection.isEmpty())
        row({});
    const LotAnnotations annotations = record.annotations();
    const bool ids = annotations.HasIds();
    QStringList title{QStringLiteral("Lote"), QStringLiteral("Valor"),
                      QStringLiteral("Amplitud móvil (lote anterior a este)")};
    if (ids)
        title.insert(1, QStringLiteral("Identificación"));
    row(title);
    for (int lot = 1; lot <= lotCount; ++lot) {
        QStringList fields{QString::number(lot), LotText(record, lot),
                           lot == 1 ? QString() : FormatGeneral(ranges[lot - 1], kPrecision)};
        if (ids)
            fields.insert(1, annotations.Id(lot));
        row(fields);
    }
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
    if (!source.fileName.isEmpty()) {
        row({QStringLiteral("Archivo de origen"), source.fileName});
        row({QStringLiteral("SHA-256 del archivo de origen"), Sha256Hex(source.data)});
    }
    return bytes;
}
