#include "files/LabelFile.h"

#include "core/Cp932.h"
#include "core/LabelModel.h"
#include "core/Numbers.h"
#include "files/FileBytes.h"
#include "files/LabelPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::uint64_t stylePartEncodings = 0;

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Code page 932 agrees with ASCII on every byte below 0x80 (0x5C is the backslash, 0x7E the
// tilde), so most strings of a label file need no converter at all.
QString Decode(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    return DecodeCp932(bytes);
}

void AddUnstorable(QString* unstorable, QStringView piece)
{
    if (unstorable && !unstorable->contains(piece))
        *unstorable += piece;
}

void AppendString(QByteArray& out, const QString& text, QString* unstorable)
{
    out += StoredBytes(text, unstorable);
    out += '\0';
}

// Numbers of the style part never carry an exponent: "1e3" is the number 1.
double NumberOf(const QString& text)
{
    NumberSyntax syntax;
    syntax.Exponent = false;
    return NumberAtStart(text, syntax);
}

bool FlagOf(const QString& text)
{
    return text == QStringLiteral("True") || NumberOf(text) != 0.0;
}

}  // namespace

QByteArray StoredBytes(const QString& text, QString* unstorable)
{
    const bool hasNul = text.contains(QChar(u'\0'));
    if (!hasNul) {
        bool ascii = true;
        for (QChar c : text) {
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii)
            return text.toLatin1();
    }
    Cp932Encoding encoded = EncodeCp932(text);
    for (qsizetype i = 0; i < encoded.Unmappable.size(); ++i) {
        const qsizetype len = encoded.Unmappable[i].isHighSurrogate() ? 2 : 1;
        AddUnstorable(unstorable, QStringView(encoded.Unmappable).mid(i, len));
        i += len - 1;
    }
    if (hasNul) {
        // A zero byte inside a string would end it early and shift every string after it.
        encoded.Bytes.replace('\0', '?');
        const char16_t nul = 0;
        AddUnstorable(unstorable, QStringView(&nul, 1));
    }
    return encoded.Bytes;
}

QByteArray TextPartBytes(const LabelTexts& texts, QString* unstorable)
{
    QByteArray out;
    AppendString(out, Version5Signature, unstorable);
    for (int i = 0; i < LabelFieldCount; ++i)
        AppendString(out, texts[i], unstorable);
    return out;
}

QByteArray StylePartBytes(const LabelStyle& style, QString* unstorable)
{
    ++stylePartEncodings;
    QByteArray out;
    out.reserve(64 + 40 * MaxElements);
    AppendString(out, QString::number(style.OriginX), unstorable);
    AppendString(out, QString::number(style.OriginY), unstorable);
    AppendString(out, style.Font.Name, unstorable);
    AppendString(out, SizeText(style.Font.Size), unstorable);
    AppendString(out, style.Font.Bold ? QStringLiteral("True") : QStringLiteral("False"), unstorable);
    AppendString(out, style.Font.Italic ? QStringLiteral("True") : QStringLiteral("False"), unstorable);
    AppendString(out, QString::number(style.Extra1), unstorable);
    AppendString(out, QString::number(style.Extra2), unstorable);
    // Element 0 always, even of kind 0: an empty list is stored as one element of kind "0".
    int i = 0;
    do {
        const StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        AppendString(out, QString::number(element.Kind), unstorable);
        for (int v = 0; v < StoredValueCount; ++v)
            AppendString(out, element.Values[static_cast<std::size_t>(v)], unstorable);
        ++i;
    } while (i < MaxElements && style.Elements[static_cast<std::size_t>(i)].Kind > 0);
    return out;
}

QByteArray LabelFileBytes(const LabelTexts& texts, const LabelStyle& style, QString* unstorable)
{
    // In file order, so the characters that cannot be stored are named in that order too.
    QByteArray bytes = TextPartBytes(texts, unstorable);
    bytes += StylePartBytes(style, unstorable);
    return bytes;
}

