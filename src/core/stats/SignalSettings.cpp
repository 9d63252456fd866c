/*
 * Keeps the signal choices between runs and converts rule lists to and from text. Each getter
 * opens the program settings afresh, so a change made by a setter is seen at the next read without
 * any cached copy to update. Rules are stored as numbers split by commas, and DistinctRules puts
 * them in order both when writing and when reading. ChartMarkRules combines the marking switch
 * with the chosen rules for the charts.
 */
#include "SignalSettings.h"

#include "capture/NumberRuns.h"
#include "platform/ProgramSettings.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace {

constexpr char kRulesKey[] = "senales/reglas";
constexpr char kMarkKey[] = "senales/marcar";
constexpr char kShowSpecKey[] = "especificacion/mostrar";

std::vector<int> Numbers(const std::vector<SignalRule>& rules) {
    std::vector<int> numbers;
    for (const SignalRule rule : DistinctRules(rules))
        numbers.push_back(static_cast<int>(rule));
    return numbers;
}

} // namespace

std::vector<SignalRule> DistinctRules(const std::vector<SignalRule>& rules) {
    std::vector<SignalRule> distinct = rules;
    // Invalid numbers must go before the result is used, since callers cast any integer to
    // SignalRule. Sorting then makes repeats adjacent for std::unique: 8, 0, 3, 8 becomes 3, 8.
    std::erase_if(distinct, [](SignalRule rule) {
        return static_cast<int>(rule) < 1 || static_cast<int>(rule) > 8;
    });
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

QString SignalSettingsFile() {
    return ProgramSettings().fileName();
}

std::vector<SignalRule> ClassicSignalRules() {
    return {SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma,
            SignalRule::FourOfFiveBeyondOneSigma, SignalRule::EightOnOneSide};
}

std::vector<SignalRule> SignalRulesSetting() {
    const QStringList texts = ProgramSettings()
                                  .value(QLatin1String(kRulesKey))
                                  .toString()
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<SignalRule> rules;
    for (const QString& text : texts) {
        // An entry that is not a number is skipped and the rest still count: "3, 9,x,1" yields 3,
        // 9 and 1, and DistinctRules then drops the 9, leaving 1 and 3.
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (ok)
            rules.push_back(static_cast<SignalRule>(n));
    }
    const std::vector<SignalRule> chosen = DistinctRules(rules);
    // Nothing usable stored: the first run, or a file edited by hand.
    return chosen.empty() ? ClassicSignalRules() : chosen;
}

void SetSignalRulesSetting(const std::vector<SignalRule>& rules) {
    // An empty list is stored as empty text, which SignalRulesSetting reads back as the classic
    // rules 1 to 4.
    QStringList texts;
    for (const int n : Numbers(rules))
        texts.append(QString::number(n));
    // The settings object lives to the end of the function, and its destructor writes out any
    // pending change.
    QSettings settings = ProgramSettings();
    settings.setValue(QLatin1String(kRulesKey), texts.join(QLatin1Char(',')));
}

bool MarkSignalsSetting() {
    // The default given here applies while the key has never been stored.
    return ProgramSettings().value(QLatin1String(kMarkKey), false).toBool();
}

void SetMarkSignalsSetting(bool mark) {
    QSettings settings = ProgramSettings();
    settings.setValue(QLatin1String(kMarkKey), mark);
}

bool ShowSpecSetting() {
    return ProgramSettings().value(QLatin1String(kShowSpecKey), false).toBool();
}

void SetShowSpecSetting(bool show) {
    QSettings settings = ProgramSettings();
    settings.setValue(QLatin1String(kShowSpecKey), show);
}

std::optional<std::vector<SignalRule>> ChartMarkRules() {
    // Marking switched off gives nullopt, not an empty list. When it is on, the list has at least
    // one rule, because SignalRulesSetting falls back to the classic set.
    if (!MarkSignalsSetting())
        return std::nullopt;
    return SignalRulesSetting();
}

std::optional<std::vector<SignalRule>> ParseRuleList(const QString& text) {
    if (text == QLatin1String("no"))
        return std::vector<SignalRule>{};
    const auto rule = [](const QString& part) -> int {
        // Digits only: no sign, blank or decimal separator.
        if (part.size() != 1 || part[0] < QLatin1Char('1') || part[0] > QLatin1Char('8'))
            return 0;
        return part[0].unicode() - '0';
    };
    std::vector<SignalRule> rules;
    // Empty parts are kept by this split, so an empty text or a trailing comma is rejected as a
    // whole. "2-4,3" adds 2, 3, 4 and 3, and DistinctRules returns 2, 3, 4.
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        const int first = rule(ends.first());
        const int last = rule(ends.last());
        if (first == 0 || last == 0 || last < first)
            return std::nullopt;
        for (int n = first; n <= last; ++n)
            rules.push_back(static_cast<SignalRule>(n));
    }
    return DistinctRules(rules);
}

QString RulesSummary(const std::vector<SignalRule>& rules) {
    // Numbers has already removed repeats and sorted, so the choice between singular and plural
    // counts distinct rules.
    const std::vector<int> numbers = Numbers(rules);
    if (numbers.empty())
        return QStringLiteral("ninguna regla");
    const bool one = numbers.size() == 1;
    return (one ? QStringLiteral("regla ") : QStringLiteral("reglas ")) +
           JoinRuns(numbers, {QStringLiteral("-"), QStringLiteral(", "), QStringLiteral(", ")});
}
