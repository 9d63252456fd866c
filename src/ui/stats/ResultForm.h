#pragma once

// The base of the result windows: read-only lines of text.

#include "platform/ChildForm.h"

#include <QStringList>

class QPlainTextEdit;

// A child window that shows results as read-only lines of text. Its text never changes after it
// was filled: a new run of the command opens a new window.
class TResultForm : public TChildForm {
    Q_OBJECT
public:
    TResultForm(const QString& caption, const char* memoName, int helpContext,
                QWidget* parent = nullptr);

    void AppendLine(const QString& line);
    void AppendLines(const QStringList& lines);
    // Sizes the window to its text and shows the text from its first line; for a window whose
    // lines come after it was shown.
    void ShowFromTop();
    QStringList Lines() const;
    // Wide enough for the longest line and tall enough for every line, within the client area,
    // and never with a line cut through at the bottom.
    QSize sizeHint() const override;

protected:
    QPlainTextEdit* Memo() const { return memo_; }
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* memo_ = nullptr;
};
