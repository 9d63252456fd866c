/*
 * Composes the line that identifies a printed page and places it at the foot of the paper.
 * TraceText makes the part a whole job shares, TracePageLine adds the page number, and
 * DrawPageTrace picks a font size and a height for the result. TraceRoom, which the layout asks
 * beforehand, uses the same clearance and line height as DrawPageTrace, so the two calculations
 * must change together.
 */
#include "PageTrace.h"

#include "Canvas.h"
#include "Native.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kSeparator = QStringLiteral(" · ");
const QString kTraceFace = QStringLiteral("ARIAL");

} // namespace

QString Sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString TraceTime(const QDateTime& time) {
    // Minutes, with the sign written apart so that it cannot appear in both parts: -12600 seconds
    // give -210, then "-", 210 / 60 = 03 and 210 % 60 = 30, that is "-03:30".
    const int offset = time.offsetFromUtc() / 60;
    const int magnitude = std::abs(offset);
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
               .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString TraceText(const TraceFacts& facts) {
    return facts.fileName + kSeparator + QStringLiteral("SHA-256 ") + Sha256Hex(facts.data) +
           kSeparator +
           QCoreApplication::translate("PageTrace", "impreso %1 por %2")
               .arg(TraceTime(facts.printed), facts.user) +
           kSeparator + QStringLiteral("evalhist ") + facts.version;
}

QString TracePageLine(const QString& trace, int page, int pages) {
    // The trace is joined on, not passed through arg(), so a "%1" in a file name stays as it is.
    return trace + kSeparator +
           QCoreApplication::translate("PageTrace", "página %1 de %2").arg(page).arg(pages);
}

QString TraceFileName(const QString& path, bool modified) {
    if (path.isEmpty())
        return QCoreApplication::translate("PageTrace", "(sin guardar)");
    const QString name = QFileInfo(path).fileName();
    return modified ? QCoreApplication::translate("PageTrace", "%1 (modificado)").arg(name) : name;
}

void DrawPageTrace(Canvas& canvas, int pageWidth, int pageHeight, const PaperMargins& margins,
                   const QString& line) {
    const int bottomMargin = margins.bottom;
    const int left = SideClearance(margins.left);
    const int width = pageWidth - left - SideClearance(margins.right);
    // As large as 7 points where the page is wide enough for the whole line, never below 4.
    int points = 7;
    for (; points > 4; --points) {
        canvas.SetFontPoints(kTraceFace, points);
        if (canvas.TextWidth(line) <= width)
            break;
    }
    // Needed when the loop runs out: 4 points is never measured, and the canvas would still hold
    // 5.
    canvas.SetFontPoints(kTraceFace, points);
    canvas.SetFontColor(kBlack);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int height = std::min(canvas.TextHeight(line), kTraceLineHeight);
    // Centred in the margin when that keeps it clear of the edge; else as low as the edge allows,
    // which is in the room the layout left when the margin is narrow.
    const int centred = pageHeight + std::max(0, (bottomMargin - height) / 2);
    // With pageHeight 6000 and height 75, a margin of 400 gives centred 6162 and lowest 6183, so
    // the line is centred; a margin of 100 gives 6012 and 5883, so it moves up into the printable
    // area.
    const int lowest = pageHeight + bottomMargin - kTraceEdgeClearance - height;
    canvas.TextOut(left, std::max(0, std::min(centred, lowest)), line);
}

int TraceRoom(int bottomMargin) {
    // A small gap keeps the line off the layout's last text.
    constexpr int kGap = 12;
    // The three add up to 229 dots: a margin of 100 asks for 129, and one of 229 or more for none.
    return std::max(0, kTraceEdgeClearance + kTraceLineHeight + kGap - bottomMargin);
}

UserAccount CurrentUserAccount() {
    const native::Account system = native::CurrentAccount();
    UserAccount account;
    account.login = system.login;
    account.fullName = system.fullName;
    account.computer = QSysInfo::machineHostName();
    return account;
}
