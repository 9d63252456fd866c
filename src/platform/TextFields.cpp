#include "TextFields.h"

#include "capture/MethodRecord.h"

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

    State validate(QString& input, int& position) const override {
        if (passThrough_)
            return Acceptable;
        if (std::any_of(input.cbegin(), input.cend(), IsLineEnd)) {
            const QString head = LineEndsAsBlanks(input.left(position));
            input = head + LineEndsAsBlanks(input.mid(position));
            position = static_cast<int>(head.size());
        }
        return Acceptable;
    }

private:
    int typingLimit_ = 0;
    bool passThrough_ = false;
};

} // namespace

void MakeSingleLine(QLineEdit* field, int typingLimit) {
    field->setValidator(new SingleLineValidator(field, typingLimit));
    if (typingLimit > 0)
        field->setMaxLength(typingLimit);
}

void SetWholeText(QLineEdit* field, const QString& text) {
    auto* validator = const_cast<SingleLineValidator*>(
        dynamic_cast<const SingleLineValidator*>(field->validator()));
    const int limit = validator != nullptr ? validator->TypingLimit() : 0;
    // Typing may then fill the field up to the length of this text. 32767 is Qt's own ceiling
    // when no limit is set.
    const int typing = limit > 0 ? limit : 32767;
    // Changing the limit sets the old text again: it too passes unchanged.
    if (validator != nullptr)
        validator->SetPassThrough(true);
    field->setMaxLength(std::max(typing, static_cast<int>(text.size())));
    field->setText(text);
    if (validator != nullptr)
        validator->SetPassThrough(false);
}