QByteArray LabelFileBytes(const LabelTexts& texts, const LabelStyle& style, const QByteArray& picture,
                          QString* unstorable)
{
    QByteArray bytes = LabelFileBytes(texts, style, unstorable);
    bytes += PictureElementBytes(picture);
    return bytes;
}

std::uint64_t StylePartEncodings()
{
    return stylePartEncodings;
}

QString ReadTerminatedString(QByteArrayView bytes, std::int32_t& position)
{
    if (position <= 0)
        position = 1;
    const qsizetype start = static_cast<qsizetype>(position) - 1;
    if (start >= bytes.size())
        return QString();
    const char* begin = bytes.data() + start;
    const void* zero = std::memchr(begin, 0, static_cast<std::size_t>(bytes.size() - start));
    if (!zero)
        return QString();
    const qsizetype length = static_cast<const char*>(zero) - begin;
    // Files are at most 64 MB (ReadWholeFile), so the next position fits.
    position = static_cast<std::int32_t>(start + length + 2);
    return Decode(QByteArrayView(begin, length));
}

int ReadStylePart(QByteArrayView bytes, std::int32_t& position, LabelStyle& style)
{
    // Numbers that do not fit their field are clamped to its range, as a reader that must
    // not fail on a damaged file: an origin of 1e12 twips becomes 2147483647, a kind of
    // 70000 becomes 32767 (kept in the list, drawn by nobody), -70000 becomes -32768.
    style.OriginX = ClampToInt32(NumberOf(ReadTerminatedString(bytes, position)));
    style.OriginY = ClampToInt32(NumberOf(ReadTerminatedString(bytes, position)));
    style.Font.Name = ReadTerminatedString(bytes, position);
    style.Font.SetSize(std::clamp(NumberOf(ReadTerminatedString(bytes, position)), -MaxFontSizePoints, MaxFontSizePoints));
    style.Font.Bold = FlagOf(ReadTerminatedString(bytes, position));
    style.Font.Italic = FlagOf(ReadTerminatedString(bytes, position));
    style.Extra1 = ClampToInt32(NumberOf(ReadTerminatedString(bytes, position)));
    style.Extra2 = ClampToInt32(NumberOf(ReadTerminatedString(bytes, position)));

    int i = 0;
    std::int16_t kind = 0;
    do {
        StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        kind = ClampToInt16(NumberOf(ReadTerminatedString(bytes, position)));
        element.Kind = kind;
        for (int v = 0; v < StoredValueCount; ++v)
            element.Values[static_cast<std::size_t>(v)] = ReadTerminatedString(bytes, position);
        ++i;
    } while (i < MaxElements && kind > 0);
    return i;
}

QString ReadTerminatedString(const QString& path, std::int32_t& position)
{
    QByteArray bytes;
    QString reason;
    if (ReadWholeFile(path, &bytes, &reason) != ReadOutcome::Read) {
        if (position <= 0)
            position = 1;
        return QString();
    }
    return ReadTerminatedString(QByteArrayView(bytes), position);
}

bool WriteStylePart(const QString& path, std::int32_t textPartEnd, const LabelStyle& style)
{
    if (textPartEnd < 0)
        return false;
    QByteArray bytes;
    QString reason;
    // The text part must be there: a style part behind a gap would not be found again.
    if (ReadWholeFile(path, &bytes, &reason) == ReadOutcome::Failed || bytes.size() < textPartEnd)
        return false;
    bytes.truncate(textPartEnd);
    bytes += StylePartBytes(style);
    return ReplaceWholeFile(path, bytes).Ok();
}

bool ReadStylePart(const QString& path, std::int32_t& position, LabelStyle& style)
{
    QByteArray bytes;
    QString reason;
    if (ReadWholeFile(path, &bytes, &reason) != ReadOutcome::Read)
        return false;
    ReadStylePart(QByteArrayView(bytes), position, style);
    return true;
}
