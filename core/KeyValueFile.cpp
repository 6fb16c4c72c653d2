#include "core/KeyValueFile.h"

#include <QStringDecoder>
#include <optional>

namespace {

bool IsFileBlank(QChar c) { return c == u' '; }

bool IsCommentLine(QStringView line)
{
    for (QChar c : line) {
        if (!IsFileBlank(c))
            return c == u'#';
    }
    return false;
}


const QByteArrayView Utf8Mark("\xEF\xBB\xBF");

bool IsPlainAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The text when the bytes are to be read as UTF-8.
std::optional<QString> AsUtf8(QByteArrayView bytes)
{
    const bool marked = bytes.startsWith(Utf8Mark);
    if (!marked && IsPlainAscii(bytes))
        return std::nullopt;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(marked ? bytes.sliced(Utf8Mark.size()) : bytes);
    if (!marked && decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace

bool HeaderEndsInLoneLineFeed(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
        ++i;
    return i < bytes.size() && bytes[i] == '\n';
}

KeyValueFile::KeyValueFile(QByteArrayView bytes, FileText text, LineFeeds lineFeeds)
{
    if (lineFeeds == LineFeeds::EndLines || HeaderEndsInLoneLineFeed(bytes))
        LineFeed = LoneLineFeed::EndsLine;
    std::optional<QString> utf8 = text == FileText::Cp932OrUtf8 ? AsUtf8(bytes) : std::nullopt;
    if (utf8)
        Utf8Text = std::move(*utf8);
    else
        Cp932 = std::make_unique<Cp932Lines>(bytes, LineFeed);
}

KeyValueFile::~KeyValueFile() = default;

QStringView KeyValueFile::Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsFileBlank(text[begin]))
        ++begin;
    while (end > begin && IsFileBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool KeyValueFile::NextLine(QStringView* line)
{
    if (Cp932) {
        if (!Cp932->Next(line))
            return false;
        ++LineNumber;
        return true;
    }
    if (Utf8Done >= Utf8Text.size())
        return false;
    const QStringView text(Utf8Text);
    const qsizetype start = Utf8Done;
    qsizetype end = start;
    const bool lfEnds = LineFeed == LoneLineFeed::EndsLine;
    while (end < text.size() && text[end] != u'\r' && !(lfEnds && text[end] == u'\n'))
        ++end;
    Utf8Done = end + 1;
    if (end < text.size() && text[end] == u'\r' && Utf8Done < text.size() && text[Utf8Done] == u'\n')
        ++Utf8Done;
    *line = text.sliced(start, end - start);
    ++LineNumber;
    return true;
}

bool KeyValueFile::ReadHeader(QStringView header)
{
    QStringView line;
    bool more = NextLine(&line);
    while (more && line.isEmpty())
        more = NextLine(&line);
    return more && Trimmed(line) == header;
}

bool KeyValueFile::NextDataLine()
{
    QStringView line;
    while (NextLine(&line)) {
        if (line.isEmpty() || IsCommentLine(line))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0) {
            const QStringView key = Trimmed(line.first(eq));
            if (CurrentKey != key)
                CurrentKey = key.toString();
            Split(Trimmed(line.sliced(eq + 1)));
        }
        // A line without "=" splits value 0 once more, and a value already split holds no "|".
        return true;
    }
    return false;
}

// Values 0 to 10 from the trimmed text after "=", each trimmed. A "|" in the eleventh value
// cuts it there and the rest of the line is dropped (the last values are never stored, so
// nothing of use is lost). A slot is written only when its text changes: the element lines
// of a style library repeat most of their values, and every element then shares one copy of
// each instead of holding its own.
// The values are short: a look at each character finds the bars sooner than a search each.
void KeyValueFile::Split(QStringView rest)
{
    const QChar* from = rest.begin();
    const QChar* const end = rest.end();
    for (QString& value : Values) {
        const QChar* bar = from;
        while (bar != end && *bar != u'|')
            ++bar;
        const QStringView text = Trimmed(QStringView(from, bar));
        if (value != text)
            value = text.toString();
        if (bar == end)
            return;
        from = bar + 1;
    }
}
