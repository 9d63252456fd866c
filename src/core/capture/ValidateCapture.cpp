/*
 * Finds the first fault in a captured record and takes the user to it. CheckCapture works on the
 * record alone and returns the fault with its page and field; ValidateCapture shows it, leaves the
 * outcome in CaptureError and moves the window there. The tests run from the lot count to the
 * single lots, and the first that fails ends the check.
 */
#include "ValidateCapture.h"

#include "Conversions.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

std::uint8_t CaptureError = 0;

std::optional<CaptureFault> CheckCapture(const MethodRecord& record) {
    const QString countText = record.lotCountText();
    if (countText.isEmpty())
        return CaptureFault{
            QCoreApplication::translate("ValidateCapture", "Falta capturar el número de lotes."), 0,
            CaptureFocus::LotCount};
    const int count = StrToInt(countText);
    if (!LotCountInRange(count))
        return CaptureFault{LotCountRangeMessage(), 0, CaptureFocus::LotCount};
    // Row 0 holds no lot, so 5 lots need a rowCount of 6; the loop below starts at row 1 for the
    // same reason.
    if (count != record.rowCount() - 1)
        return CaptureFault{
            QCoreApplication::translate(
                "ValidateCapture",
                "El número de celdas de captura, no coincide con el número de lotes especificado."),
            0, CaptureFocus::LotCount};
    for (int lot = 1; lot < record.rowCount(); ++lot) {
        if (LotText(record, lot).isEmpty())
            return CaptureFault{QCoreApplication::translate("ValidateCapture",
                                                            "Falta capturar el valor del lote%1.")
                                    .arg(lot),
                                1, CaptureFocus::Grid};
    }
    return std::nullopt;
}

bool ValidateCapture(CaptureOperations& capture) {
    CaptureError = 0;
    const std::optional<CaptureFault> fault = CheckCapture(capture);
    if (!fault)
        return true;
    AppDialogs().PlainMessage(fault->message);
    CaptureError = 1;
    capture.ShowPage(fault->page);
    if (fault->focus == CaptureFocus::LotCount)
        capture.FocusLotCount();
    else
        capture.FocusGrid();
    return false;
}
