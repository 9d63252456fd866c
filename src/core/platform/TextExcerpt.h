#pragma once

// The shortened form of a text too long to show whole.

#include <QString>

// The start of a text that a window, a page or a message shows: whole up to limit characters,
// else its first limit characters followed by "...". A text that comes from a file may be as
// long as the file; no line of a screen or a page shows more than its first few hundred
// characters, and laying out all of a huge one would block the program for seconds.
QString TextExcerpt(const QString& text, qsizetype limit);

// What windows and pages show of one line.
inline constexpr qsizetype kShownCharacters = 500;

// A text from a file as a report shows it: each control character as its picture (U+2400 to
// U+2421), and the other characters that break or reorder a line (U+0085, U+2028, U+2029, the
// direction marks and overrides) and a surrogate without its other half as U+FFFD, so that no text
// can start a line of its own or pass for the program's words.
QString ShownText(const QString& text);
