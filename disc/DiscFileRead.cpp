/*
 * Turns a saved listing, a CSV export or a Hi-MD folder into a DiscReading. A file is read up to a
 * size limit, recognised by its bytes, decoded and passed to the parser for its kind. A folder
 * goes through the external himdcli program, whose output takes the same decoding and parser as a
 * saved himdcli listing.
 */
#include "disc/DiscFiles.h"

#include "core/Cp932.h"
#include "platform/BoundedRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

// A listing of even 254 tracks is a few tens of kilobytes.
constexpr qint64 MaxDiscFileBytes = 1 << 20;
// Applies to the start and to the run separately, so one call can block for about two minutes.
constexpr int HimdcliTimeoutMs = 60000;


}  // namespace

QString DecodeDiscText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // The conversion happens on assignment to the QString, so hasError() means something only
    // afterwards. Bytes 83 41, for example, are invalid UTF-8 and go to code page 932.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return DecodeCp932(bytes);
}

DiscFileReading ReadDiscFile(const QString& path)
{
    DiscFileReading result;
    const FileRead file = ReadBoundedFile(path, MaxDiscFileBytes);
    // Kind stays None, as for an unrecognised file, while the untouched Reading is Ok(): callers
    // have to look at Kind first.
    if (!file.Ok())
        return result;
    result.Kind = SniffDiscText(file.Bytes);
    const QString text = DecodeDiscText(file.Bytes);
    switch (result.Kind) {
    case DiscFileKind::None: break;
    case DiscFileKind::TitlesCsv: result.Reading = ParseTitlesCsv(text); break;
    case DiscFileKind::NetmdListing: result.Reading = ParseNetmdListing(text); break;
    case DiscFileKind::HimdListing: result.Reading = ParseHimdListing(text); break;
    }
    return result;
}

bool IsHimdFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    // The disc's file system is FAT: the name may come in either case, as mounted.
    const QDir folder(path);
    // Name filters ignore case unless QDir::CaseSensitive is given.
    return !folder.entryList({QStringLiteral("HI-MD.IND")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

DiscReading ReadHimdFolder(const QString& path)
{
    DiscReading reading;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("himdcli"));
    if (program.isEmpty()) {
        reading.Failure = QCoreApplication::translate("DiscFiles", "Hi-MD のディスクを読むには himdcli が要ります（Debian のパッケージ minidisc-utils）．");
        return reading;
    }
    QProcess himdcli;
    // Keeps error text out of the listing that is parsed below.
    himdcli.setProcessChannelMode(QProcess::SeparateChannels);
    himdcli.start(program, {QDir::toNativeSeparators(path), QStringLiteral("tracks")});
    if (!himdcli.waitForStarted(HimdcliTimeoutMs)) {
        reading.Failure = QCoreApplication::translate("DiscFiles", "himdcli を起動できませんでした．");
        return reading;
    }
    himdcli.closeWriteChannel();
    if (!himdcli.waitForFinished(HimdcliTimeoutMs)) {
        himdcli.kill();
        // Gives the killed process a moment to end before the QProcess is destroyed.
        himdcli.waitForFinished(1000);
        reading.Failure = QCoreApplication::translate("DiscFiles", "himdcli が時間内に終わりませんでした．");
        return reading;
    }
    const QByteArray out = himdcli.readAllStandardOutput();
    if (himdcli.exitStatus() != QProcess::NormalExit || himdcli.exitCode() != 0) {
        // The message quotes the first line of the error output, or the exit code when there is
        // none.
        const QString said = DecodeDiscText(himdcli.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
        reading.Failure = QCoreApplication::translate("DiscFiles", "himdcli がディスクを読めませんでした（%1）．").arg(said.isEmpty() ? QString::number(himdcli.exitCode()) : said);
        return reading;
    }
    reading = ParseHimdListing(DecodeDiscText(out));
    return reading;
}
