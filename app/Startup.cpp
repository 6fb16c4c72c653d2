#include "app/Startup.h"

#include "core/Picture.h"

#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/OwnFiles.h"
#include "app/Recovery.h"
#include "core/Document.h"
#include "core/Picture.h"
#include "files/FileBytes.h"
#include "files/LabelRead.h"
#include "platform/BoundedRead.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
MainForm* mainForm = nullptr;
}

MainForm* MainWindow() { return mainForm; }

void DestroyMainWindow()
{
    StopRecoveryJournal();
    delete mainForm;
    mainForm = nullptr;
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed();
}

bool StartUp(const QString& commandLine)
{
    // The window first, with its load handling, then the settings place it; nothing is
    // shown before.
    if (!mainForm)
        mainForm = new MainForm;
    SetSettingsWindow(mainForm);
    TransferSettings(255);
    mainForm->show();

    // A user's own library comes first, so styles can be changed without root. One that
    // cannot be read is named with the reason, and the installed library is used instead.
    const QString installed = ProgramFolderPath(QStringLiteral("Kovrina.sty"));
    const QString library = LocateDataFile(QStringLiteral("Kovrina.sty"));
    bool loaded = LoadStyleLibrary(library, App().Styles);
    // Picture elements name their files beside the library that holds them.
    SetPictureFolder(QFileInfo(library).absolutePath());
    if (!loaded && library != installed) {
        SetPictureFolder(QFileInfo(installed).absolutePath());
        Platform().MessageBox(QCoreApplication::translate("Startup", "あなたのスタイル設定ファイル (%1) を読み込めませんでした．\r\n%2\r\nインストールされているスタイル設定ファイルを使います．")
                                  .arg(ShownPath(library), StyleLibraryFailure(library)),
                              MsgButtons::Ok, 1, MsgIcon::Exclamation);
        loaded = LoadStyleLibrary(installed, App().Styles);
    }
    if (!loaded) {
        // The not-found message below is the one the program has always shown; a library that
        // is there but cannot be read (a FIFO, a device, a folder) is named first.
        const FileRead check = CheckReadableFile(installed, MaxStyleLibraryBytes);
        if (check.Outcome == ReadOutcome::Failed)
            Platform().MessageBox(ReadFailureText(installed, check.Reason), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        Platform().MessageBox(QCoreApplication::translate("Startup", "スタイル設定ファイル (%1) が見つかりません．\r\n終了します．")
                                  .arg(ShownPath(ProgramFolderPath(Platform().ProgramName() + QStringLiteral(".sty")))),
                              MsgButtons::Ok, 1, MsgIcon::None);
        Platform().EndProgram();
        return false;
    }

    if (LabelFileKindOf(commandLine) == LabelFileKind::Version5) {
        // The loaded label has no path and counts as unsaved: leaving asks where to save it.
        if (LoadLabelFile(commandLine))
            NoteRecentFile(commandLine);
    } else {
        NewDocument();
        // A label left unsaved by an instance that no longer runs is offered back only here:
        // a label named on the command line is what the person asked for.
        OfferRecovery();
    }
    StartRecoveryJournal();
    return true;
}
