#pragma once

// The window that lists the out-of-control signals of a method.

#include "ResultForm.h"

// The out-of-control signals result window.
class TSignalWindow final : public TResultForm {
    Q_OBJECT
public:
    explicit TSignalWindow(QWidget* parent = nullptr)
        : TResultForm(tr("Señales fuera de control"), "memosenales", 15, parent) {
        setObjectName(QStringLiteral("Fsenales"));
    }
};
