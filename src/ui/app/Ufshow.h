#pragma once

// Ufshow, the splash window shown while the program starts.

#include <QWidget>

class QTimer;

// The splash window: visible from its creation until about three seconds after the main window
// has first been shown.
class TFshow final : public QWidget {
    Q_OBJECT
public:
    explicit TFshow(QWidget* parent);

    // Enables Timer1; enabling a running timer changes nothing.
    void EnableTimer();
    QTimer* Timer1() const { return timer_; }

private:
    void Timer1Timer();

    QTimer* timer_ = nullptr;
};

extern TFshow* Fshow;
