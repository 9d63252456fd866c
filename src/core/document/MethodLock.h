#pragma once

// A method's file held open for editing: the lock file beside it (".NAME.w10.lock") that every
// writer of a method takes too, so that a second program opens the method read-only and says who
// holds it, and no other program writes it meanwhile.

#include <QLockFile>
#include <QString>

#include <memory>

class MethodLock final {
public:
    // The file's lock, taken now; none when another program holds it (holder then says who:
    // "lreyes en PC-LAB desde 2026-12-15 10:15"). A lock left by a program that ended on this
    // computer is taken over.
    static std::unique_ptr<MethodLock> Take(const QString& path, QString* holder = nullptr);
    ~MethodLock();
    MethodLock(const MethodLock&) = delete;
    MethodLock& operator=(const MethodLock&) = delete;

    const QString& Path() const { return path_; }

private:
    explicit MethodLock(const QString& path);
    QString path_;
    QLockFile lock_;
    bool held_ = false;
};

// The lock file that guards a method's file.
QString MethodLockFile(const QString& path);
// Whether this program holds the file's lock through a MethodLock.
bool MethodLockedHere(const QString& path);
// Who holds the file's lock: the lock file's owner, the computer and since when.
QString MethodLockHolder(const QString& path);
