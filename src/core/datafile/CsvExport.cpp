#include "CsvExport.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/PageTrace.h"
#include "platform/RegionalSettings.h"
#include "platform/TextExcerpt.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/StageLines.h"
#include "stats/Stages.h"
#include "stats/Ucalculo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

constexpr int kPrecision = 6;

// A number as the program writes one, in either decimal mark: it stays a number in a spreadsheet.
bool IsNumber(const QString& text) {
    static const QRegularExpression kNumber(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return kNumber.match(text).hasMatch();
}

// A field as a spreadsheet must read it: control characters and line breaks as their pictures
// (a text from a file never makes a row or a cell of its own), a text a spreadsheet would take
// for a formula behind an apostrophe, and a field that holds the separator or a quote in
// quotes, its quotes doubled.
QString Field(const QString& text, QChar separator) {
    QString shown = ShownText(text);
    static const QString kFormulaStarts = QStringLiteral("=+-@");
    if (!shown.isEmpty() && kFormulaStarts.contains(shown.front()) && !IsNumber(shown))
        shown.prepend(QLatin1Char('\''));
    if (!shown.contains(separator) && !shown.contains(u'"'))
        return shown;
    return QLatin1Char('"') + shown.replace(u'"', QStringLiteral("\"\"")) + QLatin1Char('"');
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
    QStringList title{
        QCoreApplication::translate("CsvExport", "Lote"),
        QCoreApplication::translate("CsvExport", "Valor"),
        QCoreApplication::translate("CsvExport", "Amplitud móvil (lote anterior a este)")};
    if (ids)
        title.insert(1, QCoreApplication::translate("CsvExport", "Identificación"));
    // With stages, each lot carries its stage and the centre line and limits it is judged by.
    const std::vector<StageLimits> stages =
        StagesInForce(record) ? CalcStageLimits(record) : std::vector<StageLimits>{};
    if (!stages.empty())
        title += QStringList{
            QCoreApplication::translate("CsvExport", "Etapa"),
            QCoreApplication::translate("CsvExport", "Media de la etapa"),
            QCoreApplication::translate("CsvExport", "Límite superior de control de la etapa"),
            QCoreApplication::translate("CsvExport", "Límite inferior de control de la etapa")};
    // An excluded lot is marked, and a range the limits leave out says so in place of its value,
    // so that the column's average is the one the figures state.
    const std::vector<QString> unused = UnusedRanges(record);
    const bool exclusions =
        !annotations.unreadable && !annotations.Within(lotCount).exclusions.empty();
    if (exclusions)
        title.append(QCoreApplication::translate("CsvExport", "Exclusión"));
    row(title);
    for (int lot = 1; lot <= lotCount; ++lot) {
        QString range;
        if (lot > 1)
            range = unused[static_cast<std::size_t>(lot - 1)].isEmpty()
                        ? FormatGeneral(ranges[lot - 1], kPrecision)
                        : QCoreApplication::translate("CsvExport", "no se usa");
        QStringList fields{QString::number(lot), LotText(record, lot), range};
        if (ids)
            fields.insert(1, annotations.Id(lot));
        if (!stages.empty()) {
            const std::size_t index = StageIndexOf(stages, lot);
            const TControlLimits& own = stages[index].limits;
            fields.append(QString::number(index + 1));
            // A stage without limits leaves its lots' limits empty; its figures say why.
            if (stages[index].HasLimits())
                fields += QStringList{FormatGeneral(own.Mean, kPrecision),
                                      FormatGeneral(own.UpperLimit, kPrecision),
                                      FormatGeneral(own.LowerLimit, kPrecision)};
            else
                fields += QStringList{QString(), QString(), QString()};
        }
        if (exclusions) {
            const auto reason = annotations.exclusions.find(lot);
            fields.append(
                reason == annotations.exclusions.end()
                    ? QString()
                    : QCoreApplication::translate("CsvExport", "excluido: %1").arg(reason->second));
        }
        row(fields);
    }
    const auto figures = [&row](const TControlLimits& of) {
        const std::pair<const char*, double> named[] = {
            {QT_TRANSLATE_NOOP("CsvExport", "Media aritmética"), of.Mean},
            {QT_TRANSLATE_NOOP("CsvExport", "Límite superior de control"), of.UpperLimit},
            {QT_TRANSLATE_NOOP("CsvExport", "Límite inferior de control"), of.LowerLimit},
            {QT_TRANSLATE_NOOP("CsvExport", "Amplitud promedio"), of.AverageRange},
            {QT_TRANSLATE_NOOP("CsvExport", "Límite superior de control de la amplitud"),
             of.RangeUpperLimit},
            {QT_TRANSLATE_NOOP("CsvExport", "Desviación estándar"), of.StdDev},
            {QT_TRANSLATE_NOOP("CsvExport", "Coeficiente de variación"), of.CoefVar},
        };
        for (const auto& [name, value] : named)
            row({QCoreApplication::translate("CsvExport", name), FormatGeneral(value, kPrecision)});
    };
    row({});
    if (stages.empty())
        figures(limits);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (i > 0)
            row({});
        row({StageHeading(annotations, i, stages[i])});
        if (stages[i].HasLimits())
            figures(stages[i].limits);
        else
            row({stages[i].fault});
    }
    if (!source.fileName.isEmpty()) {
        row({QCoreApplication::translate("CsvExport", "Archivo de origen"), source.fileName});
        row({QCoreApplication::translate("CsvExport", "SHA-256 del archivo de origen"),
             Sha256Hex(source.data)});
    }
    return bytes;
}
