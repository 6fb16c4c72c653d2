// The job of the sheet command line, for the sheet written to a file and the sheet printed.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "cli/CliSheets.h"
#include "core/Picture.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetPages.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The one library style drawn for every label, when a library is given: read into a table of
// its own, which lives as long as the job. Without one, the program's library is read, quietly,
// for the style that fits a sheet where a label's own does not; a program without a library
// draws each label's own style as it is.
bool ChooseLibraryStyle(CliSession& session, std::unique_ptr<StyleTable>& library, const LabelStyle** style)
{
    const CliOptions& options = session.Options;
    *style = nullptr;
    library = std::make_unique<StyleTable>();
    if (options.Library.isEmpty()) {
        if (!LoadStyleLibrary(ProgramFolderPath(QStringLiteral("Kovrina.sty")), *library))
            library.reset();
        return true;
    }
    if (!session.ReadLibrary(options.Library, *library))
        return false;
    if (options.Style > library->Count) {
        session.Fail(options.Library, QCoreApplication::translate("CliSheet", "スタイル %1 はありません（スタイルは %2 個です）．")
                                          .arg(options.Style)
                                          .arg(library->Count));
        return false;
    }
    *style = &library->Slots[static_cast<std::size_t>(options.Style)];
    return true;
}

}  // namespace

bool BuildSheetJob(CliSession& session, SheetJob& job, std::unique_ptr<StyleTable>& library, int* status)
{
    const CliOptions& options = session.Options;
    *status = Exit_FileFailed;
    const QString sheetsPath = SheetsPath(options.SheetsFile);
    SheetFileRead read;
    if (!ReadSheets(session, sheetsPath, &read))
        return false;
    if (options.Sheet > read.Sheets.size()) {
        session.Fail(QString(), QCoreApplication::translate("CliSheet", "--sheet %1：シートは %2 枚です．").arg(options.Sheet).arg(read.Sheets.size()));
        *status = Exit_Usage;
        return false;
    }
    job.Sheet = read.Sheets[options.Sheet - 1];
    if (options.Start > job.Sheet.Positions.size()) {
        session.Fail(QString(), QCoreApplication::translate("CliSheet", "--start %1：シート「%2」の位置は %3 個です．")
                                    .arg(QString::number(options.Start), job.Sheet.Name,
                                         QString::number(job.Sheet.Positions.size())));
        *status = Exit_Usage;
        return false;
    }
    // Every label is read before anything is drawn: one that cannot be read stops it all.
    job.Labels.reserve(static_cast<std::size_t>(options.Inputs.size()));
    for (const QString& input : options.Inputs) {
        SheetLabelFileRead label = ReadSheetLabelFile(input, session.NewLabelStyle());
        if (!label.Ok) {
            session.Fail(input, OneLine(label.Reason));
            return false;
        }
        job.Labels.push_back(SheetLabel{input, std::move(label.Texts), std::move(label.Style), options.Copies,
                                        SharedPictureOf(label.Picture)});
    }
    if (!ChooseLibraryStyle(session, library, &job.StyleForAll))
        return false;
    job.Library = library.get();
    // Picture elements name their files beside the library the styles came from.
    SetPictureFolder(QFileInfo(options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty")) : options.Library)
                         .absolutePath());
    job.Start = options.Start;
    job.Offset = options.Offset.value_or(PrintOffset{});
    job.Outline = options.Outline;
    return true;
}
