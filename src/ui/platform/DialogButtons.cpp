/*
 * Builds the closing button pair of a dialog; Aceptar only runs the given callback, so that
 * callback has to close the dialog itself.
 */
#include "DialogButtons.h"

#include "platform/CommandGuard.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

QPushButton* AddAcceptCancel(QDialog* dialog, QBoxLayout* row, std::function<void()> accept) {
    auto* aceptar =
        new QPushButton(QCoreApplication::translate("DialogButtons", "Aceptar"), dialog);
    aceptar->setObjectName(QStringLiteral("btnaceptar"));
    aceptar->setDefault(true);
    QObject::connect(aceptar, &QPushButton::clicked, dialog, Guarded(std::move(accept)));
    auto* cancelar =
        new QPushButton(QCoreApplication::translate("DialogButtons", "Cancelar"), dialog);
    cancelar->setObjectName(QStringLiteral("btncancelar"));
    // Enter on a focused auto-default button would press that button; without it, Enter presses
    // Aceptar even while Cancelar has the focus.
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(aceptar);
    row->addWidget(cancelar);
    return aceptar;
}
