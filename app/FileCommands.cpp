#include "app/FileCommands.h"

#include "app/OwnFiles.h"
#include "core/Document.h"
#include "core/LabelDocument.h"
#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "files/SaveTexts.h"
#include "platform/BoundedRead.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// The descriptions are texts for the user; the patterns after them are not.
QString OpenFilter()
{
    return QCoreApplication::translate("FileCommands", "KovrinaVer5のﾌｧｲﾙ(*.KVT)") + QStringLiteral("|*.KVT|") +
           QCoreApplication::translate("FileCommands", "KovrinaVer4のﾌｧｲﾙ(*.KVS)") + QStringLiteral("|*.KVS");
}

QString SaveFilter()
{
    return QCoreApplication::translate("FileCommands", "Kovrinaのﾌｧｲﾙ(*.KVT)") + QStringLiteral("|*.KVT");
}

// Whether the file at path is there and holds something other than a version-5 label: a file
// that Open could not read keeps its name as the document's path, and Overwrite must not
// replace it unasked. Only a regular file is looked at; the save refuses any other itself.
bool HoldsOtherThanLabel(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = Version5Signature.toLatin1() + '\0';
    return file.read(signature.size()) != signature;
}

// The file-name buffer is a 16-bit size; it stops growing at the largest one.
std::uint16_t BufferSize(int bytes)
{
    return static_cast<std::uint16_t>(std::clamp(bytes, 0, 0xFFFF));
}

// Twice the characters of the program folder: its length in bytes as 16-bit characters.
int FolderBytes()
{
    return 2 * static_cast<int>(Platform().ProgramFolder().size());
}

enum class DialogKindShown { Open, Save };

// Shows a file dialog until it stops reporting a too-small name buffer. False when it failed
// in any other way: the error is logged and reported, and the program is ending.
bool ShowFileDialog(DialogKindShown kind)
{
    CommonDialog& dialog = ComDia();
    // A cancel is seen in the empty file name; it must not come back as an error.
    dialog.CancelError = false;
    for (;;) {
        const int error = kind == DialogKindShown::Open ? dialog.ShowOpen() : dialog.ShowSave();
        if (error == 0)
            return true;
        if (error != Err_FileNameBufferSmall) {
            LogUnhandledError(error);
            ReportUnhandledError(error);
            return false;
        }
        dialog.MaxFileSize = BufferSize(dialog.MaxFileSize + 1024);
        Platform().MessageBox(QCoreApplication::translate("FileCommands", "FileName バッファを変更しました．\r\nファイル名をもう一度指定して下さい．"),
                              MsgButtons::Ok, 1, MsgIcon::None);
    }
}

// Characters code page 932 has no code for are written as "?": the user agrees first.
bool AgreeToUnstorable(const QString& unstorable)
{
    if (unstorable.isEmpty())
        return true;
    return Platform().MessageBox(UnstorableQuestion(unstorable), MsgButtons::OkCancel, 2, MsgIcon::Exclamation) ==
           MsgAnswer::Ok;
}

