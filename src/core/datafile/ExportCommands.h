#pragma once

// The export command that writes the method as a CSV file.

#include "CsvExport.h"

#include <QString>

class MethodRecord;

// "Exportar datos (CSV)...": the record, already checked, as a CSV file that the user names in
// the save dialog. methodFile, the method's own file or "Nuevo", suggests the name; the method's
// own file is refused. The file is written whole or not at all; a failure names it.
void ExportCsvCommand(const MethodRecord& record, const QString& methodFile,
                      const CsvSource& source = {});
