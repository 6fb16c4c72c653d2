#include "platform/Profile.h"

#include "core/Cp932.h"
#include "platform/BoundedRead.h"
#include "platform/FileNames.h"
#include "platform/SafeReplace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <limits>
#include <vector>

namespace {

// One line of the file: where it starts, where its text ends (before CR LF or LF) and where
// the next line starts.
struct Line {
    qsizetype Start = 0;
    qsizetype TextEnd = 0;
    qsizetype Next = 0;
};

std::vector<Line> SplitLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype lf = bytes.indexOf('\n', start);
        Line line;
        line.Start = start;
        if (lf < 0) {
            line.TextEnd = n;
            line.Next = n;
        } else {
            line.TextEnd = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
            line.Next = lf + 1;
        }
        lines.push_back(line);
        start = line.Next;
    }
    return lines;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

QByteArray Trimmed(QByteArrayView v)
{
    qsizetype a = 0, b = v.size();
    while (a < b && IsSpace(v[a])) ++a;
    while (b > a && IsSpace(v[b - 1])) --b;
    return v.sliced(a, b - a).toByteArray();
}

// Names are compared without regard to ASCII letter case; Shift-JIS bytes compare exactly.
bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name if the line is a section header.
bool SectionOf(QByteArrayView text, QByteArray* name)
{
    const QByteArray t = Trimmed(text);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = Trimmed(QByteArrayView(t).sliced(1, close - 1));
    return true;
}

// The key of a key line; false for comments and lines without "=".
bool KeyOf(QByteArrayView text, QByteArray* key, qsizetype* equals)
{
    const QByteArray t = Trimmed(text);
    if (t.isEmpty() || t.startsWith(';'))
        return false;
    const qsizetype eq = text.indexOf('=');
    if (eq < 0)
        return false;
    *key = Trimmed(text.first(eq));
    *equals = eq;
    return true;
}

struct Found {
    bool Section = false;
    qsizetype SectionEnd = -1;   // byte after the last non-empty line of the section
    bool Key = false;
    Line KeyLine;
    qsizetype ValueStart = 0;    // byte after the "="
};

Found Find(const QByteArray& bytes, const std::vector<Line>& lines, const QByteArray& section, const QByteArray& key)
{
    Found found;
    bool inSection = false;
    for (const Line& line : lines) {
        const QByteArrayView text(bytes.constData() + line.Start, line.TextEnd - line.Start);
        QByteArray name;
        if (SectionOf(text, &name)) {
            if (inSection)
                break;   // the first section of that name is the one
            inSection = SameName(name, section);
            if (inSection) {
                found.Section = true;
                found.SectionEnd = line.Next;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!Trimmed(text).isEmpty())
            found.SectionEnd = line.Next;
        QByteArray k;
        qsizetype eq = 0;
        if (!found.Key && KeyOf(text, &k, &eq) && SameName(k, key)) {
            found.Key = true;
            found.KeyLine = line;
            found.ValueStart = line.Start + eq + 1;
        }
    }
    return found;
}

// A missing file reads as empty; a FIFO, a device or an oversized file is not read at all.
bool ReadAll(const QString& file, QByteArray* bytes)
{
    FileRead read = ReadBoundedFile(file, MaxSettingsFileBytes);
    *bytes = std::move(read.Bytes);
    return read.Outcome != ReadOutcome::Failed;
}

// The file with the key set to value: in place, at the end of its section, or in a new
// section at the end.
QByteArray WithValue(const QByteArray& bytes, const QByteArray& sectionBytes, const QByteArray& keyBytes,
                     const QByteArray& valueBytes)
{
    const std::vector<Line> lines = SplitLines(bytes);
    const Found found = Find(bytes, lines, sectionBytes, keyBytes);
    QByteArray out;
    if (found.Key) {
        out = bytes.left(found.ValueStart);
        out += valueBytes;
        out += bytes.mid(found.KeyLine.TextEnd);
    } else if (found.Section) {
        out = bytes.left(found.SectionEnd);
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += "\r\n";
        out += keyBytes + '=' + valueBytes + "\r\n";
        out += bytes.mid(found.SectionEnd);
    } else {
        out = bytes;
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += "\r\n";
        out += '[' + sectionBytes + "]\r\n" + keyBytes + '=' + valueBytes + "\r\n";
    }
    return out;
}

// Two instances leaving at once must not interleave their read-modify-writes. The lock is
// taken on the settings file's folder, not on the file: the file is replaced by a new one
// on every write (a lock on the old one would not hold off the next writer), and a lock
// file beside it would need a folder that takes new files, which a read-only program folder
// does not. A lock not had within five seconds is given up on: leaving is never blocked.
class FolderLock {
public:
    explicit FolderLock(const QString& file)
    {
        QByteArray folder = NativePath(file);
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : folder.left(slash);
        fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            ::usleep(10000);
        }
        ::close(fd_);
        fd_ = -1;
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);   // closing the only descriptor of the lock releases it
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// The read-modify-write of the file under the folder lock.
bool WriteLocked(const std::function<QList<ProfileEntry>(const ProfileText&)>& change, const QString& file, QString* reason,
                 bool writeWithoutEntries)
{
    const FolderLock lock(file);
    FileRead read = ReadBoundedFile(file, MaxSettingsFileBytes);
    if (read.Outcome == ReadOutcome::Failed) {
        // What cannot be read is not replaced either: a FIFO or a device stays what it is.
        if (reason)
            *reason = read.Reason;
        return false;
    }
    QByteArray bytes = std::move(read.Bytes);
    const QList<ProfileEntry> entries = change(ProfileText(bytes));
    if (entries.isEmpty() && !writeWithoutEntries)
        return true;
    for (const ProfileEntry& entry : entries)
        bytes = WithValue(bytes, ToCp932(entry.Section), ToCp932(entry.Key), ToCp932(entry.Value));
    // A program folder that takes no new file (read-only) with a settings file that may be
    // written: the file is updated in place rather than the settings being lost.
    const Result written = ReplaceFileContents(file, bytes, WhenFolderLocked::UpdateInPlace);
    if (!written && reason)
        *reason = written.Reason();
    return written.Ok();
}

}  // namespace