// The whole file is built in memory, its style part encoded once, and put in place once, so
// a failed save leaves the old file as it was.
bool WriteLabelFile(const QString& path)
{
    QString unstorable;
    const LabelDocument& label = CurrentLabel();
    const QByteArray bytes = LabelFileBytes(label.Texts(), label.Style(), label.Picture(), &unstorable);
    if (!AgreeToUnstorable(unstorable))
        return false;
    if (const Result saved = ReplaceWholeFile(path, bytes); !saved) {
        Platform().MessageBox(SaveFailureText(path, saved.Reason()), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace

QString LostBytesText(const QString& path)
{
    return QCoreApplication::translate("FileCommands", "ファイルを開けませんでした．\r\n%1\r\n"
                                       "ファイル名に UTF-8 でない文字が含まれているため，このファイルを開けません．"
                                       "ファイル名を付け直してから開いて下さい．")
        .arg(ShownPath(path));
}

void InitFileDialogBuffer()
{
    ComDia().MaxFileSize = BufferSize(FolderBytes() + 256);
}

bool OpenLabelFile()
{
    CommonDialog& dialog = ComDia();
    dialog.Filter = OpenFilter();
    dialog.FilterIndex = 1;
    dialog.MaxFileSize = BufferSize(FolderBytes() + 1024);
    if (!ShowFileDialog(DialogKindShown::Open))
        return false;
    return OpenLabelPath(TrimSpaces(dialog.FileName));
}

bool OpenLabelPath(const QString& path)
{
    LabelDocument& label = CurrentLabel();
    label.SetPath(path);
    if (path.isEmpty())
        return false;
    if (!FileExists(path)) {
        // A name whose bytes are not UTF-8 is listed by the dialog with U+FFFD in their place,
        // and that name finds no file: say so, where the missing file otherwise stays silent.
        if (HasLostBytes(path))
            Platform().MessageBox(LostBytesText(path), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return false;
    }

    bool result = false;
    switch (LabelFileKindOf(path)) {
    case LabelFileKind::Version5:
        result = LoadLabelFile(path);
        break;
    case LabelFileKind::Version4:
        result = ImportVersion4File(path);
        break;
    case LabelFileKind::Other:
        break;
    }
    label.UpdateCaption();
    return result;
}

bool LoadLabelFile(const QString& path)
{
    // A file that is there but cannot be read changes nothing and says why; a file of
    // another kind changes nothing and says nothing.
    const LabelFileRead read = ReadLabelFile(path);
    if (read.Status == LabelReadStatus::Unreadable)
        Platform().MessageBox(read.Reason, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    if (!read.Ok())
        return false;
    ApplyRead(read, CurrentLabel());
    CurrentLabel().UpdateCaption();
    return true;
}

bool ImportVersion4File(const QString& path)
{
    const LabelFileRead read = ReadVersion4File(path);
    if (!read.Ok()) {
        Platform().MessageBox(read.Reason, MsgButtons::Ok, 1,
                              read.Status == LabelReadStatus::Unreadable ? MsgIcon::Exclamation : MsgIcon::None);
        return false;
    }
    ApplyRead(read, CurrentLabel());
    return true;
}

bool SaveLabelFile(bool overwrite)
{
    LabelDocument& label = CurrentLabel();
    if (!label.Path().isEmpty() && LabelFileKindOf(label.Path()) != LabelFileKind::Version5) {
        if (Platform().MessageBox(QCoreApplication::translate("FileCommands", "新バージョン形式で保存します"), MsgButtons::OkCancel, 1, MsgIcon::None) !=
            MsgAnswer::Ok)
            return false;
        // The last four characters go whatever they are; a path shorter than that goes whole.
        QString path = label.Path();
        path.chop(4);
        label.SetPath(path + QStringLiteral(".KVT"));
        overwrite = false;
    }
    // Overwrite over a file that is no label of ours (one that Open could not read) goes
    // through the Save dialog, which asks before the file is replaced.
    if (overwrite && !label.Path().isEmpty() && HoldsOtherThanLabel(label.Path()))
        overwrite = false;
    if (!overwrite || label.Path().isEmpty()) {
        CommonDialog& dialog = ComDia();
        dialog.FileName = label.Path();
        // A label never saved is offered its title as the name, in the dialog's last folder.
        if (dialog.FileName.isEmpty()) {
            if (const QString name = FileNameFromTitle(label.Text(Field_Title)); !name.isEmpty())
                dialog.FileName = name + QStringLiteral(".KVT");
        }
        dialog.Filter = SaveFilter();
        dialog.Flags = OFN_OVERWRITEPROMPT;
        // A name typed without an ending is saved as a label file, which Open can read again.
        dialog.DefaultExt = QStringLiteral("KVT");
        if (!ShowFileDialog(DialogKindShown::Save))
            return false;
        label.SetPath(dialog.FileName);
    }
    if (label.Path().isEmpty())
        return false;
    // A save that did not complete keeps the name just chosen, so the next Save As offers it
    // again; the caption keeps showing the last file written or opened.
    if (!WriteLabelFile(label.Path()))
        return false;
    label.UpdateCaption();
    return true;
}

bool AgreeToOpen()
{
    return !CurrentLabel().IsModified() ||
           Platform().MessageBox(QCoreApplication::translate("FileCommands", "ファイルはまだ保存されていません．読み込んでもよろしいですか？"),
                                 MsgButtons::OkCancel, 2, MsgIcon::None) == MsgAnswer::Ok;
}

void OpenCommand()
{
    if (!AgreeToOpen())
        return;
    LabelDocument& label = CurrentLabel();
    label.SetModified(!OpenLabelFile());
    if (!label.IsModified())
        NoteRecentFile(label.Path());
}

void OpenPathCommand(const QString& path)
{
    if (!AgreeToOpen())
        return;
    LabelDocument& label = CurrentLabel();
    label.SetModified(!OpenLabelPath(TrimSpaces(path)));
    if (!label.IsModified())
        NoteRecentFile(label.Path());
}

void OverwriteCommand()
{
    if (SaveLabelFile(true)) {
        CurrentLabel().SetModified(false);
        NoteRecentFile(CurrentLabel().Path());
    }
}

void SaveAsCommand()
{
    if (SaveLabelFile(false)) {
        CurrentLabel().SetModified(false);
        NoteRecentFile(CurrentLabel().Path());
    }
}

namespace {

QString RecentEntryRefusal(const QString& path)
{
    const FileRead check = CheckReadableFile(path, MaxLabelFileBytes);
    if (!check.Ok())
        return check.Reason;
    if (LabelFileKindOf(path) == LabelFileKind::Other)
        return QCoreApplication::translate("FileCommands", "ラベルファイルではありません．");
    return QString();
}

}  // namespace

void OpenRecentCommand(const QString& path)
{
    // A file that is gone is told before the question: nothing would be opened in its place.
    if (!FileExists(path)) {
        Platform().MessageBox(QCoreApplication::translate("FileCommands", "ファイルが見つかりません．\r\n%1\r\n最近使ったファイルの一覧から削除しました．")
                                  .arg(ShownPath(path)),
                              MsgButtons::Ok, 1, MsgIcon::Exclamation);
        ForgetRecentFile(path);
        return;
    }
    // An entry that is no longer a label file (a FIFO, a device, a folder, a file of another
    // kind put there under the name) is refused before anything changes: the open label stays.
    if (const QString why = RecentEntryRefusal(path); !why.isEmpty()) {
        Platform().MessageBox(ReadFailureText(path, why), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return;
    }
    if (!AgreeToOpen())
        return;
    LabelDocument& label = CurrentLabel();
    label.SetModified(!OpenLabelPath(path));
    if (!label.IsModified())
        NoteRecentFile(label.Path());
}
