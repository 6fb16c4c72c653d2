/*
 * Carries file names between the system's bytes and QString without losing any byte, and prepares
 * names for messages and for saving. PathFromNative decodes with Utf8Sequence and turns each byte
 * that fails into a lone low surrogate; NativePath recognises these through IsEscapedByte and
 * writes the bytes back. ShownPath uses the same test to print them as readable escapes. The two
 * directions must agree on the escape range, or a listed file could no longer be opened.
 */
#include "platform/FileNames.h"

#include <QCoreApplication>

#include <QUtf8StringView>
#include <dirent.h>

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

// U+1F480 is stored as D83D DC80, so its second half lies in the escape range, and only the unit
// before it tells the two apart. PathFromNative writes a high surrogate only together with its low
// one, so an escape never directly follows a high one.
bool IsEscapedByte(const QString& s, qsizetype i)
{
    const char16_t c = s[i].unicode();
    if (c < 0xDC80 || c > 0xDCFF)
        return false;
    // The low half of a real surrogate pair is a character, not a byte.
    return i == 0 || !s[i - 1].isHighSurrogate();
}

void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of a well-formed UTF-8 sequence at bytes[i] and its code point; 0 when the
// byte starts none (overlong forms, surrogates and codes beyond U+10FFFF are not UTF-8).
int Utf8Sequence(QByteArrayView bytes, qsizetype i, char32_t* code)
{
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = b(i);
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 are left out above because they could start only overlong forms. For longer
        // sequences the minimum does that work: E0 80 80 decodes to 0, below 0x800, and is
        // refused.
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        value = (value << 6) | (b(i + k) & 0x3F);
    }
    // Surrogates must fail here: ED B2 82 would decode to U+DC82, which NativePath would take for
    // the single byte 82 and so name another file.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *code = value;
    return length;
}

bool IsHiddenControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

}  // namespace

QByteArray NativePath(const QString& path)
{
    QByteArray out;
    // One UTF-16 unit needs at most three bytes; a surrogate pair needs four for its two units.
    out.reserve(path.size() * 3);
    for (qsizetype i = 0; i < path.size(); ++i) {
        // This test comes before the surrogate handling below, which would replace the escape with
        // U+FFFD and lose the byte.
        if (IsEscapedByte(path, i)) {
            out += static_cast<char>(path[i].unicode() - EscapedByteBase);
            continue;
        }
        char32_t code = path[i].unicode();
        if (path[i].isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(path[i], path[i + 1]);
            ++i;
        } else if (path[i].isSurrogate()) {
            code = 0xFFFD;   // half a pair names nothing
        }
        AppendUtf8(out, code);
    }
    return out;
}

QString PathFromNative(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = Utf8Sequence(bytes, i, &code);
        if (length == 0) {
            // Bytes below 0x80 always decode, so the result stays within U+DC80..U+DCFF. The
            // Shift-JIS bytes 82 A0 become U+DC82 U+DCA0. Only one byte is skipped, so decoding
            // resumes at the next one.
            out += QChar(static_cast<char16_t>(EscapedByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

QString ShownPath(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (IsEscapedByte(path, i)) {
            out += QStringLiteral("\\x") + QString::number(c - EscapedByteBase, 16).toUpper().rightJustified(2, u'0');
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c < 0x80 && IsHiddenControl(c)) {
            out += QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, u'0');
        } else if (IsHiddenControl(c)) {
            out += QStringLiteral("\\u") + QString::number(c, 16).toUpper().rightJustified(4, u'0');
        } else {
            out += path[i];
        }
    }
    return out;
}

QString ListedLines(const QStringList& lines, int most)
{
    QString text;
    for (qsizetype i = 0; i < lines.size() && i < most; ++i)
        text += QStringLiteral("\r\n") + lines[i];
    // With twelve lines and a limit of ten, ten are listed and the last line counts the other 2.
    if (lines.size() > most)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("FileNames", "ほか %1 件").arg(lines.size() - most);
    return text;
}

bool HasLostBytes(const QString& path)
{
    return path.contains(QChar(QChar::ReplacementCharacter));
}

QStringList NamesNotUtf8(const QString& folder)
{
    QStringList names;
    // The folder's own name may hold escaped bytes too, so it goes through NativePath. A folder
    // that cannot be opened gives an empty list, the same as one without such names.
    DIR* dir = ::opendir(NativePath(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView bytes(entry->d_name);
        if (!QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8())
            names << PathFromNative(bytes);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting keeps the list steady between calls.
    names.sort();
    return names;
}

QString FileNameFromTitle(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        const char16_t u = c.unicode();
        const bool forbidden = u < 0x20 || u == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
        name += forbidden ? QChar(u'_') : c;
    }
    // A line break typed into the title is no part of a name either.
    name = name.simplified();
    // Dots and blanks go in one loop because removing one can uncover the other: ". .a" becomes "
    // .a", then ".a", then "a".
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' '))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    if (name.size() > 100) {
        // The limit counts UTF-16 units, so the cut can fall inside a surrogate pair; the name
        // then ends up with 99 units.
        name.truncate(100);
        // Never half of a character outside the plane.
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}
