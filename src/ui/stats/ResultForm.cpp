#include "ResultForm.h"

#include "platform/HelpContext.h"
#include "platform/TextExcerpt.h"

#include <QAbstractTextDocumentLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

TResultForm::TResultForm(const QString& caption, const char* memoName, int helpContext,
                         QWidget* parent)
    : TChildForm(parent) {
    setWindowTitle(caption);
    if (helpContext != 0)
        SetHelpContext(this, helpContext);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QLatin1String(memoName));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only, but its lines can be selected and copied (Ctrl+A, Ctrl+C, the mouse) to keep
    // them elsewhere, and it scrolls, so every line of a long method can be read.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(memo_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
}

void TResultForm::AppendLine(const QString& line) {
    memo_->appendPlainText(TextExcerpt(line, kShownCharacters));
}

void TResultForm::AppendLines(const QStringList& lines) {
    for (const QString& line : lines)
        AppendLine(line);
}

void TResultForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    ShowFromTop();
}

void TResultForm::ShowFromTop() {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The frame's layout places this window at once; the second pass knows exactly what the
        // frame adds around it.
        for (int pass = 0; pass < 2; ++pass)
            frame->resize(frame->size() + sizeHint() - size());
        // Within the client area, which would otherwise scroll and hide a part of it.
        const QSize area = frame->mdiArea()->viewport()->size();
        frame->move(std::max(0, std::min(frame->x(), area.width() - frame->width())),
                    std::max(0, std::min(frame->y(), area.height() - frame->height())));
    }
    // Read from the first line, not from where appending left the view.
    memo_->moveCursor(QTextCursor::Start);
    memo_->ensureCursorVisible();
}

QSize TResultForm::sizeHint() const {
    // More than any client area is wide; measuring all of a long line costs time for nothing.
    constexpr qsizetype kMeasured = 300;
    const QFontMetrics metrics(memo_->font());
    int widest = 0;
    int lines = 0;
    for (QTextBlock block = memo_->document()->firstBlock(); block.isValid();
         block = block.next(), ++lines)
        widest = std::max(widest, metrics.horizontalAdvance(block.text().left(kMeasured)));
    const int margin = qCeil(memo_->document()->documentMargin());
    // The height the text box gives each line, which may be more than the font's line spacing.
    const QTextDocument* document = memo_->document();
    const qreal lineHeight = std::max<qreal>(
        {1.0, qreal(metrics.lineSpacing()),
         document->documentLayout()->blockBoundingRect(document->firstBlock()).height() /
             std::max(1, document->firstBlock().lineCount())});
    const int frame = 2 * memo_->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo_);
    // The cursor's width and rounding of the advance take a few pixels more than the text.
    const int slack = 4;
    QSize hint(widest + 2 * margin + frame + bar + slack,
               frame + 2 * margin + qCeil(std::max(lines, 1) * lineHeight));

    const auto* window = qobject_cast<const QMdiSubWindow*>(parentWidget());
    const QMdiArea* area = window != nullptr ? window->mdiArea() : nullptr;
    if (area == nullptr)
        return hint;
    // What the sub-window's frame and title take around this window, once it is placed in it.
    QSize decoration = window->size() - size();
    if (!decoration.isValid() || decoration.isEmpty()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        decoration = QSize(2 * border, title + border);
    }
    const QSize room = area->viewport()->size() - decoration;
    const bool wraps = hint.width() > room.width();
    hint.setWidth(std::min(hint.width(), room.width()));
    // Lines that wrap make more lines than the text has: then the window takes the room.
    if (wraps || hint.height() > room.height()) {
        // As many whole lines as the room holds: the last one shown is never cut.
        const int shown = std::max(1, qFloor((room.height() - frame - margin) / lineHeight));
        hint.setHeight(frame + margin + qCeil(shown * lineHeight));
    }
    return hint;
}

QStringList TResultForm::Lines() const {
    return memo_->toPlainText().split(QLatin1Char('\n'));
}
