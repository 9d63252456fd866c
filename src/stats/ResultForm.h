#pragma once

#include "app/ChildForm.h"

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
    void ScrollToTop();
    QStringList Lines() const;
    QSize sizeHint() const override { return designSize_; }

protected:
    QPlainTextEdit* Memo() const { return memo_; }
    void SetDesignSize(QSize size) { designSize_ = size; }

private:
    QPlainTextEdit* memo_ = nullptr;
    QSize designSize_{435, 226};
};
