#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records every box the program shows and answers questions from a script. Installs itself for
// its lifetime.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() { InstallDialogs(this); }
    ~ScriptedDialogs() override { InstallDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void PlainMessage(const QString& text) override { messages.append(text); }
    void ErrorReport(const QString& text) override { errors.append(text); }
    bool AskYesNo(const QString& caption, const QString& text) override;
    bool PrintSetup(PrintDevice&) override {
        ++printDialogs;
        return printAnswer;
    }

    QStringList messages;
    QStringList errors;
    QStringList questions;    // "caption: text"
    QList<bool> yesNoAnswers; // consumed in order; No when empty
    int printDialogs = 0;
    bool printAnswer = true;
};
