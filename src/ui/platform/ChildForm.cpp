/*
 * Closes a child window only if its query agrees, then signals it.
 */
#include "ChildForm.h"

#include <QCloseEvent>

void TChildForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closing(this);
}
