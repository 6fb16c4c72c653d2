#include "cli/CliCommands.h"

#include "cli/CliJson.h"
#include "cli/CliSession.h"
#include "files/FileCommands.h"
#include "files/Version4Import.h"
#include "styles/StyleLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>

CliSession::CliSession(const CliOptions& options, QIODevice& out, QIODevice& err)
    : Options(options), Out(out), Platform(&err)
{
    SetPlatform(&Platform);
    App().Fields = &Fields;
}

CliSession::~CliSession()
{
    App().Fields = nullptr;
    SetPlatform(nullptr);
}

void CliSession::FreshState()
{
    // A full reset walks all 100 slots of 256 elements, which would cost more than reading
    // the file. Only a library fills the library slots, and a label read writes slot 0, the
    // fields and the document only: between labels, clearing those gives the same state.
    if (libraryLoaded_) {
        ResetProgramState();
        libraryLoaded_ = false;
    } else {
        StyleTable& table = App().Styles;
        table.Slots[0] = LabelStyle{};
        table.Count = 0;
        App().Document = DocumentState{};
        App().Offset = PrintOffset{};
    }
    Fields = MemoryLabelFields();
    Platform.Subject.clear();
}

void CliSession::Fail(const QString& file, const QString& reason)
{
    Platform.Tell(file, reason);
}

bool CliSession::CheckReadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        Fail(path, QStringLiteral("ファイルが見つかりません．"));
        return false;
    }
    if (info.isDir()) {
        Fail(path, QStringLiteral("フォルダです．ファイルを指定して下さい．"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(path, file.error() == QFileDevice::PermissionsError ? QStringLiteral("読み取りの権限がありません．")
                                                                : QStringLiteral("ファイルを開けません．"));
        return false;
    }
    return true;
}

bool CliSession::ReadLabel(const QString& path)
{
    FreshState();
    if (!CheckReadable(path))
        return false;
    Platform.Subject = path;
    const int shownBefore = Platform.Shown;
    bool read = false;
    // The Open command goes by the last four characters in upper case, and so does the tool.
    if (IsLabelFilePath(path)) {
        read = LoadLabelFile(path);
    } else if (IsVersion4Path(path)) {
        read = ImportVersion4File(path);
    } else {
        Fail(path, QStringLiteral("名前が .KVT でも .KVS でも終わらないので，ラベルファイルとして読みません．"));
        return false;
    }
    // A version-5 file with a wrong signature is refused without a message; the version-4
    // import tells its own, which has already gone to the error stream.
    if (!read && Platform.Shown == shownBefore)
        Fail(path, QStringLiteral("Kovrinaのファイルではありません．"));
    Platform.Subject.clear();
    return read;
}

int RunDump(CliSession& session)
{
    const QString& path = session.Options.Inputs.first();
    if (!session.ReadLabel(path))
        return Exit_FileFailed;
    JsonWriter json;
    json.BeginObject();
    json.Key("texts");
    WriteTexts(json, CurrentTexts());
    json.Key("style");
    WriteStyle(json, App().Styles.Slots[0]);
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}

int RunStyles(CliSession& session)
{
    const QString& path = session.Options.Inputs.first();
    session.FreshState();
    if (!session.CheckReadable(path))
        return Exit_FileFailed;
    session.Platform.Subject = path;
    session.LibraryLoading();
    const bool loaded = LoadStyleLibrary(path);
    session.Platform.Subject.clear();
    if (!loaded) {
        // The file could be opened, so its first line is what the reader refused.
        session.Fail(path, QStringLiteral("スタイル定義ファイルではありません（最初の行が「KOVRINA STYLE FILE」ではありません）．"));
        return Exit_FileFailed;
    }
    const StyleTable& table = App().Styles;
    JsonWriter json;
    json.BeginObject();
    json.Key("Count");
    json.Value(std::int64_t{table.Count});
    json.Key("Slots");
    json.BeginArray();
    for (int i = 0; i <= table.Count; ++i)
        WriteStyle(json, table.Slots[static_cast<std::size_t>(i)]);
    json.EndArray();
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}

namespace {

QString ConvertedName(const QString& input, const CliOptions& options)
{
    if (!options.Output.isEmpty())
        return options.Output;
    // The input's name ends in ".KVT" or ".KVS" once it has been read.
    const QString name = QFileInfo(input).fileName();
    return QDir(options.Folder).filePath(name.left(name.size() - 4) + QStringLiteral(".KVT"));
}

// Saves the current state as the Overwrite command does to a version-5 path: no dialog, and
// the old file is replaced only once the new one is complete. Its messages name the output.
bool WriteConverted(CliSession& session, const QString& output)
{
    App().Document.Path = output;
    session.Platform.Subject = output;
    const int shownBefore = session.Platform.Shown;
    const bool written = SaveLabelFile(true);
    session.Platform.Subject.clear();
    if (!written && session.Platform.Shown == shownBefore)
        session.Fail(output, QStringLiteral("書き込めませんでした．"));
    return written;
}

}  // namespace

int RunConvert(CliSession& session)
{
    const CliOptions& options = session.Options;
    if (!options.Folder.isEmpty() && !QFileInfo(options.Folder).isDir()) {
        session.Fail(options.Folder, QStringLiteral("出力先のフォルダがありません．"));
        return Exit_FileFailed;
    }
    int failures = 0;
    QSet<QString> written;
    for (const QString& input : options.Inputs) {
        if (!session.ReadLabel(input)) {
            ++failures;
            continue;
        }
        const QString output = ConvertedName(input, options);
        // Two inputs of one name in different folders would land on one output: the second
        // is refused rather than replacing what the first just wrote.
        const QString key = QFileInfo(output).absoluteFilePath();
        if (written.contains(key)) {
            session.Fail(input, QStringLiteral("出力ファイル %1 には先の入力を書いたので，上書きしません．").arg(output));
            ++failures;
            continue;
        }
        if (!WriteConverted(session, output)) {
            ++failures;
            continue;
        }
        written.insert(key);
    }
    return failures == 0 ? Exit_Success : Exit_FileFailed;
}

int RunCli(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.Ok) {
        err.write((QStringLiteral("kovrina-cli: ") + parsed.Error + QStringLiteral("\n\n") + UsageText()).toUtf8());
        return Exit_Usage;
    }
    if (parsed.Options.Command == CliCommand::Help) {
        out.write(UsageText().toUtf8());
        return Exit_Success;
    }
    CliSession session(parsed.Options, out, err);
    switch (parsed.Options.Command) {
    case CliCommand::Dump: return RunDump(session);
    case CliCommand::Styles: return RunStyles(session);
    case CliCommand::Convert: return RunConvert(session);
    case CliCommand::Render: return RunRender(session);
    case CliCommand::Sheets: return RunSheets(session);
    case CliCommand::Sheet: return RunSheet(session);
    case CliCommand::Help: break;
    }
    return Exit_Success;
}
