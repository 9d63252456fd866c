#pragma once

// Dialogs for tests: every box recorded, every question answered from a script.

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
    void ErrorReport(const QString& text) override {
        errors.append(text);
        errorOwners.append(DialogOwner());
    }
    bool AskYesNo(const QString& caption, const QString& text, Preset preset) override;
    QString OpenFileName(const FileDialogOptions& options) override {
        openDialogs.append(options);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString SaveFileName(const FileDialogOptions& options) override {
        saveDialogs.append(options);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString FolderName(const FileDialogOptions& options) override {
        folderDialogs.append(options);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    int Choose(const QString& caption, const QString& text, const QStringList& options,
               int preset) override;
    bool PrintSetup() override {
        ++printDialogs;
        return printAnswer;
    }

    std::optional<QString> AskText(const QString& caption, const QString& label,
                                   const QString& preset) override {
        textQuestions.append(caption + QStringLiteral(": ") + label + QStringLiteral(" [") +
                             preset + QLatin1Char(']'));
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
    }

    std::optional<QString> AskPassphrase(const QString& caption, const QString& label) override {
        passphraseQuestions.append(caption + QStringLiteral(": ") + label);
        return passphraseAnswers.isEmpty() ? std::nullopt : passphraseAnswers.takeFirst();
    }

    QStringList messages;
    // Each passphrase asked: "caption: label"; answered in order, cancelled when none is left.
    QStringList passphraseQuestions;
    QList<std::optional<QString>> passphraseAnswers;
    // Each text asked: "caption: label [preset]"; answered in order, cancelled when none is left.
    QStringList textQuestions;
    QList<std::optional<QString>> textAnswers;
    QStringList errors;
    QList<QObject*> errorOwners; // the DialogOwner of each error
    QStringList questions;       // "caption: text"
    QList<Preset> presets;       // the preset answer of each question
    QList<bool> yesNoAnswers;    // consumed in order; No when empty
    // Each choice offered: "caption: text", then its options, the preset one marked "*".
    QList<QStringList> choices;
    QList<int> choiceAnswers; // consumed in order; the preset when empty, as Enter gives it; -1
                              // cancels
    QList<FileDialogOptions> openDialogs;
    QList<FileDialogOptions> saveDialogs;
    QStringList openAnswers; // consumed in order; cancel when empty
    QStringList saveAnswers;
    QList<FileDialogOptions> folderDialogs;
    QStringList folderAnswers; // consumed in order; cancel when empty
    int printDialogs = 0;
    bool printAnswer = true;
};
