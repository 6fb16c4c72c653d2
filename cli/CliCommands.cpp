#include "cli/CliCommands.h"

#include "cli/CliJson.h"
#include "cli/CliSession.h"
#include "core/LabelModel.h"
#include "core/PictureBytes.h"
#include "files/LabelRead.h"
#include "platform/FileIdentity.h"
#include "platform/SafeReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>
#include <memory>

int RunDump(CliSession& session)
{
    const QString& path = session.Options.Inputs.first();
    LabelFileRead label;
    if (!session.ReadLabel(path, label))
        return Exit_FileFailed;
    JsonWriter json;
    json.BeginObject();
    json.Key("texts");
    WriteTexts(json, label.Texts);
    json.Key("style");
    WriteStyle(json, label.Style);
    // The label's own picture by its size and type: its bytes are no text to read.
    if (!label.Picture.isEmpty()) {
        json.Key("picture");
        json.BeginObject(true);
        json.Key("bytes");
        json.Value(static_cast<std::int64_t>(label.Picture.size()));
        json.Key("type");
        json.Value(PictureTypeName(PictureTypeOf(label.Picture)));
        const PictureCheck check = CheckPicture(label.Picture);
        if (check.Ok()) {
            json.Key("width");
            json.Value(static_cast<std::int64_t>(check.Pixels.width()));
            json.Key("height");
            json.Value(static_cast<std::int64_t>(check.Pixels.height()));
        }
        json.EndObject();
    }
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}

int RunStyles(CliSession& session)
{
    if (!session.Options.Output.isEmpty())
        return RunStylesWrite(session);
    const QString& path = session.Options.Inputs.first();
    // A table of 100 styles is too large for the stack.
    const auto library = std::make_unique<StyleTable>();
    if (!session.ReadLibrary(path, *library))
        return Exit_FileFailed;
    const StyleTable& table = *library;
    JsonWriter json;
    json.BeginObject();
    json.Key("Count");
    json.Value(std::int64_t{table.Count});
    json.Key("Slots");
    json.BeginArray();
    for (int i = 0; i <= table.Count; ++i) {
        WriteStyle(json, table.Slots[static_cast<std::size_t>(i)]);
        json.WritePart(session.Out);
    }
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

// The output as an absolute name, to tell two inputs that land on one output. Every output of
// -d is in one folder, made absolute once.
QString OutputKey(const QString& output, const CliOptions& options, const QString& absoluteFolder)
{
    if (options.Folder.isEmpty())
        return QFileInfo(output).absoluteFilePath();
    return QDir::cleanPath(absoluteFolder + QLatin1Char('/') + QFileInfo(output).fileName());
}

}  // namespace

int RunConvert(CliSession& session)
{
    const CliOptions& options = session.Options;
    if (!options.Folder.isEmpty() && !QFileInfo(options.Folder).isDir()) {
        session.Fail(options.Folder, QCoreApplication::translate("CliCommands", "出力先のフォルダがありません．"));
        return Exit_FileFailed;
    }
    const QString absoluteFolder = options.Folder.isEmpty() ? QString() : QFileInfo(options.Folder).absoluteFilePath();
    // Success is reported by the exit status, once every output and its name are on disk.
    OutputBatch outputs;
    int failures = 0;
    QSet<QString> written;
    // The files the inputs stand for, looked at once: an output that is one of the other
    // inputs must not replace it, before it is read or after it failed to be.
    QList<FileIdentity> inputFiles;
    QSet<FileIdentity> anyInput;
    for (const QString& input : options.Inputs) {
        inputFiles.append(IdentityOf(input));
        if (inputFiles.back().Exists)
            anyInput.insert(inputFiles.back());
    }
    LabelFileRead label;
    for (qsizetype index = 0; index < options.Inputs.size(); ++index) {
        const QString& input = options.Inputs[index];
        if (!session.ReadLabel(input, label)) {
            ++failures;
            continue;
        }
        const QString output = ConvertedName(input, options);
        // Two inputs of one name in different folders would land on one output: the second
        // is refused rather than replacing what the first just wrote.
        const QString key = OutputKey(output, options, absoluteFolder);
        if (written.contains(key)) {
            session.Fail(input, QCoreApplication::translate("CliCommands", "出力ファイル %1 には先の入力を書いたので，上書きしません．").arg(output));
            ++failures;
            continue;
        }
        // "convert disc.KVS disc.KVT -d ." would replace disc.KVT before reading it.
        const FileIdentity outputFile = IdentityOf(output);
        if (outputFile.Exists && outputFile != inputFiles[index] && anyInput.contains(outputFile)) {
            session.Fail(input, QCoreApplication::translate("CliCommands", "出力ファイル %1 はほかの入力ファイルなので，上書きしません．").arg(output));
            ++failures;
            continue;
        }
        if (!WriteLabel(session, output, label, &outputs)) {
            ++failures;
            continue;
        }
        written.insert(key);
    }
    outputs.SyncFolders();
    return failures == 0 ? Exit_Success : Exit_FileFailed;
}

int RunCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err, CliCommandRun modular,
                   CliFollowUp* followUp)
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
    session.FollowUp = followUp;
    switch (parsed.Options.Command) {
    case CliCommand::Dump: return RunDump(session);
    case CliCommand::Styles: return RunStyles(session);
    case CliCommand::Convert: return RunConvert(session);
    case CliCommand::Sheets: return RunSheets(session);
    case CliCommand::Render:
    case CliCommand::Sheet:
    case CliCommand::Tracks:
    case CliCommand::New:
    case CliCommand::Lookup:
    case CliCommand::Print: return modular(session);
    case CliCommand::Help: break;
    }
    return Exit_Success;
}
