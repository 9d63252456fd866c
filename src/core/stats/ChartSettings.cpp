/*
 * Reads and writes the chart display choices through the settings store. The signal rules are kept
 * as one comma-separated text of numbers and pass through DistinctRules both ways, while the two
 * switches are plain booleans. Drawing code gets the marking switch and the rules combined in one
 * optional.
 */
#include "ChartSettings.h"

#include "platform/Settings.h"

#include <QStringList>

std::vector<SignalRule> SignalRulesSetting() {
    const QStringList texts =
        ReadSetting(Setting::SignalRules).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<SignalRule> rules;
    for (const QString& text : texts) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        // A piece that is not a number is skipped and the rest kept: "3,x,1" still yields rules 3
        // and 1.
        if (ok)
            rules.push_back(static_cast<SignalRule>(n));
    }
    const std::vector<SignalRule> chosen = DistinctRules(rules);
    // Nothing usable stored: the first run, or a file edited by hand.
    return chosen.empty() ? ClassicSignalRules() : chosen;
}

void SetSignalRulesSetting(const std::vector<SignalRule>& rules) {
    QStringList texts;
    // An empty list is stored as an empty text, which the reader turns back into the classic
    // rules; switching marks off is the job of the separate setting.
    for (const SignalRule rule : DistinctRules(rules))
        texts.append(QString::number(static_cast<int>(rule)));
    WriteSetting(Setting::SignalRules, texts.join(QLatin1Char(',')));
}

bool MarkSignalsSetting() {
    return ReadSetting(Setting::MarkSignals).toBool();
}

void SetMarkSignalsSetting(bool mark) {
    WriteSetting(Setting::MarkSignals, mark);
}

bool ShowSpecSetting() {
    return ReadSetting(Setting::ShowSpec).toBool();
}

void SetShowSpecSetting(bool show) {
    WriteSetting(Setting::ShowSpec, show);
}

std::optional<std::vector<SignalRule>> ChartMarkRules() {
    // The stored rules are left untouched while marking is off, so turning it on again brings them
    // back.
    if (!MarkSignalsSetting())
        return std::nullopt;
    return SignalRulesSetting();
}
