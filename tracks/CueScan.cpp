#include "tracks/CueScan.h"

#include <QStringList>

#include <algorithm>

namespace {

// The words of a line as the sheet's keywords stand: separated by blanks. A quoted title
// never starts a line, so its words are never taken for a keyword.
QList<QStringView> Words(QStringView line, int most)
{
    QList<QStringView> words;
    qsizetype i = 0;
    while (words.size() < most) {
        while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i == line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u' ' && line[i] != u'\t')
            ++i;
        words << line.sliced(start, i - start);
    }
    return words;
}

// "MM:SS:FF" with seconds below 60 and frames below 75; a time of another shape is left to
// libcue, which refuses what it cannot read.
bool IsBadTime(QStringView time)
{
    const QList<QStringView> parts = time.split(u':');
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok || parts[i].isEmpty() || parts[i].front() == u'+' || parts[i].front() == u'-')
            return false;
    }
    return numbers[1] >= 60 || numbers[2] >= 75;
}

// The modes libcue knows. Any other word after TRACK is a fault that libcue passes over, and
// the track comes out as audio.
bool IsTrackMode(QStringView word)
{
    static const char16_t* const modes[] = {u"AUDIO",      u"MODE1/2048", u"MODE1/2352", u"MODE2/2336",
                                            u"MODE2/2048", u"MODE2/2342", u"MODE2/2332", u"MODE2/2352"};
    for (const char16_t* mode : modes)
        if (word == QStringView(mode))
            return true;
    return false;
}

bool IsTrackNumber(QStringView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

CueScan ScanCueSheet(QStringView text)
{
    CueScan scan;
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (scan.ZeroLine == 0 && line.contains(QChar(u'\0')))
            scan.ZeroLine = number;
        const QList<QStringView> words = Words(line, 3);
        if (words.isEmpty())
            continue;
        if (words[0].compare(u"TRACK", Qt::CaseInsensitive) == 0) {
            if (words.size() >= 2)
                ++scan.Tracks;
            if (words.size() == 3 && words[2] == u"AUDIO")
                ++scan.AudioTracks;
            if (scan.BadTrackLine == 0 &&
                (words[0] != u"TRACK" || words.size() < 3 || !IsTrackNumber(words[1]) || !IsTrackMode(words[2]))) {
                scan.BadTrackLine = number;
                scan.BadTrackText = line.trimmed().toString();
            }
        } else if (words[0].compare(u"INDEX", Qt::CaseInsensitive) == 0 && words.size() == 3 && scan.BadIndexLine == 0 &&
                   IsBadTime(words[2])) {
            scan.BadIndexLine = number;
            scan.BadIndexText = line.trimmed().toString();
        }
    }
    return scan;
}
