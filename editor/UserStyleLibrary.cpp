#include "editor/UserStyleLibrary.h"

#include "core/Document.h"
#include "core/LibraryChanges.h"
#include "files/FileBytes.h"
#include "files/SaveTexts.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

void Tell(const QString& text) { Platform().MessageBox(text, MsgButtons::Ok, 1, MsgIcon::Exclamation); }

// Where the style stands in the library now: at index when it is still there, else the first
// slot that holds it as it was; 0 when it is nowhere.
}  // namespace

int WhereStyleStands(const StyleTable& table, int index, const LabelStyle& asOpened)
{
    const auto holds = [&](int i) { return SameStoredStyle(table.Slots[static_cast<std::size_t>(i)], asOpened); };
    if (index >= 1 && index <= table.Count && holds(index))
        return index;
    for (int i = 1; i <= table.Count; ++i)
        if (holds(i))
            return i;
    return 0;
}

QString UserStyleLibraryPath()
{
    return QDir(UserDataFolder()).filePath(QStringLiteral("Kovrina.sty"));
}

bool ChangeUserLibrary(const LabelStyle& style, int index, LibraryChange change, int* written,
                       const LabelStyle* asOpened)
{
    // The library the program reads: the user's own once there is one, else the one beside the
    // program, which the user's then starts as a copy of.
    const QString source = LocateDataFile(QStringLiteral("Kovrina.sty"));
    QByteArray bytes;
    QString reason;
    if (ReadWholeFile(source, &bytes, &reason) != ReadOutcome::Read) {
        Tell(ReadFailureText(source, reason));
        return false;
    }
    const auto table = std::make_unique<StyleTable>();
    if (!ReadStyleLibrary(bytes, *table)) {
        Tell(QCoreApplication::translate("UserStyleLibrary", "スタイル定義ファイルではありません．\r\n%1").arg(ShownPath(source)));
        return false;
    }
    if (asOpened && index >= 1) {
        index = WhereStyleStands(*table, index, *asOpened);
        if (change == LibraryChange::Remove && index < 1) {
            if (written)
                *written = 0;
            return true;   // nothing of it is left to remove
        }
    }
    int at = index;
    if (change == LibraryChange::Remove) {
        bytes = WithoutStyleBlock(bytes, index);
    } else {
        if (index < 1 || index > table->Count) {
            if (table->Count >= MaxLibraryStyles) {
                Tell(QCoreApplication::translate("UserStyleLibrary", "スタイルは %1 個までです．").arg(MaxLibraryStyles));
                return false;
            }
            at = table->Count + 1;
        }
        const StyleBlockText block = StyleBlockLines(style);
        if (!block.Problem.isEmpty()) {
            Tell(block.Problem);
            return false;
        }
        if (!block.Unmappable.isEmpty() &&
            Platform().MessageBox(UnstorableQuestion(block.Unmappable), MsgButtons::OkCancel, 2, MsgIcon::Exclamation) !=
                MsgAnswer::Ok)
            return false;
        bytes = WithStyleBlock(bytes, at, block.Bytes);
    }
    const QString target = UserStyleLibraryPath();
    const Result saved = QDir().mkpath(QFileInfo(target).absolutePath()) ? ReplaceWholeFile(target, bytes) : Result::Failed(QString());
    if (!saved) {
        Tell(QCoreApplication::translate("UserStyleLibrary", "スタイル定義ファイルを保存できませんでした．\r\n%1\r\n%2").arg(ShownPath(target), saved.Reason()));
        return false;
    }
    // The chooser and the editors show the change at once; the open label keeps its own style.
    const auto reread = std::make_unique<StyleTable>();
    ReadStyleLibrary(bytes, *reread);
    StyleTable& styles = App().Styles;
    for (int i = 1; i <= MaxLibraryStyles; ++i)
        styles.Slots[static_cast<std::size_t>(i)] = i <= reread->Count ? reread->Slots[static_cast<std::size_t>(i)] : LabelStyle{};
    styles.Count = reread->Count;
    if (written)
        *written = at;
    NoteStyleLibraryChanged();
    return true;
}
