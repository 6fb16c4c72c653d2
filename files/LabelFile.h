#pragma once
// The version-5 label file: a run of zero-terminated code page 932 strings. The text part is
// the signature and the eight texts; the style part, from the string after them, is slot 0's
// origin, font, extras and element list.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

inline const QString Version5Signature = QStringLiteral("KOVRINAV500");

// The string that begins at position (1-based; 0 or less counts as 1), in code page 932.
// Leaves position on the byte after its zero byte. When the file ends before a zero byte, lies
// behind position or cannot be read, gives the empty text and leaves position as it was.
QString ReadTerminatedString(const QString& path, std::int32_t& position);

// Writes strings 10 onward from slot 0 from position textPartEnd + 1 on; the textPartEnd bytes
// before it stay as they are and the file ends with the element list.
bool WriteStylePart(const QString& path, std::int32_t textPartEnd);

// Reads strings 10 onward, from position on, into slot 0 (its name and comment stay).
bool ReadStylePart(const QString& path, std::int32_t& position);

// --- The bytes of the format, for the procedures above and the save and load commands. ---

// The size text: 9.75 is "9.75", 12 is "12", at most four decimals, no trailing zeros.
QString SizeText(double points);

// Code page 932 bytes of one stored string without its zero byte. Characters that cannot be
// stored (no code even after the look-alikes, or U+0000, which would end the string early)
// become "?" and are added once each to *unstorable when given.
QByteArray StoredBytes(const QString& text, QString* unstorable = nullptr);

// Strings 1 to 9 from the eight texts, each with its zero byte.
QByteArray TextPartBytes(const LabelTexts& texts, QString* unstorable = nullptr);
// Strings 10 onward from a style, each with its zero byte.
QByteArray StylePartBytes(const LabelStyle& style, QString* unstorable = nullptr);

// While one of these is alive, the procedures above work on its bytes in memory for its path
// instead of opening the file for every string: a load reads the file once, a save builds
// the whole file and puts it in place once. Only one is alive at a time.
class LabelFileImage {
public:
    LabelFileImage(const QString& path, QByteArray bytes);
    ~LabelFileImage();
    LabelFileImage(const LabelFileImage&) = delete;
    LabelFileImage& operator=(const LabelFileImage&) = delete;

    QByteArray& Bytes() { return bytes_; }
    // The image for path when one is alive, else nullptr.
    static LabelFileImage* For(const QString& path);

private:
    QString path_;
    QByteArray bytes_;
    LabelFileImage* previous_ = nullptr;
};
