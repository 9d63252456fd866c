/*
 * Records each question first, then takes the next answer off the front of its list, so answers
 * must be queued in the order the boxes appear.
 */
#include "ScriptedDialogs.h"

bool ScriptedDialogs::AskYesNo(const QString& caption, const QString& text, Preset preset) {
    questions.append(caption + QStringLiteral(": ") + text);
    presets.append(preset);
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}

int ScriptedDialogs::Choose(const QString& caption, const QString& text, const QStringList& options,
                            int preset) {
    QStringList choice{caption + QStringLiteral(": ") + text};
    // A preset outside the options, such as -1, marks none.
    for (qsizetype i = 0; i < options.size(); ++i)
        choice.append(i == preset ? QStringLiteral("*") + options.at(i) : options.at(i));
    choices.append(choice);
    return choiceAnswers.isEmpty() ? preset : choiceAnswers.takeFirst();
}
