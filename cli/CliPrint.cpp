// print: the label, or the calibration's test page, through the program's own printing to a
// print queue, without a window and without a dialog; and sheet --printer, a sheet job
// through the very code of the sheet dialog's print.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "core/Picture.h"
#include "core/Version.h"
#include "files/LabelRead.h"
#include "platform/Profile.h"
#include "platform/QtPrinting.h"
#include "printing/PrintCommands.h"
#include "printing/CalibrationSettings.h"
#include "printing/TestPage.h"
#include "sheets/SheetPrint.h"
#include "styles/StyleLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

// The settings file the program itself reads at start-up: the product's name with ".ini" in
// the folder that holds the programs, unless one is named.
QString SettingsFile(const CliSession& session)
{
    if (!session.Options.Settings.isEmpty())
        return session.Options.Settings;
    return QDir(session.Platform.ProgramFolder()).filePath(QString(Version::ProductName) + QStringLiteral(".ini"));
}

// The calibration of the queue, read as the program reads it (a missing file or key gives
// offsets of 0 and scales of 1), with the scales of the command line in place of its own.
Calibration QueueCalibration(const CliSession& session, const QString& queue)
{
    Calibration values = ReadCalibrationsFile(SettingsFile(session)).For(queue);
    if (session.Options.ScaleX)
        values.ScaleX = *session.Options.ScaleX;
    if (session.Options.ScaleY)
        values.ScaleY = *session.Options.ScaleY;
    return values;
}

// The named queue, or the default one, as the process printer. False, told, when there is none.
bool UseQueue(CliSession& session)
{
    const Result used = QtUsePrinter(session.Options.Printer);
    if (!used)
        session.Fail(session.Options.Printer, used.Reason());
    return used.Ok();
}

}  // namespace

int RunPrint(CliSession& session)
{
    const CliOptions& options = session.Options;
    LabelFileRead label;
    std::unique_ptr<StyleTable> library;
    const LabelStyle* style = nullptr;
    if (!options.TestPage) {
        if (!session.ReadLabel(options.Inputs.first(), label))
            return Exit_FileFailed;
        style = ChooseStyle(session, label, library);
        if (!style)
            return Exit_FileFailed;
    }
    if (!UseQueue(session))
        return Exit_FileFailed;
    // The print system's refusal names the queue.
    session.Platform.Subject = QtPrinterName();
    Printer& printer = QtDefaultPrinter();
    const Calibration calibration = QueueCalibration(session, printer.QueueName());
    const bool printed = options.TestPage
                             ? PrintTestPage(printer, calibration)
                             : PrintLabelDocument(printer, label.Texts, *style, options.Mode, options.Copies,
                                                  options.Mode == Mode_Sticker ? calibration : Calibration{},
                                                  LabelPictures{SharedPictureOf(label.Picture),
                                                                QFileInfo(options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty"))
                                                                                                    : options.Library)
                                                                    .absolutePath()});
    session.Platform.Subject.clear();
    return printed ? Exit_Success : Exit_FileFailed;
}

int RunSheetPrint(CliSession& session)
{
    SheetJob job;
    std::unique_ptr<StyleTable> library;
    int status = Exit_Success;
    if (!BuildSheetJob(session, job, library, &status))
        return status;
    const SheetRun run = LayoutSheetJob(job);
    const SheetDrawn checked = CheckSheetJob(job, run);
    if (!checked.Ok) {
        session.Fail(job.Labels[static_cast<std::size_t>(checked.Label)].Name, DrawFailureMessage(checked.Draw));
        return Exit_FileFailed;
    }
    if (!UseQueue(session))
        return Exit_FileFailed;
    session.Platform.Subject = QtPrinterName();
    Printer& printer = QtDefaultPrinter();
    // Each label's count is the sheet's copies already; the document goes once.
    const bool printed = PrintSheetDocument(printer, std::move(job), QueueCalibration(session, printer.QueueName()), 1);
    session.Platform.Subject.clear();
    return printed ? Exit_Success : Exit_FileFailed;
}
