// Any bytes as a spreadsheet's file to import (up to 16 MiB are read from untrusted files): decoded
// or refused as no text, read as a table, with every column offered and every choice of them
// giving lots whose count is the rows' and whose faults name lots that exist.
#include "capture/TableImport.h"
#include "platform/RegionalSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SetDecimalSeparator(size > 0 && (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.'));
    const std::optional<DecodedTable> decoded = DecodeTableBytes(bytes);
    if (!decoded)
        return 0;
    const ImportedTable table = ReadTable(decoded->text);
    if (table.columnCount < 0)
        std::abort();
    const ImportChoice preset = table.PresetChoice();
    if (table.columnCount > 0 &&
        (preset.valueColumn < 0 || preset.valueColumn >= table.columnCount ||
         preset.idColumn >= table.columnCount))
        std::abort();
    // A bounded number of columns, so that a wide line does not make the run quadratic.
    const int columns = std::min(table.columnCount, 8);
    for (int column = 0; column < columns; ++column) {
        for (const bool header : {false, true}) {
            table.ColumnName(column, header);
            const ImportedLots lots = table.Lots({column, columns > 1 ? 0 : -1, header});
            if (lots.Count() > table.rows.size())
                std::abort();
            for (const int lot : lots.faulty) {
                if (lot < 1 || lot > lots.Count())
                    std::abort();
            }
        }
    }
    return 0;
}
