#pragma once

// Uinforme, the report window: the whole evaluation as one text.

#include "ResultForm.h"

// The report window: the whole evaluation as one text; any key or mouse button in the text
// closes it.
class Tfrminforme final : public TResultForm {
    Q_OBJECT
public:
    explicit Tfrminforme(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
