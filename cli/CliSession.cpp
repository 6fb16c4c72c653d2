#include "cli/CliSession.h"

#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "files/SaveTexts.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

CliSession::CliSession(const CliOptions& options, QIODevice& out, QIODevice& err)
    : Options(options), Out(out), Platform(&err), installed_(Platform)
{
}

CliSession::~CliSession() = default;

void CliSession::Fail(const QString& file, const QString& reason)
{
    Platform.Tell(file, reason);
}

bool CliSession::CheckReadable(const QString& path)
{
    // The readers make the same checks; here the reason is told before anything is read.
    const FileRead check = CheckReadableFile(path, MaxLabelFileBytes);
    if (!check.Ok()) {
        Fail(path, check.Reason);
        return false;
    }
    return true;
}

bool CliSession::ReadLabel(const QString& path, LabelFileRead& read)
{
    // The Open command goes by the last four characters in upper case, and so does the tool.
    const LabelFileKind kind = LabelFileKindOf(path);
    if (kind == LabelFileKind::Other) {
        if (!CheckReadable(path))
            return false;
        read = ReadAnyLabelFile(path);
    } else {
        // One look-up and one read of a batch's every input. The reason of a name that fails
        // its checks is told as it is; a file that passed them but could not be read is left
        // to its reader, which tells that in its own words.
        const FileRead file = ReadBoundedFile(path, MaxLabelFileBytes);
        if (!file.Ok() && !file.AfterLookUp) {
            Fail(path, file.Reason);
            return false;
        }
        read = file.Ok() ? ReadLabelBytesOfKind(kind, file.Bytes) : ReadAnyLabelFile(path);
    }
    if (!read.Ok()) {
        Fail(path, read.Reason);
        return false;
    }
    if (read.Kind == LabelFileKind::Version4) {
        LabelStyle style = StyleReadOver(read, NewLabelStyle());
        // A label file names no style: what the tool shows of it has neither name nor comment.
        style.Name = read.Style.Name;
        style.Comment = read.Style.Comment;
        read.Style = std::move(style);
    }
    return true;
}

const LabelStyle& CliSession::NewLabelStyle()
{
    if (!newLabelStyle_) {
        newLabelStyle_ = std::make_unique<LabelStyle>();
        const auto library = std::make_unique<StyleTable>();
        const QString path = Options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty")) : Options.Library;
        if (LoadStyleLibrary(path, *library) && library->Count >= 1)
            *newLabelStyle_ = library->Slots[1];
    }
    return *newLabelStyle_;
}

bool CliSession::ReadLibrary(const QString& path, StyleTable& table)
{
    if (!CheckReadable(path))
        return false;
    if (!LoadStyleLibrary(path, table)) {
        // The file could be opened, so its first line is what the reader refused.
        Fail(path, QCoreApplication::translate("CliSession", "スタイル定義ファイルではありません（最初の行が「KOVRINA STYLE FILE」ではありません）．"));
        return false;
    }
    return true;
}

bool WriteLabel(CliSession& session, const QString& output, const LabelFileRead& label, OutputBatch* batch)
{
    QString unstorable;
    const QByteArray bytes = LabelFileBytes(label.Texts, label.Style, label.Picture, &unstorable);
    // Nobody is there to agree that characters code page 932 cannot store become "?".
    if (!unstorable.isEmpty()) {
        session.Fail(output, UnstorableQuestion(unstorable) + UnansweredText());
        return false;
    }
    if (const Result written = ReplaceWholeFile(output, bytes, batch); !written) {
        session.Fail(output, SaveFailureText(output, written.Reason()));
        return false;
    }
    return true;
}

const LabelStyle* ChooseStyle(CliSession& session, const LabelFileRead& label, std::unique_ptr<StyleTable>& library)
{
    const CliOptions& options = session.Options;
    if (options.Library.isEmpty())
        return &label.Style;
    library = std::make_unique<StyleTable>();
    if (!session.ReadLibrary(options.Library, *library))
        return nullptr;
    if (options.Style > library->Count) {
        session.Fail(options.Library, QCoreApplication::translate("CliRender", "スタイル %1 はありません（スタイルは %2 個です）．")
                                          .arg(options.Style)
                                          .arg(library->Count));
        return nullptr;
    }
    return &library->Slots[static_cast<std::size_t>(options.Style)];
}