QString ProfileText::Get(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QByteArray& bytes = bytes_;
    const std::vector<Line> lines = SplitLines(bytes);
    const Found found = Find(bytes, lines, ToCp932(section), ToCp932(key));
    if (!found.Key)
        return defaultValue;
    QByteArray value = Trimmed(QByteArrayView(bytes.constData() + found.ValueStart, found.KeyLine.TextEnd - found.ValueStart));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.mid(1, value.size() - 2);
    return DecodeCp932(value);
}

QString GetPrivateProfileStringA(const QString& section, const QString& key, const QString& defaultValue,
                                 const QString& file)
{
    QByteArray bytes;
    if (!ReadAll(file, &bytes))
        return defaultValue;
    return ProfileText(bytes).Get(section, key, defaultValue);
}

std::int32_t GetPrivateProfileIntA(const QString& section, const QString& key, std::int32_t defaultValue,
                                   const QString& file)
{
    QByteArray bytes;
    if (!ReadAll(file, &bytes))
        return defaultValue;
    return ProfileText(bytes).GetInt(section, key, defaultValue);
}

std::int32_t ProfileText::GetInt(const QString& section, const QString& key, std::int32_t defaultValue) const
{
    const QString missing = QStringLiteral("\x01");
    const QString value = Get(section, key, missing);
    if (value == missing)
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && value[i] == u'-') {
        negative = true;
        ++i;
    }
    // Digits beyond the 32-bit range hold at its end instead of wrapping round.
    std::int64_t n = 0;
    for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
        n = n * 10 + (value[i].unicode() - u'0');
        if (n > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            n = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<std::int32_t>::max())
        n = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(n);
}

bool WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                const QString& file)
{
    return WritePrivateProfileStrings({{section, key, value}}, file).Ok();
}

Result WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file)
{
    QString reason;
    return WriteLocked([&](const ProfileText&) { return entries; }, file, &reason, true) ? Result::Done() : Result::Failed(reason);
}

Result ChangePrivateProfileStrings(const std::function<QList<ProfileEntry>(const ProfileText&)>& change, const QString& file)
{
    QString reason;
    return WriteLocked(change, file, &reason, false) ? Result::Done() : Result::Failed(reason);
}
