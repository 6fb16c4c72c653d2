#pragma once
// The system's reason for a failed file operation, in the program's language: the system's
// own text would be English among Japanese messages.
#include <QString>

// The reason of an errno value; an unknown one is named by its number and the system's text.
QString SystemReason(int error);

// text + "（" + SystemReason(error) + "）" ("text (reason)" in English): the form every file
// message uses.
QString WithSystemReason(const QString& text, int error);
