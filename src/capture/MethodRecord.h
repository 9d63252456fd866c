#pragma once

#include <QString>

// The method record as the capture window holds it: texts only. Consumers read it at the moment
// they run and keep no copy.
class MethodRecord {
public:
    virtual ~MethodRecord() = default;

    virtual QString methodName() const = 0;
    virtual QString analyst() const = 0;
    virtual QString date() const = 0;
    virtual QString lotCountText() const = 0;
    // The grid's row count: the title row plus one row per lot.
    virtual int rowCount() const = 0;
    // Column 1, row i is the value text of lot i; a cell outside the grid reads as empty.
    virtual QString cellText(int column, int row) const = 0;
};

// A method holds 2 to 100 lots.
inline constexpr int kMinLots = 2;
inline constexpr int kMaxLots = 100;
inline bool LotCountInRange(int count) {
    return count >= kMinLots && count <= kMaxLots;
}
// What the user is told of a number of lots outside that range.
QString LotCountRangeMessage();

// The record's number of lots: the integer conversion of its text, which throws on failure.
int LotCount(const MethodRecord& record);
// The count for a computation that has room for 100 lots: a larger one throws RangeError.
int CheckedLotCount(int count);

// The title of lot i's row, in the capture grid and on paper.
inline QString LotTitle(int lot) {
    return QStringLiteral("Lote %1").arg(lot);
}

// The value text of lot i (1-based).
inline QString LotText(const MethodRecord& record, int lot) {
    return record.cellText(1, lot);
}

// Every item of the record is one line of its file: a text holds no line end. These are CR, LF
// and the other characters Unicode treats as line or paragraph ends.
inline bool IsLineEnd(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The text with each line end made a blank; a CR LF pair is one line end.
inline QString LineEndsAsBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsLineEnd(c)) {
            result.append(c);
            continue;
        }
        result.append(QLatin1Char(' '));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
    }
    return result;
}
