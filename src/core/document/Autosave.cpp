/*
 * Keeps the unsaved method of each running program in files named after its process, and finds
 * those left by processes that have ended. A slot writes the method's bytes and a small JSON file
 * of facts beside them, and holds a lock file from its first write until Clear. LeftAutosaves
 * tries that same lock on every autosave it finds: one it cannot take belongs to a live program
 * and is passed over. All the paths come from one base name, so writing, listing and removing must
 * build it alike.
 */
#include "Autosave.h"

#include "platform/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A static inside the function exists from its first use, whatever the order in which other files'
// statics are built.
QString& TestFolder() {
    static QString folder;
    return folder;
}

QString MethodFile(const QString& base) {
    return base + QStringLiteral(".w10");
}

QString FactsFile(const QString& base) {
    return base + QStringLiteral(".json");
}

QString LockFile(const QString& base) {
    return base + QStringLiteral(".lock");
}

} // namespace

QString AutosaveFolder() {
    if (!TestFolder().isEmpty())
        return TestFolder();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/evalhist/autoguardado");
}

void SetAutosaveFolderForTests(const QString& folder) {
    TestFolder() = folder;
}

// Only the base name is fixed here, such as "metodo-4321" for process 4321; the disk is untouched
// until Write. A test's folder must therefore be set before the slot is built.
AutosaveSlot::AutosaveSlot()
    : base_(AutosaveFolder() +
            QStringLiteral("/metodo-%1").arg(QCoreApplication::applicationPid())) {}

AutosaveSlot::~AutosaveSlot() {
    Clear();
}

void AutosaveSlot::Write(const QByteArray& bytes, const QString& methodPath,
                         const QString& methodName) {
    if (!lock_) {
        QDir().mkpath(AutosaveFolder());
        lock_ = std::make_unique<QLockFile>(LockFile(base_));
        // Zero turns off expiry by age, which Qt otherwise applies after 30 seconds, so a program
        // open for hours keeps its lock. A lock whose process has ended can still be taken over.
        lock_->setStaleLockTime(0);
        if (!lock_->tryLock(0)) {
            lock_.reset();
            return;
        }
    }
    QJsonObject facts;
    facts.insert(QStringLiteral("path"), methodPath);
    facts.insert(QStringLiteral("name"), methodName);
    // The offset is set explicitly so that the ISO text carries it, as in "+02:00"; a plain local
    // time would be written without one and read wrongly after a change of zone.
    facts.insert(QStringLiteral("time"),
                 QDateTime::currentDateTime()
                     .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                     .toString(Qt::ISODate));
    // The method goes first: if writing the facts fails, LeftAutosaves can still offer the bytes,
    // dated by the file itself.
    WriteFileBytes(MethodFile(base_), bytes);
    WriteFileBytes(FactsFile(base_), QJsonDocument(facts).toJson());
}

// The files go before the lock, so no other program finds them unlocked in between. A later Write
// takes the lock again.
void AutosaveSlot::Clear() {
    QFile::remove(MethodFile(base_));
    QFile::remove(FactsFile(base_));
    lock_.reset();
}

bool AutosaveSlot::Holds() const {
    return QFileInfo::exists(MethodFile(base_));
}

std::vector<Autosave> LeftAutosaves() {
    std::vector<Autosave> left;
    const QDir dir(AutosaveFolder());
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("metodo-*.w10")}, QDir::Files, QDir::Name)) {
        const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
        // A slot whose program still runs is that program's.
        QLockFile lock(LockFile(base));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        Autosave autosave;
        autosave.file = info.absoluteFilePath();
        try {
            autosave.bytes = ReadFileBytes(autosave.file);
        } catch (const std::exception&) {
            // An autosave that cannot be read is left out of the list but stays on the disk.
            continue;
        }
        QFile factsFile(FactsFile(base));
        if (factsFile.open(QIODevice::ReadOnly)) {
            // Broken or cut JSON parses to an empty object, which leaves the texts empty and the
            // time invalid; the fallback below then dates the autosave.
            const QJsonObject facts = QJsonDocument::fromJson(factsFile.read(64 * 1024)).object();
            autosave.methodPath = facts.value(QStringLiteral("path")).toString();
            autosave.methodName = facts.value(QStringLiteral("name")).toString();
            autosave.time =
                QDateTime::fromString(facts.value(QStringLiteral("time")).toString(), Qt::ISODate);
        }
        if (!autosave.time.isValid())
            autosave.time = info.lastModified();
        left.push_back(autosave);
    }
    std::sort(left.begin(), left.end(),
              [](const Autosave& a, const Autosave& b) { return a.time < b.time; });
    return left;
}

void RemoveAutosave(const Autosave& autosave) {
    const QFileInfo info(autosave.file);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    QFile::remove(MethodFile(base));
    QFile::remove(FactsFile(base));
    QFile::remove(LockFile(base));
}
