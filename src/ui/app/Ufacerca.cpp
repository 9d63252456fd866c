/*
 * Builds a fixed-size about box in its constructor, with every control placed by pixel and owned
 * through Qt parents, and centres it on the primary screen; its one button only hides it.
 */
#include "Ufacerca.h"

#include "ProgramPicture.h"
#include "platform/HelpContext.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Acerca de"));
    SetHelpContext(this, 33);
    setFont(QFont(QStringLiteral("System"), 10));
    setFixedSize(365, 250);

    // Labels take coordinates relative to this panel, which ends at y 209, clear of the button at
    // y 218.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, 353, 201);
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 81, 73);
    icon->setPixmap(ProgramPicture(81, 73));
    auto* name = new QLabel(QStringLiteral("KOLDEX v. w 3.1"), panel);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont(QStringLiteral("MS Sans Serif"), 14);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: blue"));
    name->move(104, 16);
    auto* department = new QLabel(tr("Control de Calidad"), panel);
    department->setObjectName(QStringLiteral("Label9"));
    department->move(8, 136);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    QFont okFont(QStringLiteral("MS Sans Serif"), 8);
    okFont.setBold(true);
    ok->setFont(okFont);
    ok->setGeometry(112, 218, 129, 27);
    // Enter presses this button from anywhere in the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    // Needs the size fixed above: 365 by 250 gives a centre of (182, 124), so a 1920 by 1040 area
    // at the origin puts the corner at (777, 395).
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Bypasses accept(), so no result is set and finished() is not emitted.
void TAboutBox::OKButtonClick() {
    hide();
}
