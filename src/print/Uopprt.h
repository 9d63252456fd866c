#pragma once

#include "SectionChooser.h"

// The DeskJet section chooser.
class TFopprt final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt(QWidget* parent);

protected:
    void PrintSection(int section, PrintDevice& device, const MethodRecord& record) override;
};

extern TFopprt* Fopprt;
