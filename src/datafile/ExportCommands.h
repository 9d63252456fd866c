#pragma once

#include <QString>

class MethodRecord;

// "Exportar datos (CSV)...": the record, already checked, as a CSV file that the user names in
// the save dialog. methodFile, the method's own file or "Nuevo", suggests the name. The file is
// written whole or not at all.
void ExportCsvCommand(const MethodRecord& record, const QString& methodFile);
