#pragma once

#include <QWidget>

// The DeskJet section chooser.
class TFopprt final : public QWidget {
    Q_OBJECT
public:
    explicit TFopprt(QWidget* parent);
};

extern TFopprt* Fopprt;
