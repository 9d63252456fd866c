#pragma once

// The Qt side of the dialogs seam.

#include "platform/Dialogs.h"

class QWidget;

// The dialogs as Qt message boxes and standard dialogs, owned by the window that opens them.
class QtDialogs final : public Dialogs {
public:
    void PlainMessage(const QString& text) override;
    void ErrorReport(const QString& text) override;
    bool AskYesNo(const QString& caption, const QString& text, Preset preset) override;
    QString OpenFileName(const FileDialogOptions& options) override;
    QString SaveFileName(const FileDialogOptions& options) override;
    QString FolderName(const FileDialogOptions& options) override;
    int Choose(const QString& caption, const QString& text, const QStringList& choices,
               int preset) override;
    bool PrintSetup() override;
    std::optional<QString> AskPassphrase(const QString& caption, const QString& label) override;
    std::optional<QString> AskText(const QString& caption, const QString& label,
                                   const QString& preset) override;
};
