/*
 * Writes ascending numbers as a readable list, folding consecutive ones into runs.
 */
#include "NumberRuns.h"

#include <QStringList>

QString JoinRuns(const std::vector<int>& numbers, const RunSeparators& separators) {
    QStringList items;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        // The difference is one less than the run's length: 3, 4, 5 gives 2 and is folded, while
        // 7, 8 gives 1 and stays as two items.
        if (end - i >= 2) {
            items.append(QString::number(numbers[i]) + separators.range +
                         QString::number(numbers[end]));
        } else {
            for (std::size_t k = i; k <= end; ++k)
                items.append(QString::number(numbers[k]));
        }
        i = end + 1;
    }
    // takeLast() needs an item, and a single item takes no separator; an empty list gives an empty
    // string.
    if (items.size() <= 1)
        return items.join(QString());
    const QString last = items.takeLast();
    return items.join(separators.item) + separators.last + last;
}
