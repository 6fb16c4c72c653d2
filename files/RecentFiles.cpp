#include "files/RecentFiles.h"

#include "core/Cp932.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/SafeReplace.h"

#include <QFileInfo>
#include <functional>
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

// The list as the settings file holds it, read through get.
QStringList StoredList(const std::function<QString(const QString& key)>& get)
{
    QStringList paths;
    for (int i = 0; i < RecentFileLimit; ++i) {
        const QString path = RecentPathOf(get(KeyOf(i)));
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

// Changes the list when that changes it. The list is read again under the settings lock and
// changed from what it holds then: a file another window noted meanwhile stays on it.
Result ChangeRecentFiles(const std::function<QStringList(QStringList)>& change)
{
    const QStringList before = RecentFiles();
    if (change(before) == before)
        return Result::Done();
    const QString file = SettingsFileLocation();
    if (!IsWritableRegularFile(file)) {
        if (Result folder = FolderTakesWrites(QFileInfo(file).absolutePath(), true); !folder)
            return folder;
    }
    // All eight keys in one locked write: two windows noting files at once never mix lists.
    const auto entries = [&](const ProfileText& text) {
        const QStringList stored = StoredList([&](const QString& key) { return text.Get(Section, key, QString()); });
        const QStringList paths = change(stored);
        QList<ProfileEntry> keys;
        if (paths == stored)
            return keys;
        for (int i = 0; i < RecentFileLimit; ++i)
            keys.append({Section, KeyOf(i), i < paths.size() ? RecentValueOf(paths[i]) : QString()});
        return keys;
    };
    return ChangePrivateProfileStrings(entries, file);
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
    return StoredList([&](const QString& key) { return GetPrivateProfileStringA(Section, key, QString(), file); });
}

Result AddRecentFile(const QString& path)
{
    if (path.isEmpty())
        return Result::Done();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return ChangeRecentFiles([&](QStringList paths) {
        paths.removeAll(absolute);
        paths.prepend(absolute);
        if (paths.size() > RecentFileLimit)
            paths.resize(RecentFileLimit);
        return paths;
    });
}

Result RemoveRecentFile(const QString& path)
{
    return ChangeRecentFiles([&](QStringList paths) {
        paths.removeAll(path);
        return paths;
    });
}
