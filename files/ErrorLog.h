#pragma once
// The error log: the file "Error" in the program folder (in the user's state folder when the
// program folder takes no writes), to which every failure the program does not handle
// appends one block of nine lines for the user to send to the author.
#include "core/Result.h"

#include <QString>

// Appends one block: the number, date and time, program folder, program version, system
// version, the request to send the file, and a line of 64 hyphens. A log that cannot be
// opened or written fails, with the reason (app/OwnFiles tells it once).
Result WriteErrorLog(int errorNumber);

// The system's version as major + minor / 100 (Windows 4.10 is 4.1, 5.01 is 5.01; on Linux
// the kernel's version, 6.1 giving 6.01).
float WindowsVersionNumber();

// "##.00": the whole part without leading zeros (none at all for 0), ".", two decimals.
QString VersionNumberText(double value);
