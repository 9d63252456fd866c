#pragma once

#include "SectionChooser.h"

// The laser section chooser.
class TFopprt1 final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt1(QWidget* parent);

protected:
    ReportStyle Style() const override;
};
