#pragma once

#include "SectionChooser.h"

#include <functional>

// The DeskJet section chooser.
class TFopprt final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TFopprt(QWidget* parent);
    // The margin chosen in the printer options dialog, read at the start of every job.
    void SetMarginSource(std::function<int()> margin) { margin_ = std::move(margin); }

protected:
    void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) override;
    void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                const MovingRanges& ranges) override;
    void PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                            const TControlLimits& limits) override;

private:
    std::function<int()> margin_;
};
