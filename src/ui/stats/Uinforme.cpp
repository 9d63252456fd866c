#include "Uinforme.h"

#include <QEvent>
#include <QPlainTextEdit>

Tfrminforme::Tfrminforme(QWidget* parent) : TResultForm(tr("Informe"), "mminforme", 0, parent) {
    setObjectName(QStringLiteral("frminforme"));
    // The report's text takes the focus like the result windows', but a key closes it.
    Memo()->installEventFilter(this);
    Memo()->viewport()->installEventFilter(this);
}

bool Tfrminforme::eventFilter(QObject* watched, QEvent* event) {
    const bool key = watched == Memo() && event->type() == QEvent::KeyPress;
    const bool mouse = watched == Memo()->viewport() && event->type() == QEvent::MouseButtonPress;
    if (key || mouse) {
        // The window lives in a sub-window of the client area: close that.
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
        return true;
    }
    return TResultForm::eventFilter(watched, event);
}
