/*
 * Converts rule choices between typed text, a clean set and a short summary. ParseRuleList checks
 * each number of the text and passes what it gathers to DistinctRules, which sorts the rules and
 * drops repeats. RulesSummary goes through that same step before it joins runs, so neither the
 * order nor the repeats of the input show in the result.
 */
#include "RuleList.h"

#include "capture/NumberRuns.h"

#include <QStringList>

#include <QCoreApplication>
#include <algorithm>

namespace {

std::vector<int> Numbers(const std::vector<SignalRule>& rules) {
    std::vector<int> numbers;
    for (const SignalRule rule : DistinctRules(rules))
        numbers.push_back(static_cast<int>(rule));
    return numbers;
}

// A rule number of digits only (no sign, blank or separator), of any width; 0 for none.
int RuleNumber(const QString& part) {
    // At most nine digits keep the value under the int maximum, so toInt cannot overflow. Leading
    // zeros pass: "007" gives 7.
    if (part.isEmpty() || part.size() > 9 ||
        !std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    const int n = part.toInt();
    return n >= 1 && n <= kSignalRuleCount ? n : 0;
}

} // namespace

std::vector<SignalRule> DistinctRules(const std::vector<SignalRule>& rules) {
    std::vector<SignalRule> distinct = rules;
    std::erase_if(distinct, [](SignalRule rule) {
        return static_cast<int>(rule) < 1 || static_cast<int>(rule) > kSignalRuleCount;
    });
    // unique removes only neighbours that are equal, so the sort has to come first: 5, 1, 5
    // becomes 1, 5, 5 and then 1, 5.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

std::vector<SignalRule> ClassicSignalRules() {
    return {SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma,
            SignalRule::FourOfFiveBeyondOneSigma, SignalRule::EightOnOneSide};
}

std::optional<std::vector<SignalRule>> ParseRuleList(const QString& text) {
    // The match is exact; " no" or "NO" goes on to the number check and is refused there, as is an
    // empty text.
    if (text == QLatin1String("no"))
        return std::vector<SignalRule>{};
    std::vector<SignalRule> rules;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        // Without a dash both ends are the same piece, so "5" runs from 5 to 5. "4-1", "1-" and
        // "-3" are refused, and one bad item refuses the whole text.
        const int first = RuleNumber(ends.first());
        const int last = RuleNumber(ends.last());
        if (first == 0 || last == 0 || last < first)
            return std::nullopt;
        for (int n = first; n <= last; ++n)
            rules.push_back(static_cast<SignalRule>(n));
    }
    return DistinctRules(rules);
}

QString RulesSummary(const std::vector<SignalRule>& rules) {
    const std::vector<int> numbers = Numbers(rules);
    if (numbers.empty())
        return QCoreApplication::translate("RuleList", "ninguna regla");
    const bool one = numbers.size() == 1;
    const QString runs =
        JoinRuns(numbers, {QStringLiteral("-"), QStringLiteral(", "), QStringLiteral(", ")});
    return one ? QCoreApplication::translate("RuleList", "regla %1").arg(runs)
               : QCoreApplication::translate("RuleList", "reglas %1").arg(runs);
}
