/*
 * Exports a method as CSV to a file the user picks. The bytes are made first; then the dialog
 * runs, the chosen path is compared with the method's file, and the bytes go to WriteOutputs.
 * Cancelling the dialog writes nothing.
 */
#include "ExportCommands.h"

#include "CsvExport.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void ExportCsvCommand(const MethodRecord& record, const QString& methodFile,
                      const CsvSource& source) {
    // The values fail before the user has chosen a file.
    const QByteArray bytes = EncodeCsv(record, source);
    FileDialogOptions options;
    options.title = QCoreApplication::translate("ExportCommands", "Exportar datos");
    options.filter =
        QCoreApplication::translate("ExportCommands", "Valores separados por comas (*.csv)");
    options.defaultSuffix = QStringLiteral("csv");
    const QFileInfo method(methodFile);
    // A bare name has the path "." and gets a bare suggestion, "Nuevo" giving "Nuevo.csv"; with a
    // folder the CSV is suggested beside the method, "datos/metodo.w10" giving "datos/metodo.csv".
    options.fileName =
        method.path() == QLatin1String(".")
            ? method.completeBaseName() + QStringLiteral(".csv")
            : method.dir().filePath(method.completeBaseName() + QStringLiteral(".csv"));
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    // The save dialog's overwrite question does not know that this file holds the open method.
    if (QFileInfo(methodFile).isFile() && SameFile(path, methodFile))
        throw EvalError(SameFileRefusal(FileRole::CsvOutput, path, FileRole::Method, methodFile));
    WriteOutputs({{FileRole::CsvOutput, path, bytes}});
}
