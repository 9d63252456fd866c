#pragma once

// A method record that holds its own texts and notes, as the capture window edits them; the
// method document is one with a file behind it.

#include "MethodRecord.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class RecordTexts : public MethodRecord {
public:
    // A new method: no texts, the nine lots of a new capture grid.
    RecordTexts();
    // A copy is a snapshot: it tells nobody of its changes.
    RecordTexts(const RecordTexts& other);
    RecordTexts& operator=(const RecordTexts& other);

    QString methodName() const override { return methodName_; }
    QString analyst() const override { return analyst_; }
    QString date() const override { return date_; }
    QString lotCountText() const override { return lotCountText_; }
    int rowCount() const override { return static_cast<int>(values_.size()) + 1; }
    // Row 0 is the title row ("Lotes" over the values); row i is lot i: its title, its value as
    // the session reads it.
    QString cellText(int column, int row) const override;
    LotAnnotations annotations() const override { return annotations_; }
    // Converted on first reading, with the session's decimal mark, and kept until a change.
    long double lotValue(int lot) const override;

    // Each change marks the record modified when it changes anything.
    void SetMethodName(const QString& text);
    void SetAnalyst(const QString& text);
    void SetDate(const QString& text);
    void SetLotCountText(const QString& text);
    // rowCount rows, title row included; the values of the rows kept stay.
    void SetRowCount(int rowCount);
    void SetValueText(int lot, const QString& text);
    virtual void SetAnnotations(const LotAnnotations& annotations);
    // The value texts as typed or read, lot 1 first, whatever the session's decimal mark.
    const QStringList& ValueTexts() const { return values_; }

    // The lot values in lot order, for the lots the count names, as lotValue gives them; the
    // first text that does not convert throws the conversion's error.
    std::vector<long double> LotValues() const;

    // Whether some value texts were written with the other decimal mark (a method saved in a
    // session with a point, read in one with a comma, or the reverse): the record reads them with
    // that mark and keeps them as written.
    bool WrittenWithOtherMark() const { return !sessionTexts_.empty(); }

    // While one lives, changes do not mark the record modified: the program fills it, the user
    // has not changed it.
    class Quiet final {
    public:
        explicit Quiet(RecordTexts& record) : record_(record) { ++record_.quiet_; }
        ~Quiet() { --record_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        RecordTexts& record_;
    };

    // Whether the record changed since it was created, read or saved: "Modificado".
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);
    // Called whenever the modified flag is set; a copy does not call it.
    void SetModifiedListener(std::function<void(bool)> listener) {
        modifiedListener_ = std::move(listener);
    }
    // Called after every change of a text, the row count or the notes, marked or quiet; a copy
    // does not call it.
    void SetChangeListener(std::function<void()> listener) {
        changeListener_ = std::move(listener);
    }

protected:
    // Texts read from a file, not typed: a value that only the other decimal mark converts is
    // read with it. Nothing is marked modified.
    void SetReadTexts(const QString& methodName, const QString& analyst, const QString& date,
                      const QString& lotCountText, const QStringList& values);
    void Changed();
    LotAnnotations annotations_;

private:
    QString methodName_;
    QString analyst_;
    QString date_;
    QString lotCountText_ = QStringLiteral("9");
    QStringList values_;
    // The value texts read with the other decimal mark, as the session writes them, by lot.
    std::map<int, QString> sessionTexts_;
    bool modified_ = false;
    int quiet_ = 0;
    // Each lot's value or its conversion's error, by lot, and the decimal mark they were read with.
    struct Converted {
        long double value = 0;
        std::exception_ptr error;
    };
    mutable std::map<int, Converted> converted_;
    mutable QChar convertedMark_;
    std::function<void(bool)> modifiedListener_;
    std::function<void()> changeListener_;
};
