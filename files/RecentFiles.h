#pragma once
// The recent files: the last label files opened or saved, newest first, kept in the settings
// file's section [Recent] as File1 to File8. They are read from the file each time and
// written back at once, so a second window and a run that ends without the exit check keep
// the same list.
#include "core/Result.h"

#include <QString>
#include <QStringList>

constexpr int RecentFileLimit = 8;

// The list as stored, newest first, without empty or repeated entries.
QStringList RecentFiles();
// Puts the file first (as an absolute path), drops it further down and keeps the newest
// RecentFileLimit. A settings file that cannot be written fails, with the reason; the
// commands tell it (app/OwnFiles).
Result AddRecentFile(const QString& path);
Result RemoveRecentFile(const QString& path);

// How a path stands in the settings file: the path itself in code page 932 when that holds it
// exactly and the profile reader gives it back unchanged; otherwise "file://" and the path as
// UTF-8, percent-encoded, which plain code page 932 text never starts with, since a stored
// path is absolute.
QString RecentValueOf(const QString& path);
QString RecentPathOf(const QString& value);
