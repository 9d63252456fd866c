#include "ScriptedDialogs.h"

bool ScriptedDialogs::AskYesNo(const QString& caption, const QString& text) {
    questions.append(caption + QStringLiteral(": ") + text);
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
