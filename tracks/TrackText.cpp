#include "tracks/TrackText.h"

#include "core/Cp932.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x3000);
}

// ASCII and full-width digits alike: lists typed in a Japanese input method often carry "１．".
int DigitOf(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
        return c.unicode() - 0xFF10;
    return -1;
}

bool IsNumberMark(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u')': case u'-':
    case 0xFF0E: case 0xFF09: case 0xFF0D:   // the same in full width
        return true;
    default:
        return false;
    }
}

}  // namespace

QString WithoutLeadingNumber(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && DigitOf(line[i]) >= 0)
        ++i;
    if (i == 0 || i == line.size())
        return line;
    qsizetype rest = i;
    if (IsNumberMark(line[rest]))
        ++rest;
    else if (!IsBlank(line[rest]))
        return line;   // "7th Heaven": the number belongs to the title
    while (rest < line.size() && IsBlank(line[rest]))
        ++rest;
    return rest == line.size() ? line : line.mid(rest);
}

namespace {

QString Trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

QString DecodeTrackText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        QString text = utf16.decode(bytes.sliced(2));
        if (!utf16.hasError())
            return text;
    }
    QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return DecodeCp932(bytes);
}

LineLength SplitTrailingLength(const QString& line)
{
    // "Title 3:45", "Title (3:45)", "Title [1:02:03]", "Title - 3:45", and the same in
    // full-width digits and colons ("３：４５"). Only the tail is matched: a pattern for the
    // whole line would try every split of a long line.
    static const QRegularExpression length(QStringLiteral(
        "[\\s　]*[-–—－]?[\\s　]*[\\(\\[（［]?"
        "([0-9０-９]{1,3})[:：]([0-5０-５][0-9０-９])(?:[:：]([0-5０-５][0-9０-９]))?"
        "[\\)\\]）］]?[\\s　]*$"));
    const QRegularExpressionMatch match = length.match(line);
    if (!match.hasMatch())
        return {line, std::nullopt};
    const QString rest = Trimmed(line.left(match.capturedStart(0)));
    // A digit right against the length's digits belongs to it ("12:34" is not "1" and "2:34"),
    // but one before the blank that precedes the length is the title's ("Track 2 3:45"). A
    // line that is a length and nothing else is a title.
    const qsizetype digits = match.capturedStart(1);
    if (rest.isEmpty() || (digits > 0 && DigitOf(line[digits - 1]) >= 0))
        return {line, std::nullopt};
    auto number = [](const QString& digits) {
        int n = 0;
        for (QChar c : digits)
            n = n * 10 + DigitOf(c);
        return n;
    };
    const int first = number(match.captured(1));
    const int second = number(match.captured(2));
    const double seconds = match.capturedLength(3) > 0 ? first * 3600.0 + second * 60.0 + number(match.captured(3))
                                                       : first * 60.0 + second;
    return {rest, seconds};
}

TrackList ParsePlainText(const QString& text)
{
    TrackList list;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& raw : normalised.split(QLatin1Char('\n'))) {
        QString line = Trimmed(raw);
        if (line.startsWith(QChar(0xFEFF)))
            line = Trimmed(line.mid(1));
        if (line.isEmpty())
            continue;
        LineLength split = SplitTrailingLength(line);
        QString title = Trimmed(WithoutLeadingNumber(split.Rest));
        if (title.isEmpty())
            continue;
        list.Tracks.push_back(TrackEntry{title, QString(), split.Seconds, 0});
    }
    return list;
}

TrackReading ReadPastedText(const QString& text)
{
    TrackReading reading;
    reading.List = ParsePlainText(text);
    return reading;
}
