#pragma once
// Blanks around a text.
#include <QString>

// Without the blanks (U+0020 only) at both ends: the padding of fixed-width fields, what a
// dialog leaves around a typed name, and what the style chooser shows of a name or comment.
// A full-width space at either end belongs to the text and stays.
QString TrimSpaces(const QString& text);
