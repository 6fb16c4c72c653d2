/*
 * Runs a write to the recent list or error log and turns a failed Result into a report. Callers
 * get nothing back, and both recent-list functions report under the same OwnFile::Settings key.
 */
#include "app/OwnFiles.h"

#include "files/ErrorLog.h"
#include "files/RecentFiles.h"
#include "platform/FilePlaces.h"

void NoteRecentFile(const QString& path)
{
    if (const Result noted = AddRecentFile(path); !noted)
        ReportUnwritableOnce(OwnFile::Settings, SettingsFileLocation(), noted.Reason());
}

void ForgetRecentFile(const QString& path)
{
    if (const Result forgotten = RemoveRecentFile(path); !forgotten)
        ReportUnwritableOnce(OwnFile::Settings, SettingsFileLocation(), forgotten.Reason());
}

void LogUnhandledError(int errorNumber)
{
    if (const Result logged = WriteErrorLog(errorNumber); !logged)
        ReportUnwritableOnce(OwnFile::ErrorLog, ErrorLogLocation(), logged.Reason());
}
