#pragma once
// The system's reason for a failed file operation, in Japanese: the messages the user reads
// are Japanese, and a reason in English ("No space left on device") would stand out in them.
#include <QString>

// The reason of an errno value; an unknown one is named by its number and the system's text.
QString SystemReason(int error);

// text + "（" + SystemReason(error) + "）": the form every file message uses.
QString WithSystemReason(const QString& text, int error);
