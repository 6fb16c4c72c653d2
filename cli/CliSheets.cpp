// sheets: the sheet file as JSON. It draws nothing, so it runs in the tool itself.
#include "cli/CliSheets.h"

#include "cli/CliCommands.h"
#include "cli/CliJson.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"
#include "sheets/SheetFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>

QString SheetsPath(const QString& given)
{
    return given.isEmpty() ? ProgramFolderPath(SheetFileName) : given;
}

// The true result means only that the file could be read: problems may have been told by then, and
// RunSheets still prints the sheets and returns Exit_Success.
bool ReadSheets(CliSession& session, const QString& path, SheetFileRead* read)
{
    *read = ReadSheetFile(path);
    if (!read->Ok) {
        session.Fail(path, read->Reason);
        return false;
    }
    // The two lists are told as one, in line order. The stable sort keeps a problem ahead of an
    // empty sheet on the same line: problems at 7 and 3 with an empty sheet at 3 come out as 3, 3
    // (empty), 7.
    QList<SheetFileProblem> problems = read->Problems + read->EmptySheets;
    std::stable_sort(problems.begin(), problems.end(), [](const SheetFileProblem& a, const SheetFileProblem& b) { return a.Line < b.Line; });
    for (const SheetFileProblem& problem : problems)
        session.Fail(path, QCoreApplication::translate("CliSheet", "%1 行目：%2").arg(problem.Line).arg(problem.Text));
    return true;
}

int RunSheets(CliSession& session)
{
    // value(0) gives an empty string when no input was named, which SheetsPath turns into the
    // program's own file; first() would need a non-empty list.
    const QString path = SheetsPath(session.Options.Inputs.value(0));
    SheetFileRead read;
    if (!ReadSheets(session, path, &read))
        return Exit_FileFailed;
    JsonWriter json;
    json.BeginObject();
    json.Key("Count");
    json.Value(std::int64_t{read.Sheets.size()});
    json.Key("Sheets");
    json.BeginArray();
    for (const SheetStock& sheet : read.Sheets) {
        json.BeginObject();
        json.Key("Name");
        json.Value(sheet.Name);
        json.Key("Comment");
        json.Value(sheet.Comment);
        json.Key("Paper");
        json.BeginArray(true);
        json.Value(std::int64_t{sheet.PaperWidth});
        json.Value(std::int64_t{sheet.PaperHeight});
        json.EndArray();
        json.Key("Positions");
        json.BeginArray();
        for (const SheetPosition& p : sheet.Positions) {
            json.BeginArray(true);
            // The four numbers carry no keys, so a reader of the JSON depends on this order.
            for (const std::int32_t v : {p.Left, p.Top, p.Width, p.Height})
                json.Value(std::int64_t{v});
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}
