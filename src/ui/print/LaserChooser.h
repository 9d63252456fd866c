#pragma once

// The laser section chooser: picks the report section to print in the laser layout.

#include "SectionChooser.h"

// The laser section chooser.
class TLaserChooser final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TLaserChooser(QWidget* parent);

protected:
    ReportStyle Style() const override;
};
