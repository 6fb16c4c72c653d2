// print: the label, or the calibration's test page, through the program's own printing to a
// print queue, without a window and without a dialog.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "core/Picture.h"
#include "core/Version.h"
#include "files/LabelRead.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/QtPrinting.h"
#include "printing/PrintCommands.h"
#include "printing/TestPage.h"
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

// The sticker print's calibrated offsets, read as the program reads them: a missing file or
// key gives 0.
PrintOffset CalibratedOffset(const CliSession& session)
{
    const QString file = SettingsFile(session);
    return PrintOffset{GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_X"), 0, file),
                       GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), 0, file)};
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
    const PrintOffset offset = options.TestPage || options.Mode == Mode_Sticker ? CalibratedOffset(session) : PrintOffset{};

    QString reason;
    if (!QtUsePrinter(options.Printer, &reason)) {
        session.Fail(options.Printer, reason);
        return Exit_FileFailed;
    }
    // The print system's refusal names the queue.
    session.Platform.Subject = QtPrinterName();
    Printer& printer = QtDefaultPrinter();
    const bool printed = options.TestPage
                             ? PrintTestPage(printer, offset)
                             : PrintLabelDocument(printer, label.Texts, *style, options.Mode, options.Copies, offset,
                                                  LabelPictures{SharedPictureOf(label.Picture),
                                                                QFileInfo(options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty"))
                                                                                                    : options.Library)
                                                                    .absolutePath()});
    session.Platform.Subject.clear();
    return printed ? Exit_Success : Exit_FileFailed;
}
