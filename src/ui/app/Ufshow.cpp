/*
 * Shows a frameless window with the program's name and picture, centred on the primary screen, and
 * closes it by a timer. The constructor shows the window but leaves the timer stopped, so it stays
 * up until EnableTimer starts the three seconds.
 */
#include "Ufshow.h"

#include "ProgramPicture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>

// Null until it is assigned; the constructor does not set it.
TFshow* Fshow = nullptr;

// The window flag makes it a window of its own even when it has a parent.
TFshow::TFshow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Fshow"));
    setFixedSize(500, 426);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(2);
    panel1->setGeometry(0, 0, 500, 426);

    auto* label1 = new QLabel(QStringLiteral("KOLDEX v. w 3.1"), panel1);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Matura MT Script Capitals"), 20);
    // Where that face is missing, a script or serif face stands in for it.
    font.setFamilies({QStringLiteral("Matura MT Script Capitals"), QStringLiteral("URW Chancery L"),
                      QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    label1->setFont(font);
    label1->setStyleSheet(QStringLiteral("color: navy"));
    label1->setGeometry(112, 16, 302, 36);

    auto* panel2 = new QFrame(panel1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel2->setLineWidth(2);
    panel2->setGeometry(56, 64, 377, 289);
    auto* image1 = new QLabel(panel2);
    image1->setObjectName(QStringLiteral("Image1"));
    // The picture leaves two pixels of the panel on each side: 377 - 4 = 373 and 289 - 4 = 285.
    image1->setGeometry(2, 2, 373, 285);
    image1->setPixmap(ProgramPicture(373, 285));

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(3000);
    connect(timer_, &QTimer::timeout, this, &TFshow::Timer1Timer);

    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Shown last, when the contents and the position are ready, so that it does not appear
    // elsewhere and jump.
    show();
}

void TFshow::EnableTimer() {
    // Starting a running timer would begin its three seconds again and keep the window up longer.
    if (!timer_->isActive())
        timer_->start();
}

void TFshow::Timer1Timer() {
    // The timer repeats by default; unless stopped, it would go on firing every three seconds
    // after the window has closed.
    timer_->stop();
    close();
}
