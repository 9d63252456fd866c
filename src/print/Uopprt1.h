#pragma once

#include <QWidget>

// The laser section chooser.
class TFopprt1 final : public QWidget {
    Q_OBJECT
public:
    explicit TFopprt1(QWidget* parent);
};

extern TFopprt1* Fopprt1;
