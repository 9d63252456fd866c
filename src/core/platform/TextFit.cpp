#include "TextFit.h"

#include <algorithm>

// The text, cut and ended by "..." where it would be wider than the width.
QString Elided(Canvas& canvas, const QString& text, int width) {
    // Only the start of a very long text is measured: no line of a page or window holds more.
    constexpr qsizetype kLongest = 1000;
    if (text.size() <= kLongest && canvas.TextWidth(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    qsizetype low = 0;
    qsizetype high = std::min(text.size(), kLongest);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (canvas.TextWidth(text.left(middle) + dots) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    return text.left(low) + dots;
}

// The text in lines no wider than the width: broken at blanks, a word wider than a line at any
// character.
QStringList WrapText(const QString& text, int width,
                     const std::function<int(const QString&)>& measure) {
    QStringList lines;
    QString line;
    const auto fits = [&](const QString& candidate) { return measure(candidate) <= width; };
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        line = word;
        while (!line.isEmpty() && !fits(line)) {
            qsizetype take = 1;
            while (take < line.size() && fits(line.left(take + 1)))
                ++take;
            if (take < line.size() && line.at(take - 1).isHighSurrogate())
                take = take > 1 ? take - 1 : take + 1;
            lines.append(line.left(take));
            line = line.mid(take);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}
