/*
 * Keeps a record's texts as they were written and converts the lot values when they are asked for.
 * Two maps by lot number stand beside the texts: the readings swapped to the session's decimal
 * mark, and the cached results of conversion. A setter that finds a difference stores it and calls
 * Changed, which empties the cache, marks the record and tells the listener; texts read from a
 * file go in without that call.
 */
#include "RecordTexts.h"

#include "Conversions.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"

namespace {

// The capture grid of a new method has nine lots.
constexpr int kNewLots = 9;

// The text with the other decimal mark in the session's place, when only that way converts; a
// value text never holds digit grouping.
std::optional<QString> WithOtherMark(const QString& text) {
    // In a session with a comma, "99.5" gives "99,5". A text holding both marks is refused, since
    // the swap would run them together.
    const QChar session = DecimalSeparator();
    const QChar other = session == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (!text.contains(other) || text.contains(session))
        return std::nullopt;
    QString swapped = text;
    swapped.replace(other, session);
    try {
        StrToFloat(swapped);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return swapped;
}

} // namespace

// The lots are appended directly, without Changed, so a new record starts unmodified. Their number
// must agree with the "9" that lotCountText_ starts with.
RecordTexts::RecordTexts() {
    for (int lot = 1; lot <= kNewLots; ++lot)
        values_.append(QString());
}

// The listeners and the quiet count are left out on purpose: they belong to the original's users.
// A new data member has to be added both here and in the assignment.
RecordTexts::RecordTexts(const RecordTexts& other)
    : MethodRecord(other), annotations_(other.annotations_), methodName_(other.methodName_),
      analyst_(other.analyst_), date_(other.date_), lotCountText_(other.lotCountText_),
      values_(other.values_), sessionTexts_(other.sessionTexts_), modified_(other.modified_),
      converted_(other.converted_), convertedMark_(other.convertedMark_) {}

// The target keeps its own listeners and quiet count, and neither listener is called, although the
// texts and the modified flag may change.
RecordTexts& RecordTexts::operator=(const RecordTexts& other) {
    if (this != &other) {
        annotations_ = other.annotations_;
        methodName_ = other.methodName_;
        analyst_ = other.analyst_;
        date_ = other.date_;
        lotCountText_ = other.lotCountText_;
        values_ = other.values_;
        sessionTexts_ = other.sessionTexts_;
        modified_ = other.modified_;
        converted_ = other.converted_;
        convertedMark_ = other.convertedMark_;
    }
    return *this;
}

QString RecordTexts::cellText(int column, int row) const {
    if (row < 0 || row >= rowCount())
        return QString();
    if (row == 0)
        return column == 1 ? LotColumnTitle() : QString();
    if (column == 0)
        return LotTitle(row);
    if (column != 1)
        return QString();
    // The swapped reading goes before the text as written, so the grid shows a number in the
    // session's own mark.
    const auto read = sessionTexts_.find(row);
    return read != sessionTexts_.end() ? read->second : values_.at(row - 1);
}

void RecordTexts::Changed() {
    // Emptied before the listeners run, because they may ask for lot values and would get the old
    // ones.
    converted_.clear();
    if (quiet_ == 0 && !modified_)
        SetModified(true);
    if (changeListener_)
        changeListener_();
}

void RecordTexts::SetMethodName(const QString& text) {
    if (text != methodName_) {
        methodName_ = text;
        Changed();
    }
}

void RecordTexts::SetAnalyst(const QString& text) {
    if (text != analyst_) {
        analyst_ = text;
        Changed();
    }
}

void RecordTexts::SetDate(const QString& text) {
    if (text != date_) {
        date_ = text;
        Changed();
    }
}

void RecordTexts::SetLotCountText(const QString& text) {
    if (text != lotCountText_) {
        lotCountText_ = text;
        Changed();
    }
}

void RecordTexts::SetRowCount(int rowCount) {
    const qsizetype lots = std::max(rowCount - 1, 0);
    if (lots == values_.size())
        return;
    values_.resize(lots);
    // With 6 rows, 5 lots stay and the entries from lot 6 on go; one left behind would hide the
    // empty text of a lot added later.
    sessionTexts_.erase(sessionTexts_.upper_bound(static_cast<int>(lots)), sessionTexts_.end());
    Changed();
}

void RecordTexts::SetValueText(int lot, const QString& text) {
    if (lot < 1 || lot > values_.size() || values_.at(lot - 1) == text)
        return;
    values_[lot - 1] = text;
    // The new text counts as written in the session's mark, so a swapped reading of the old one
    // must not cover it.
    sessionTexts_.erase(lot);
    Changed();
}

void RecordTexts::SetAnnotations(const LotAnnotations& annotations) {
    if (annotations == annotations_)
        return;
    annotations_ = annotations;
    Changed();
}

void RecordTexts::SetReadTexts(const QString& methodName, const QString& analyst,
                               const QString& date, const QString& lotCountText,
                               const QStringList& values) {
    methodName_ = methodName;
    analyst_ = analyst;
    date_ = date;
    lotCountText_ = lotCountText;
    values_ = values;
    sessionTexts_.clear();
    for (qsizetype i = 0; i < values.size(); ++i) {
        try {
            StrToFloat(values[i]);
            continue;
        } catch (const ConversionError&) {
        }
        // A text that neither mark converts gets no entry: it is shown as written, and reading its
        // value throws.
        if (const std::optional<QString> text = WithOtherMark(values[i]))
            sessionTexts_[static_cast<int>(i) + 1] = *text;
    }
    converted_.clear();
}

long double RecordTexts::lotValue(int lot) const {
    // Cached values hold for one decimal mark, so a change of the regional setting discards them.
    if (convertedMark_ != DecimalSeparator()) {
        converted_.clear();
        convertedMark_ = DecimalSeparator();
    }
    auto found = converted_.find(lot);
    if (found == converted_.end()) {
        Converted converted;
        try {
            converted.value = StrToFloat(LotText(*this, lot));
        } catch (...) {
            // The error is cached like a value, so a faulty text is converted once and each
            // further reading throws the same error again.
            converted.error = std::current_exception();
        }
        found = converted_.emplace(lot, converted).first;
    }
    if (found->second.error)
        std::rethrow_exception(found->second.error);
    return found->second.value;
}

std::vector<long double> RecordTexts::LotValues() const {
    const int count = CheckedLotCount(*this);
    std::vector<long double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int lot = 1; lot <= count; ++lot)
        values.push_back(lotValue(lot));
    return values;
}

void RecordTexts::SetModified(bool modified) {
    modified_ = modified;
    if (modifiedListener_)
        modifiedListener_(modified);
}
