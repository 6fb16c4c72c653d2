#include "files/RecentFiles.h"

#include "core/Cp932.h"
#include "core/Document.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/SafeReplace.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString Section = QStringLiteral("Recent");
const QString EncodedPrefix = QStringLiteral("file://");

QString KeyOf(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Whether the profile file gives the text back exactly: no line breaks or other control
// characters, no blanks at the ends (the reader trims them), no quotes around it (the reader
// takes them off), and code page 932 holds every character as itself, not as a look-alike.
bool StoresAsItself(const QString& path)
{
    if (path.isEmpty() || path.startsWith(EncodedPrefix))
        return false;
    for (QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    if (blank(path.front()) || blank(path.back()) || (path.front() == u'"' && path.back() == u'"'))
        return false;
    const Cp932Encoding encoded = EncodeCp932(path);
    if (!encoded.Unmappable.isEmpty())
        return false;
    bool ok = true;
    return DecodeCp932(encoded.Bytes, &ok) == path && ok;
}

void WriteRecentFiles(const QStringList& paths)
{
    const QString file = SettingsFileLocation();
    QString reason;
    if (!IsWritableRegularFile(file) && !FolderTakesWrites(QFileInfo(file).absolutePath(), true, &reason)) {
        ReportUnwritableOnce(OwnFile::Settings, file, reason);
        return;
    }
    // All eight keys in one locked write: two windows noting files at once never mix lists.
    QList<ProfileEntry> entries;
    for (int i = 0; i < RecentFileLimit; ++i)
        entries.append({Section, KeyOf(i), i < paths.size() ? RecentValueOf(paths[i]) : QString()});
    if (!WritePrivateProfileStrings(entries, file, &reason))
        ReportUnwritableOnce(OwnFile::Settings, file, reason);
}

}  // namespace

QString RecentValueOf(const QString& path)
{
    if (StoresAsItself(path))
        return path;
    return EncodedPrefix + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QString RecentPathOf(const QString& value)
{
    if (!value.startsWith(EncodedPrefix))
        return value;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.mid(EncodedPrefix.size()).toLatin1()));
}

QStringList RecentFiles()
{
    const QString file = SettingsFileLocation();
    QStringList paths;
    for (int i = 0; i < RecentFileLimit; ++i) {
        const QString value = GetPrivateProfileStringA(Section, KeyOf(i), QString(), file);
        const QString path = RecentPathOf(value);
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void NoteRecentFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList before = RecentFiles();
    QStringList after = before;
    after.removeAll(absolute);
    after.prepend(absolute);
    if (after.size() > RecentFileLimit)
        after.resize(RecentFileLimit);
    if (after != before)
        WriteRecentFiles(after);
}

void ForgetRecentFile(const QString& path)
{
    QStringList paths = RecentFiles();
    if (paths.removeAll(path) > 0)
        WriteRecentFiles(paths);
}
