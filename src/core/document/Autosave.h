#pragma once

// The account's autosaves of methods not yet saved, so that a crash or a power cut loses no typed
// value: the bytes a save would write, kept in the account's data folder (never over the
// method's own file), one slot per running program, offered again at the next start.

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

// An autosave left by a program that ended without saving.
struct Autosave {
    QString file;       // the autosave's own file
    QString methodPath; // the method's file; empty for a method never saved
    QString methodName;
    QDateTime time;
    QByteArray bytes;
};

// This program's slot: held while it runs, so that no other program offers it.
class AutosaveSlot final {
public:
    AutosaveSlot();
    ~AutosaveSlot();
    AutosaveSlot(const AutosaveSlot&) = delete;
    AutosaveSlot& operator=(const AutosaveSlot&) = delete;

    // Keeps the bytes a save would write; throws FileError when they cannot be written.
    void Write(const QByteArray& bytes, const QString& methodPath, const QString& methodName);
    // After a save, a refusal or a close: nothing to recover.
    void Clear();
    bool Holds() const;

private:
    QString base_;
    std::unique_ptr<QLockFile> lock_;
};

// The autosaves of programs that are no longer running, oldest first.
std::vector<Autosave> LeftAutosaves();
// Removes one of them once it is recovered or refused.
void RemoveAutosave(const Autosave& autosave);

// The folder of the autosaves: the account's data folder.
QString AutosaveFolder();
// Tests only: the folder of this test program.
void SetAutosaveFolderForTests(const QString& folder);
