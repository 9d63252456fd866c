#pragma once

// Ucontrol, the control-limits result window.

#include "ResultForm.h"

// The control-limits result window.
class TFcontrol final : public TResultForm {
    Q_OBJECT
public:
    explicit TFcontrol(QWidget* parent = nullptr)
        : TResultForm(tr("Cartas de Control"), "memocontrol", 12, parent) {
        setObjectName(QStringLiteral("Fcontrol"));
    }
};
