#pragma once

// The trace line under every printed page (the data's file and fingerprint, when and by whom it
// was printed, the program's version, the page over the job) and the account that prints.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Canvas;

struct TraceFacts {
    QString fileName; // as it is to read: "metodo.w10", "(sin guardar)", "metodo.w10 (modificado)"
    QByteArray data;  // the bytes a save would write for the record as printed
    QDateTime printed;
    QString user;
    QString version;
};

// "metodo.w10 · SHA-256 <64 hex digits> · impreso 2026-12-14 15:20 +01:00 por jperez ·
// evalhist 3.1.0+12.g1a2b3c4", to which each page adds its number.
QString TraceText(const TraceFacts& facts);
// The line of one page: the trace and " · página k de N".
QString TracePageLine(const QString& trace, int page, int pages);
// How a record's file reads in the trace: its name when the record is the file's bytes, else
// "(sin guardar)" for a record never saved or "<name> (modificado)".
QString TraceFileName(const QString& path, bool modified);

QString Sha256Hex(const QByteArray& bytes);
// "2026-12-14 15:20 +01:00"
QString TraceTime(const QDateTime& time);

// The trace's place: in the bottom margin of a page whose printable area is pageHeight dots high,
// below everything laid out there, in a small font that fits the printable width.
void DrawPageTrace(Canvas& canvas, int pageWidth, int pageHeight, int bottomMargin,
                   const QString& line);

// The account the program runs under, as the system knows it.
struct UserAccount {
    QString login;
    QString fullName;
    QString computer;
};
UserAccount CurrentUserAccount();
