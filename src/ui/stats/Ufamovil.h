#pragma once

// Ufamovil, the moving-range result window.

#include "ResultForm.h"

// The moving-range result window.
class TFamovil final : public TResultForm {
    Q_OBJECT
public:
    explicit TFamovil(QWidget* parent = nullptr)
        : TResultForm(tr("Amplitud Movil"), "memoamovil", 11, parent) {
        setObjectName(QStringLiteral("Famovil"));
    }
};
