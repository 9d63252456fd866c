#include "ScriptedDialogs.h"

bool ScriptedDialogs::AskYesNo(const QString& caption, const QString& text, Preset preset) {
    questions.append(caption + QStringLiteral(": ") + text);
    presets.append(preset);
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
