/*
 * Keeps a method file with one editor at a time. A QLockFile beside the file holds off other
 * programs, and a set of paths shared by the whole process tells what this program holds itself.
 * Take() asks the set first and the lock file second, and enters the path once the lock is won;
 * the destructor takes it out again.
 */
#include "MethodLock.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <set>

namespace {

std::set<QString>& HeldHere() {
    static std::set<QString> held;
    return held;
}

QString Key(const QString& path) {
    // The absolute path makes a relative and a full spelling of one file meet in the set.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString MethodLockFile(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

MethodLock::MethodLock(const QString& path) : path_(Key(path)), lock_(MethodLockFile(path)) {
    // Held as long as the window is open: only a program that ended leaves a stale lock.
    lock_.setStaleLockTime(0);
}

MethodLock::~MethodLock() {
    // A refused Take() destroys its object too, and that must not erase the entry of the window
    // that does hold the file.
    if (held_)
        HeldHere().erase(path_);
}

std::unique_ptr<MethodLock> MethodLock::Take(const QString& path, QString* holder) {
    std::unique_ptr<MethodLock> lock(new MethodLock(path));
    if (HeldHere().count(lock->path_) != 0) {
        if (holder != nullptr)
            *holder = QCoreApplication::translate("MethodLock", "esta misma ventana");
        return nullptr;
    }
    // Does not wait. When the folder takes no lock file, the object is returned with held_ still
    // false, so MethodLockedHere() does not count it.
    if (!lock->lock_.tryLock(0)) {
        // A folder that takes no lock file cannot be written either: the method opens as it
        // would, and a save says why it fails.
        if (lock->lock_.error() != QLockFile::LockFailedError)
            return lock;
        if (holder != nullptr)
            *holder = MethodLockHolder(path);
        return nullptr;
    }
    HeldHere().insert(lock->path_);
    lock->held_ = true;
    return lock;
}

bool MethodLockedHere(const QString& path) {
    return HeldHere().count(Key(path)) != 0;
}

QString MethodLockHolder(const QString& path) {
    const QString file = MethodLockFile(path);
    QLockFile lock(file);
    qint64 pid = 0;
    QString host;
    QString application;
    // The host stays empty when the lock file cannot be read, and the text then shows "?".
    lock.getLockInfo(&pid, &host, &application);
    const QFileInfo info(file);
    const QString owner = info.owner().isEmpty()
                              ? QCoreApplication::translate("MethodLock", "otro usuario")
                              : info.owner();
    return QCoreApplication::translate("MethodLock", "%1 en %2 desde %3")
        .arg(MessageExcerpt(owner), MessageExcerpt(host.isEmpty() ? QStringLiteral("?") : host),
             info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}
