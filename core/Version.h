#pragma once
// The program's version information, fixed when the program is built.
#include <QString>

namespace Version {
inline const QString ProductName = QStringLiteral("Kovrina");
constexpr int Major = 5;
constexpr int Minor = 0;
constexpr int Revision = 170;
inline const QString CopyrightHolder = QStringLiteral(KOVRINA_COPYRIGHT_HOLDER);
inline const QString MailAddress = QStringLiteral(KOVRINA_MAIL_ADDRESS);
// The year range of the copyright line in the page header. With the default holder the line
// ends inside the grey band (at about 3350 of its 3400 twips); a longer holder runs past it.
inline const QString CopyrightYears = QStringLiteral("2024-2026");
}  // namespace Version
