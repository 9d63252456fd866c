#pragma once

// The history of a method's saves kept in its extra data: the entry each save appends, chained
// to the data as saved and to the entry before it, and the check of that chain.

#include "ExtraData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct SaveFacts {
    QDateTime time;
    QString login;
    QString fullName;
    QString computer;
    QString version;
    QString reason;
};

// The entry's own fingerprint, which the next entry keeps as its previous one.
QString EntrySha256(const HistoryEntry& entry);

// Appends the entry of a save whose method lines are `lines` (the bytes before the extra data).
void AppendHistory(MethodExtras& extras, const QByteArray& lines, const SaveFacts& save);

// What the check of a file's history found. brokenAfter: the number of the last entry that the
// data and the chain still vouch for (0: none), when not intact.
struct HistoryVerdict {
    bool intact = false;
    int brokenAfter = 0;
    QString text;
};
HistoryVerdict VerifyHistory(const QByteArray& fileBytes);

// The entries of a file, newest last, one line each, as the history window and --verify show
// them.
QStringList HistoryLines(const std::vector<HistoryEntry>& history);
