#pragma once

// The dialogs seam: messages, questions and file and print dialogs, which tests script.

#include <QString>
#include <QStringList>

#include <optional>

// The settings of an open or save dialog.
struct FileDialogOptions {
    QString title;
    QString filter;        // "Description (*.ext)"
    QString defaultSuffix; // added to a name typed without one
    QString fileName;      // the name it starts with
    QString folder;        // the folder it starts in; empty for the system's default
    bool confirmOverwrite = false;
};

// The program's modal boxes and standard dialogs. Windows reach them only through this interface
// so that tests can script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Text, the application title as caption, no icon, one OK button.
    virtual void PlainMessage(const QString& text) = 0;
    // The general error report: the text, the application title, an error icon, OK.
    virtual void ErrorReport(const QString& text) = 0;
    // A question with Yes and No buttons and a question icon; true for Yes. Enter and a close
    // of the box give the preset answer.
    enum class Preset { Yes, No };
    virtual bool AskYesNo(const QString& caption, const QString& text, Preset preset) = 0;
    // The standard open and save dialogs: the chosen full path, empty when the user cancels.
    virtual QString OpenFileName(const FileDialogOptions& options) = 0;
    virtual QString SaveFileName(const FileDialogOptions& options) = 0;
    // The standard dialog that chooses an existing folder (title and folder of the options): its
    // full path, empty when the user cancels.
    virtual QString FolderName(const FileDialogOptions& options) = 0;
    // One of several choices as radio buttons, with "Aceptar" and "Cancelar": the index of the
    // chosen one (the preset at first), or -1 when the user cancels.
    virtual int Choose(const QString& caption, const QString& text, const QStringList& choices,
                       int preset) = 0;
    // The standard print dialog on the program's printer, which AppPrintDevice prints on unless
    // another is installed; false when the user cancels.
    virtual bool PrintSetup() = 0;
    // A line of text with "Aceptar" and "Cancelar", the preset text at first: the text, or
    // nothing when the user cancels.
    virtual std::optional<QString> AskText(const QString& caption, const QString& label,
                                           const QString& preset) = 0;
    // The same for a passphrase, whose characters are not shown.
    virtual std::optional<QString> AskPassphrase(const QString& caption, const QString& label) = 0;
};

// While it lives, the boxes and dialogs belong to this window, whichever window is active: a
// window of its own names itself for its commands, so that their boxes show above it and never
// above the main window, which would hide it.
class QObject;
class ScopedDialogOwner final {
public:
    explicit ScopedDialogOwner(QObject* window);
    ~ScopedDialogOwner();
    ScopedDialogOwner(const ScopedDialogOwner&) = delete;
    ScopedDialogOwner& operator=(const ScopedDialogOwner&) = delete;

private:
    QObject* previous_;
};
// The window the innermost ScopedDialogOwner names; none outside one.
QObject* DialogOwner();

// The dialogs the program uses; the Qt ones in the program, a scripted double in tests.
Dialogs& AppDialogs();
void InstallDialogs(Dialogs* dialogs);
