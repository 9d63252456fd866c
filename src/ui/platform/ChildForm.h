#pragma once

// The base of the windows inside the main window.

#include <QWidget>

class QCloseEvent;

// A child window of the main window: the capture window, the result windows and the report
// window. The main window applies its command events when one closes.
class TChildForm : public QWidget {
    Q_OBJECT
public:
    explicit TChildForm(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual bool IsCapture() const { return false; }

signals:
    // The window has agreed to close and is about to go.
    void Closing(TChildForm* form);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Whether the window may close; the capture window asks about unsaved changes.
    virtual bool FormCloseQuery() { return true; }
};
