/*
 * Overrides the three section printing steps of TSectionChooser. They are protected, so outside
 * callers reach them through the base class, which decides when a section is printed.
 */
#pragma once

#include "SectionChooser.h"

// The laser section chooser.
class TFopprt1 final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt1(QWidget* parent);

protected:
    void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) override;
    void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                const MovingRanges& ranges) override;
    void PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                            const TControlLimits& limits) override;
};
