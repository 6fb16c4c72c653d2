// styles --write: a library written again through the style editor's writer, each style as one
// block that leans on no value carried over from another line.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "core/LabelModel.h"
#include "files/FileBytes.h"
#include "files/GuardedFile.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

int RunStylesWrite(CliSession& session)
{
    const CliOptions& options = session.Options;
    const QString& path = options.Inputs.first();
    const auto table = std::make_unique<StyleTable>();
    if (!session.ReadLibrary(path, *table))
        return Exit_FileFailed;
    QByteArray bytes;
    QString reason;
    // Written back in place, the library is written only while it holds what was read here: a
    // save of a running Kovrina in between stays.
    GuardedFile file(path);
    if (file.Read(&bytes, &reason) != ReadOutcome::Read) {
        session.Fail(path, reason);
        return Exit_FileFailed;
    }
    const bool one = options.StyleGiven;
    if (one && options.Style > table->Count) {
        session.Fail(path, QCoreApplication::translate("CliStyleWrite", "スタイル %1 はありません（スタイルは %2 個です）．").arg(options.Style).arg(table->Count));
        return Exit_FileFailed;
    }
    // From the last style back, so that the places of the blocks still to be written hold.
    const int first = one ? options.Style : 1;
    const int last = one ? options.Style : table->Count;
    for (int i = last; i >= first; --i) {
        const LabelStyle& style = table->Slots[static_cast<std::size_t>(i)];
        const StyleBlockText block = StyleBlockLines(style);
        if (!block.Problem.isEmpty() || !block.Unmappable.isEmpty()) {
            const QString why = block.Problem.isEmpty()
                                    ? QCoreApplication::translate("CliStyleWrite", "シフト JIS で書けない文字があります（%1）．").arg(block.Unmappable)
                                    : block.Problem;
            session.Fail(path, QCoreApplication::translate("CliStyleWrite", "スタイル %1 は書き直せません：%2").arg(i).arg(why));
            return Exit_FileFailed;
        }
        bytes = WithStyleBlock(bytes, i, block.Bytes);
    }
    // A style after a rewritten one may have taken values from its last line: then the file
    // would no longer draw as before, and nothing is written.
    const auto back = std::make_unique<StyleTable>();
    ReadStyleLibrary(bytes, *back);
    for (int i = 0; i <= table->Count; ++i) {
        if (back->Count != table->Count ||
            !SameDrawnStyle(back->Slots[static_cast<std::size_t>(i)], table->Slots[static_cast<std::size_t>(i)])) {
            session.Fail(path, QCoreApplication::translate("CliStyleWrite", "スタイル %1 は前の行から引き継ぐ値に頼っているため，書き直すと変わってしまいます．"
                                              "--style を付けずに，すべてのスタイルを書き直して下さい．")
                                   .arg(i));
            return Exit_FileFailed;
        }
    }
    if (QFileInfo(options.Output) == QFileInfo(path)) {
        const GuardedWrite written = file.Write(bytes, &reason);
        if (written == GuardedWrite::ChangedSinceRead)
            reason = QCoreApplication::translate("CliStyleWrite", "読み込んだあとでほかのプログラムが書き換えたので，書き込みませんでした．");
        if (written != GuardedWrite::Written) {
            session.Fail(options.Output, reason);
            return Exit_FileFailed;
        }
        return Exit_Success;
    }
    if (const Result written = ReplaceWholeFile(options.Output, bytes); !written) {
        session.Fail(options.Output, written.Reason());
        return Exit_FileFailed;
    }
    return Exit_Success;
}
