#include "app/Startup.h"

#include "app/MainForm.h"
#include "core/Document.h"
#include "files/FileCommands.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"

namespace {
MainForm* mainForm = nullptr;
}

MainForm* MainWindow() { return mainForm; }

void DestroyMainWindow()
{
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

    const QString library = ProgramFolderPath(QStringLiteral("Kovrina.sty"));
    if (!LoadStyleLibrary(library, App().Styles)) {
        Platform().MessageBox(QStringLiteral("スタイル設定ファイル (") +
                                  ProgramFolderPath(Platform().ProgramName() + QStringLiteral(".sty")) +
                                  QStringLiteral(") が見つかりません．\r\n終了します．"),
                              MsgButtons::Ok, 1, MsgIcon::None);
        Platform().EndProgram();
        return false;
    }

    const QString ending = commandLine.right(4);
    if (ending == QStringLiteral(".kvt") || ending == QStringLiteral(".KVT")) {
        // The loaded label has no path and counts as unsaved: leaving asks where to save it.
        LoadLabelFile(commandLine);
    } else {
        NewDocument();
    }
    return true;
}
