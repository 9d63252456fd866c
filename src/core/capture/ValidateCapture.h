#pragma once

// The check that runs before every command that reads the record.

#include "MethodRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What the capture window offers to the check besides its texts.
class CaptureOperations : public MethodRecord {
public:
    // Page 0 "Información General", page 1 "Captura Datos".
    virtual void ShowPage(int page) = 0;
    virtual void FocusLotCount() = 0;
    virtual void FocusGrid() = 0;
};

// Where a window finds the record when it needs it: the current capture window, or null while
// there is none.
using CaptureSource = std::function<CaptureOperations*()>;

enum class CaptureFocus { LotCount, Grid };

struct CaptureFault {
    QString message;
    int page = 0;
    CaptureFocus focus = CaptureFocus::LotCount;
};

// The first fault of the record, or none. A non-empty number of lots that is not an integer
// throws the conversion's error.
std::optional<CaptureFault> CheckCapture(const MethodRecord& record);

// Set to 0 when ValidateCapture starts and to 1 when it finds a fault.
extern std::uint8_t CaptureError;

// Checks the record; on a fault shows its plain message, brings its page to the front, puts the
// focus on its field and returns false.
bool ValidateCapture(CaptureOperations& capture);
