#include "ResultForm.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

TResultForm::TResultForm(const QString& caption, const char* memoName, int helpContext,
                         QWidget* parent)
    : TChildForm(parent) {
    setWindowTitle(caption);
    if (helpContext != 0)
        setProperty("helpContext", helpContext);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QLatin1String(memoName));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only and out of the tab order, but it scrolls, so every line of a long method can
    // be read.
    memo_->setTextInteractionFlags(Qt::NoTextInteraction);
    memo_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
}

void TResultForm::AppendLine(const QString& line) {
    memo_->appendPlainText(line);
}

void TResultForm::AppendLines(const QStringList& lines) {
    for (const QString& line : lines)
        AppendLine(line);
    ScrollToTop();
}

void TResultForm::ScrollToTop() {
    // Read from the first line, not from where appending left the view.
    memo_->moveCursor(QTextCursor::Start);
    memo_->ensureCursorVisible();
}

QStringList TResultForm::Lines() const {
    return memo_->toPlainText().split(QLatin1Char('\n'));
}
