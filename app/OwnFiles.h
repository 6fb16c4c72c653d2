#pragma once
// The program's own files that its commands write on the way: the recent files in the settings
// file and the error log. Each is written through files/; one that cannot be written is told
// once per run, with its path and the reason, and the command goes on: none of them is
// worth stopping the work the person is doing.
#include <QString>

// The recent files (files/RecentFiles): the file put first, or taken off the list.
void NoteRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);

// One block for an error no command handles (files/ErrorLog); the caller reports the error
// itself and ends, so nothing waits on the log.
void LogUnhandledError(int errorNumber);
