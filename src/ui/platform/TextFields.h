#pragma once

// One-line edit fields whose text may go into a method file.

class QLineEdit;
class QString;

// The one-line fields whose texts go into a method file. Line ends that the user pastes, drops or
// types become one blank each as they arrive, since an item of the file is one line; typing
// stops at typingLimit characters (0 for none).
void MakeSingleLine(QLineEdit* field, int typingLimit = 0);

// Puts a text into such a field whole, however long it is: the limit is for typing only, so that
// a text read from a file is shown and saved again as it was. A text longer than a line can show
// is kept aside while the field shows its start, read-only, since laying all of it out would
// block the program for seconds.
void SetWholeText(QLineEdit* field, const QString& text);

// The field's text, whole.
QString WholeText(const QLineEdit* field);
