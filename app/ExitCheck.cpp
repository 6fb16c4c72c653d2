#include "app/ExitCheck.h"

#include "app/FileCommands.h"
#include "app/OwnFiles.h"
#include "app/Recovery.h"
#include "app/Settings.h"
#include "core/LabelDocument.h"
#include "editor/StyleEditor.h"
#include "platform/Platform.h"

#include <QCoreApplication>

bool ConfirmExit()
{
    // A style editor left open ends with the program: its own changes are asked about first.
    if (!ConfirmCloseStyleEditors())
        return false;
    if (!CurrentLabel().IsModified()) {
        TransferSettings(256);
        EndRecoveryJournal();
        return true;
    }
    switch (Platform().MessageBox(QCoreApplication::translate("ExitCheck", "ファイルはまだ保存されていません．保存しますか？"),
                                  MsgButtons::YesNoCancel, 3, MsgIcon::None)) {
    case MsgAnswer::Yes:
        if (!SaveLabelFile(false)) {
            Platform().MessageBox(QCoreApplication::translate("ExitCheck", "保存できませんでした"), MsgButtons::Ok, 1, MsgIcon::Exclamation);
            return false;
        }
        NoteRecentFile(CurrentLabel().Path());
        TransferSettings(256);
        EndRecoveryJournal();
        return true;
    case MsgAnswer::No:
        // The person chose to throw the label away: its journal goes with it.
        EndRecoveryJournal();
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
