/*
 * Answers the program's questions about its own file, the clock and the kernel through Qt Core
 * alone, each afresh at the call; the path queries need a QCoreApplication to exist.
 */
#include "platform/SystemPlatform.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTime>

QString SystemPlatform::ProgramFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString SystemPlatform::ProgramName() const
{
    // Only the last suffix is dropped: a file named "tool.v2.exe" gives "tool.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString SystemPlatform::ProgramFileName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The long date and long time of a Japanese desktop.
QString SystemPlatform::LongDate() const
{
    return QDate::currentDate().toString(QStringLiteral("yyyy'年'M'月'd'日'"));
}

QString SystemPlatform::LongTime() const
{
    // The hour has no leading zero, minutes and seconds do: 9:05:07.
    return QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
}

// Both pointers are written on every call, so neither may be null; a part that is absent or empty
// gives 0.
void SystemPlatform::OsVersion(int* major, int* minor) const
{
    // The kernel's version, "6.1.0-13-amd64" giving 6 and 1.
    const QStringList parts = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[^0-9]+")));
    *major = parts.size() > 0 ? parts[0].toInt() : 0;
    *minor = parts.size() > 1 ? parts[1].toInt() : 0;
}
