#pragma once

// Uopprt1, the laser section chooser: picks the report section to print in the laser layout.

#include "SectionChooser.h"

// The laser section chooser.
class TFopprt1 final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt1(QWidget* parent);

protected:
    ReportStyle Style() const override;
};
