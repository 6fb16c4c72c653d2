// Opening the sheet dialog: the sheet file is read at every opening, so that an edit of it is
// seen at once, but a file that stays broken is not told in a box at every opening.
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "sheets/SheetForm.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The boxes shown in this run, by file and text: the same fault of the same file is told once,
// and a file edited into another fault is told again.
bool FirstTimeInThisRun(const QString& path, const QString& message)
{
    static QSet<QString> told;
    const QString key = path + QChar(0) + message;
    if (told.contains(key))
        return false;
    told.insert(key);
    return true;
}

void TellOnce(const QString& path, const QString& message)
{
    if (!message.isEmpty() && FirstTimeInThisRun(path, message))
        Platform().MessageBox(message, MsgButtons::Ok, 1, MsgIcon::Exclamation);
}

}  // namespace

std::unique_ptr<SheetForm> MakeSheetForm(QWidget* owner, const SheetFormInputs& inputs)
{
    // The user's own sheet file first, else the one installed beside the program.
    const QString path = LocateDataFile(SheetFileName);
    const SheetFileRead read = ReadSheetFile(path);
    QString failure;
    if (!read.Ok)
        failure = SheetFileFailureMessage(path, read);
    const QString problems = read.Ok ? SheetFileProblemsMessage(path, read) : QString();
    TellOnce(path, failure);
    TellOnce(path, problems);
    if (read.Ok && read.Sheets.isEmpty()) {
        failure = QCoreApplication::translate("SheetForm", "シート定義ファイル (%1) にシートがありません．").arg(ShownPath(path));
        TellOnce(path, failure);
    }
    auto form = std::make_unique<SheetForm>(inputs, read.Sheets, owner);
    if (!failure.isEmpty() || !problems.isEmpty())
        form->ShowSheetFileNotes(failure, problems);
    return form;
}

void ShowSheetForm(QWidget* owner, const SheetFormInputs& inputs)
{
    std::unique_ptr<SheetForm> form = MakeSheetForm(owner, inputs);
    Platform().RunDialog(*form);
}
