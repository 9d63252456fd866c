#pragma once

// The DeskJet section chooser: picks the report section to print in the DeskJet layout.

#include "SectionChooser.h"

#include <functional>

// The DeskJet section chooser.
class TDeskJetChooser final : public TSectionChooser {
    Q_OBJECT
public:
    explicit TDeskJetChooser(QWidget* parent);
    // The margin chosen in the printer options dialog, read at the start of every job.
    void SetMarginSource(std::function<int()> margin) { margin_ = std::move(margin); }

protected:
    ReportStyle Style() const override;

private:
    std::function<int()> margin_;
};
