#pragma once

#include "SectionChooser.h"

// The DeskJet section chooser.
class TFopprt final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt(QWidget* parent);

protected:
    void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) override;
    void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                const MovingRanges& ranges) override;
    void PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                            const TControlLimits& limits) override;
};

extern TFopprt* Fopprt;
