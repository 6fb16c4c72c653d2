#include "editor/UserStyleLibrary.h"

#include "core/Document.h"
#include "core/LibraryChanges.h"
#include "files/FileBytes.h"
#include "files/GuardedFile.h"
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

struct UserLibraryChange::Parts {
    Parts(const LabelStyle& style, int index, LibraryChange change, const LabelStyle* asOpened)
        : Style(style), Index(index), Change(change), AsOpened(asOpened)
    {
    }
    const LabelStyle& Style;
    int Index;
    LibraryChange Change;
    const LabelStyle* AsOpened;
    GuardedFile Target{UserStyleLibraryPath()};
    QByteArray Bytes;
    int At = 0;
    bool Nothing = false;           // a removal of a style that is no longer there
    QString AcceptedUnmappable;     // characters the user agreed to see as "?"
};

UserLibraryChange::UserLibraryChange(const LabelStyle& style, int index, LibraryChange change, const LabelStyle* asOpened)
    : d_(std::make_unique<Parts>(style, index, change, asOpened))
{
}

UserLibraryChange::~UserLibraryChange() = default;

bool UserLibraryChange::Prepare()
{
    Parts& d = *d_;
    d.Nothing = false;
    // The library the program reads: the user's own once there is one, else the one beside the
    // program, which the user's then starts as a copy of. Either way it is the user's file
    // whose state the write checks.
    const QString source = LocateDataFile(QStringLiteral("Kovrina.sty"));
    QByteArray bytes;
    QString reason;
    const bool own = QFileInfo(source) == QFileInfo(d.Target.Path());
    ReadOutcome outcome;
    if (own) {
        outcome = d.Target.Read(&bytes, &reason);
    } else {
        d.Target.Remember();
        outcome = ReadWholeFile(source, &bytes, &reason);
    }
    if (outcome != ReadOutcome::Read) {
        Tell(ReadFailureText(source, reason));
        return false;
    }
    const auto table = std::make_unique<StyleTable>();
    if (!ReadStyleLibrary(bytes, *table)) {
        Tell(QCoreApplication::translate("UserStyleLibrary", "スタイル定義ファイルではありません．\r\n%1").arg(ShownPath(source)));
        return false;
    }
    int index = d.Index;
    if (d.AsOpened && index >= 1) {
        index = WhereStyleStands(*table, index, *d.AsOpened);
        if (d.Change == LibraryChange::Remove && index < 1) {
            d.Nothing = true;   // nothing of it is left to remove
            return true;
        }
    }
    d.At = index;
    if (d.Change == LibraryChange::Remove) {
        d.Bytes = WithoutStyleBlock(bytes, index);
        return true;
    }
    if (index < 1 || index > table->Count) {
        if (table->Count >= MaxLibraryStyles) {
            Tell(QCoreApplication::translate("UserStyleLibrary", "スタイルは %1 個までです．").arg(MaxLibraryStyles));
            return false;
        }
        d.At = table->Count + 1;
    }
    const StyleBlockText block = StyleBlockLines(d.Style);
    if (!block.Problem.isEmpty()) {
        Tell(block.Problem);
        return false;
    }
    if (!block.Unmappable.isEmpty() && block.Unmappable != d.AcceptedUnmappable) {
        if (Platform().MessageBox(UnstorableQuestion(block.Unmappable), MsgButtons::OkCancel, 2, MsgIcon::Exclamation) != MsgAnswer::Ok)
            return false;
        d.AcceptedUnmappable = block.Unmappable;
    }
    d.Bytes = WithStyleBlock(bytes, d.At, block.Bytes);
    return true;
}

bool UserLibraryChange::Commit(int* written)
{
    Parts& d = *d_;
    const QString target = d.Target.Path();
    for (;;) {
        if (d.Nothing) {
            if (written)
                *written = 0;
            return true;
        }
        QString reason;
        GuardedWrite outcome = GuardedWrite::Failed;
        if (QDir().mkpath(QFileInfo(target).absolutePath()))
            outcome = d.Target.Write(d.Bytes, &reason);
        if (outcome == GuardedWrite::Written)
            break;
        if (outcome == GuardedWrite::Failed) {
            Tell(QCoreApplication::translate("UserStyleLibrary", "スタイル定義ファイルを保存できませんでした．\r\n%1\r\n%2").arg(ShownPath(target), reason));
            return false;
        }
        // Another program saved the library after this change read it: writing the bytes made
        // from the older file would undo that save without a word.
        if (Platform().MessageBox(QCoreApplication::translate("UserStyleLibrary", "スタイル定義ファイルは，読み込んだあとでほかのプログラム（もう一つの Kovrina など）が保存しています．\r\n%1\r\n"
                                                                                  "今のファイルにこの変更を加えて保存しますか？ ほかで保存された内容はそのまま残ります．")
                                      .arg(ShownPath(target)),
                                  MsgButtons::OkCancel, 1, MsgIcon::Exclamation) != MsgAnswer::Ok)
            return false;
        if (!Prepare())
            return false;
    }
    // The chooser and the editors show the change at once; the open label keeps its own style.
    const auto reread = std::make_unique<StyleTable>();
    ReadStyleLibrary(d.Bytes, *reread);
    StyleTable& styles = App().Styles;
    for (int i = 1; i <= MaxLibraryStyles; ++i)
        styles.Slots[static_cast<std::size_t>(i)] = i <= reread->Count ? reread->Slots[static_cast<std::size_t>(i)] : LabelStyle{};
    styles.Count = reread->Count;
    if (written)
        *written = d.At;
    NoteStyleLibraryChanged();
    return true;
}

bool ChangeUserLibrary(const LabelStyle& style, int index, LibraryChange change, int* written,
                       const LabelStyle* asOpened)
{
    UserLibraryChange edit(style, index, change, asOpened);
    return edit.Prepare() && edit.Commit(written);
}
