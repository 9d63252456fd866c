/*
 * Encodes a method's record as CSV, asks where to save it and writes the bytes.
 */
#include "ExportCommands.h"

#include "CsvExport.h"
#include "W10File.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

void ExportCsvCommand(const MethodRecord& record, const QString& methodFile) {
    // The values fail before the user has chosen a file.
    const QByteArray bytes = EncodeCsv(record);
    FileDialogOptions options;
    options.title = QStringLiteral("Exportar datos");
    options.filter = QStringLiteral("Valores separados por comas (*.csv)");
    options.defaultSuffix = QStringLiteral("csv");
    const QFileInfo method(methodFile);
    // A name without a folder, such as "Nuevo", suggests just "Nuevo.csv"; otherwise the method's
    // folder is kept. Only the last suffix is replaced: "a.b.w10" gives "a.b.csv".
    options.fileName =
        method.path() == QLatin1String(".")
            ? method.completeBaseName() + QStringLiteral(".csv")
            : method.dir().filePath(method.completeBaseName() + QStringLiteral(".csv"));
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    WriteFileBytes(path, bytes);
}
