#pragma once

// What the analyst says of the lots beyond their values: each lot's identity (its batch number),
// the lots left out of the limits with the reason, and the lots the limits come from. They travel
// with the record, so that every result, chart, page and export reads them with the values. A
// method that changed (a new column, a new standard) is split into stages, each with its limits.

#include <QString>

#include <map>

// The longest identity or reason a lot may have: a batch number or a sentence, never a document,
// so that a method's notes stay far within what its file holds.
inline constexpr int kMaxNoteLength = 200;

struct LotAnnotations {
    std::map<int, QString> ids;        // by lot number; no entry: no identity
    std::map<int, QString> exclusions; // the reason each excluded lot is left out of the limits
    int first = 1;                     // the limits come from lots first..last
    int last = 0;                      // 0: up to the last lot
    // The lot that starts each later stage (2 to n) and why the method changed there; lot 1 starts
    // the first stage. While stages exist the baseline (first, last) is not used.
    std::map<int, QString> stages;
    // The method's extra data could not be read: the limits come from every lot, and every
    // output says so first.
    bool unreadable = false;

    bool operator==(const LotAnnotations&) const = default;
    QString Id(int lot) const;
    QString Exclusion(int lot) const;
    bool HasIds() const;
    // No baseline and no exclusion: the limits come from every lot.
    bool SelectsAllLots() const { return first == 1 && last == 0 && exclusions.empty(); }
    bool HasStages() const { return !stages.empty(); }
    bool IsEmpty() const { return ids.empty() && stages.empty() && SelectsAllLots(); }
    // The notes that apply to a method of count lots: notes of lots beyond it are kept with the
    // method but ignored (a stage too), and a baseline that ends beyond it ends at the last lot.
    LotAnnotations Within(int count) const;
    // Empty when every identity and reason is within kMaxNoteLength; else what is too long.
    QString LengthFault() const;
    // The lot's number with its identity, where the results name a lot: "7 (L-2301-045)".
    QString Named(int lot) const;
};
