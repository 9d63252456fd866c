/*
 * Keeps the state of a one-line field inside its validator, so that no QLineEdit subclass is
 * needed: MakeSingleLine attaches it, and the other two functions find it again through
 * field->validator(). The validator rewrites input in place and does not reject it. A non-null
 * whole_ marks a field that shows only an excerpt; WholeText then answers from there. Fields
 * without this validator get plain setText and text.
 */
#include "TextFields.h"

#include "platform/LineEnds.h"
#include "platform/TextExcerpt.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

class SingleLineValidator final : public QValidator {
public:
    SingleLineValidator(QLineEdit* field, int typingLimit)
        : QValidator(field), typingLimit_(typingLimit) {}

    int TypingLimit() const { return typingLimit_; }
    void SetPassThrough(bool on) { passThrough_ = on; }
    // A text too long to show whole, kept here while the field shows its start.
    const QString& Whole() const { return whole_; }
    void SetWhole(const QString& text) { whole_ = text; }
    bool ReadOnlyBefore() const { return readOnlyBefore_; }
    void SetReadOnlyBefore(bool readOnly) { readOnlyBefore_ = readOnly; }

    State validate(QString& input, int& position) const override {
        if (passThrough_)
            return Acceptable;
        if (std::any_of(input.cbegin(), input.cend(), IsLineEnd)) {
            // The halves are converted apart so that the cursor can be put back by the length of
            // the converted head.
            const QString head = LineEndsAsBlanks(input.left(position));
            input = head + LineEndsAsBlanks(input.mid(position));
            position = static_cast<int>(head.size());
        }
        return Acceptable;
    }

private:
    int typingLimit_ = 0;
    bool passThrough_ = false;
    QString whole_;
    bool readOnlyBefore_ = false;
};

} // namespace

void MakeSingleLine(QLineEdit* field, int typingLimit) {
    field->setValidator(new SingleLineValidator(field, typingLimit));
    if (typingLimit > 0)
        field->setMaxLength(typingLimit);
}

void SetWholeText(QLineEdit* field, const QString& text) {
    auto* state = const_cast<SingleLineValidator*>(
        dynamic_cast<const SingleLineValidator*>(field->validator()));
    if (state == nullptr) {
        field->setText(text);
        return;
    }
    const bool huge = text.size() > kShownCharacters;
    const QString shown = huge ? TextExcerpt(text, kShownCharacters) : text;
    // Changing the limit sets the old text again: it too passes unchanged.
    state->SetPassThrough(true);
    // Saved only on the change from short to long: at a second long text in a row the field is
    // already read-only by this function's own doing.
    if (huge && state->Whole().isNull())
        state->SetReadOnlyBefore(field->isReadOnly());
    else if (!huge && !state->Whole().isNull())
        field->setReadOnly(state->ReadOnlyBefore());
    state->SetWhole(huge ? text : QString());
    // Typing may then fill the field up to the length of this text. 32767 is Qt's own ceiling
    // when no limit is set.
    const int typing = state->TypingLimit() > 0 ? state->TypingLimit() : 32767;
    // Must come before setText, which cuts at the limit. With a typing limit of 40, a text of 100
    // raises it to 100, and a later one of 10 brings it back to 40.
    field->setMaxLength(std::max(typing, static_cast<int>(shown.size())));
    field->setText(shown);
    if (huge)
        field->setReadOnly(true);
    state->SetPassThrough(false);
}

QString WholeText(const QLineEdit* field) {
    const auto* state = dynamic_cast<const SingleLineValidator*>(field->validator());
    return state != nullptr && !state->Whole().isNull() ? state->Whole() : field->text();
}
