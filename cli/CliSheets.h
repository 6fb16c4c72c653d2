#pragma once
// The sheet file as the sheets and sheet commands read it.
#include <QString>

struct CliSession;
struct SheetFileRead;

// The sheet file the command line names, or the program's own.
QString SheetsPath(const QString& given);

// False, with the reason told, when the file cannot be used at all; lines it passed over are
// told one each, and the rest of the file is used.
bool ReadSheets(CliSession& session, const QString& path, SheetFileRead* read);
