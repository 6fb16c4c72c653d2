#include "app/Startup.h"

#include "app/MainForm.h"
#include "core/Document.h"
#include "core/Version.h"
#include "files/FileCommands.h"
#include "files/RecentFiles.h"
#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "styles/StyleLibrary.h"

#include <QDir>
#include <QFileInfo>


namespace {
MainForm* mainForm = nullptr;
}

MainForm* MainWindow() { return mainForm; }

void DestroyMainWindow()
{
    delete mainForm;
    mainForm = nullptr;
}

QString SettingsFilePath()
{
    return SettingsFileLocation();
}

void TransferSettings(std::int16_t mode)
{
    const QString file = SettingsFilePath();
    ProgramState& app = App();
    if (mode == 255) {
        if (!mainForm)
            mainForm = new MainForm;
        const QSize screen = Platform().ScreenTwips();
        mainForm->SetLeftTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Left"), 0, file));
        if (mainForm->LeftTwips() > screen.width() - 500)
            mainForm->SetLeftTwips(0);
        mainForm->SetTopTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Top"), 0, file));
        if (mainForm->TopTwips() > screen.height() - 500)
            mainForm->SetTopTwips(0);
        app.Offset.X = GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_X"), 0, file);
        app.Offset.Y = GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), 0, file);
        return;
    }
    // A settings file that cannot be written must not keep anyone from leaving, but the lost
    // calibration is told once, with the place and the reason.
    QString reason;
    if (!FolderTakesWrites(QFileInfo(file).absolutePath(), true, &reason)) {
        ReportUnwritableOnce(OwnFile::Settings, file, reason);
        return;
    }
    bool written = true;
    const auto write = [&](const QString& section, const QString& key, const QString& value) {
        written = WritePrivateProfileStringA(section, key, value, file) && written;
    };
    const QString version = QString::number(Version::Major) + QLatin1Char('.') + QString::number(Version::Minor);
    write(QStringLiteral("Init"), QStringLiteral("Version"), version);
    if (mainForm) {
        write(QStringLiteral("Init"), QStringLiteral("Main_Left"), QString::number(mainForm->LeftTwips()));
        write(QStringLiteral("Init"), QStringLiteral("Main_Top"), QString::number(mainForm->TopTwips()));
    }
    write(QStringLiteral("Printer"), QStringLiteral("Locate_X"), QString::number(app.Offset.X));
    write(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), QString::number(app.Offset.Y));
    if (!written)
        ReportUnwritableOnce(OwnFile::Settings, file, QStringLiteral("書き込みに失敗しました．"));
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed();
}

bool StartUp(const QString& commandLine)
{
    TransferSettings(255);
    mainForm->show();

    // A user's own library comes first, so styles can be changed without root.
    const QString library = LocateDataFile(QStringLiteral("Kovrina.sty"));
    if (!LoadStyleLibrary(library)) {
        const QString named = library == ProgramFolderPath(QStringLiteral("Kovrina.sty"))
                                  ? ProgramFolderPath(Platform().ProgramName() + QStringLiteral(".sty"))
                                  : library;
        Platform().MessageBox(QStringLiteral("スタイル設定ファイル (") + named +
                                  QStringLiteral(") が見つかりません．\r\n終了します．"),
                              MsgButtons::Ok, 1, MsgIcon::None);
        Platform().EndProgram();
        return false;
    }

    const QString ending = commandLine.right(4);
    if (ending == QStringLiteral(".kvt") || ending == QStringLiteral(".KVT")) {
        // The loaded label has no path and counts as unsaved: leaving asks where to save it.
        if (LoadLabelFile(commandLine))
            NoteRecentFile(commandLine);
    } else {
        NewDocument();
    }
    return true;
}

bool ConfirmExit()
{
    ProgramState& app = App();
    if (app.Document.Saved) {
        TransferSettings(256);
        return true;
    }
    switch (Platform().MessageBox(QStringLiteral("ファイルはまだ保存されていません．保存しますか？"),
                                  MsgButtons::YesNoCancel, 3, MsgIcon::None)) {
    case MsgAnswer::Yes:
        if (!SaveLabelFile(false)) {
            Platform().MessageBox(QStringLiteral("保存できませんでした"), MsgButtons::Ok, 1, MsgIcon::Exclamation);
            return false;
        }
        NoteRecentFile(app.Document.Path);
        TransferSettings(256);
        return true;
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void EndCommand()
{
    if (ConfirmExit())
        Platform().EndProgram();
}
