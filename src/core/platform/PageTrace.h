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

// The paper around a page's printable area, in dots.
struct PaperMargins {
    int left = 0;
    int right = 0;
    int bottom = 0;
};

// The trace's place on a page whose printable area is pageHeight dots high (at 600 dots per inch)
// over the paper's margins: below everything laid out, its foot at least 6 mm above the paper's
// edge, where every printer prints; in the margin when the margin has the room, else in the room
// the layouts leave at the bottom of the printable area (TraceRoom). In a small font that fits
// the printable width less what keeps it 6 mm from the paper's sides (SideClearance).
void DrawPageTrace(Canvas& canvas, int pageWidth, int pageHeight, const PaperMargins& margins,
                   const QString& line);
// The dots at the bottom of the printable area that the trace line needs where the bottom margin
// is too narrow to hold it at 6 mm from the edge; 0 when the margin holds it.
int TraceRoom(int bottomMargin);
// The trace's clearance from the paper's edge, 6 mm, and the most its line is high, in dots at
// 600 dots per inch.
inline constexpr int kTraceEdgeClearance = 142;
inline constexpr int kTraceLineHeight = 75;
// What a page's own marks (the trace, the page number) keep from the printable area's side over
// a side margin of `margin` dots, so that they stand 6 mm from the paper's edge as at its foot.
inline constexpr int SideClearance(int margin) {
    return margin < kTraceEdgeClearance ? kTraceEdgeClearance - margin : 0;
}

// The account the program runs under, as the system knows it.
struct UserAccount {
    QString login;
    QString fullName;
    QString computer;
};
UserAccount CurrentUserAccount();
