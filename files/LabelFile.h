#pragma once
// The version-5 label file: a run of zero-terminated code page 932 strings. The text part is
// the signature and the eight texts; the style part, from the string after them, is slot 0's
// origin, font, extras and element list.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

inline const QString Version5Signature = QStringLiteral("KOVRINAV500");

// The string that begins at position (1-based; 0 or less counts as 1) of bytes, in code page
// 932. Leaves position on the byte after its zero byte. When the bytes end before a zero byte
// or position lies behind them, gives the empty text and leaves position as it was.
QString ReadTerminatedString(QByteArrayView bytes, std::int32_t& position);
// A QByteArray would convert to a path as well as to a view.
inline QString ReadTerminatedString(const QByteArray& bytes, std::int32_t& position)
{
    return ReadTerminatedString(QByteArrayView(bytes), position);
}

// Reads strings 10 onward, from position on, into style: origin, font, extras and elements
// 0, 1, 2 ... up to the one whose kind is not above 0, which is read too. Name, Comment, the
// values 9 and 10 and the elements behind the end stay. Returns how many elements it wrote.
int ReadStylePart(QByteArrayView bytes, std::int32_t& position, LabelStyle& style);

// --- The bytes of the format, for the procedures above and the save and load commands. ---

// Code page 932 bytes of one stored string without its zero byte. Characters that cannot be
// stored (no code even after the look-alikes, or U+0000, which would end the string early)
// become "?" and are added once each to *unstorable when given.
QByteArray StoredBytes(const QString& text, QString* unstorable = nullptr);

// Strings 1 to 9 from the eight texts, each with its zero byte.
QByteArray TextPartBytes(const LabelTexts& texts, QString* unstorable = nullptr);
// Strings 10 onward from a style, each with its zero byte.
QByteArray StylePartBytes(const LabelStyle& style, QString* unstorable = nullptr);

// The whole file: the text part, then the style part, each encoded once.
QByteArray LabelFileBytes(const LabelTexts& texts, const LabelStyle& style, QString* unstorable = nullptr);
// The same with the label's own picture (no picture when empty) after the style's elements.
QByteArray LabelFileBytes(const LabelTexts& texts, const LabelStyle& style, const QByteArray& picture,
                          QString* unstorable = nullptr);

// How many style parts StylePartBytes has encoded in this process: a save encodes its style once.
std::uint64_t StylePartEncodings();

// --- The same steps over a file named by its path. ---

// The string at position of the file at path; a file that cannot be read gives the empty text.
QString ReadTerminatedString(const QString& path, std::int32_t& position);
// Writes strings 10 onward from style from position textPartEnd + 1 on; the textPartEnd bytes
// before it stay as they are and the file ends with the element list.
bool WriteStylePart(const QString& path, std::int32_t textPartEnd, const LabelStyle& style);
// Reads strings 10 onward, from position on, into style. False, with the style as it was, when
// the file cannot be read.
bool ReadStylePart(const QString& path, std::int32_t& position, LabelStyle& style);
