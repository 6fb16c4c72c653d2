#pragma once
// Code page 932 (Shift-JIS as Windows has it), the code page of every file the program reads
// or writes.
#include <QByteArray>
#include <QString>

// Decodes CP932 bytes. The single bytes 0x80, 0xA0 and 0xFD to 0xFF are characters too
// (U+0080, U+F8F0 to U+F8F3), as Windows has them. A byte sequence that is not CP932 decodes
// to U+FFFD and, when given, sets *ok to false; it never throws and never reads past the bytes.
QString DecodeCp932(QByteArrayView bytes, bool* ok = nullptr);

struct Cp932Encoding {
    QByteArray Bytes;
    // The characters that had no code even after the usual look-alike mapping, each once,
    // in the order met. Each was written as "?".
    QString Unmappable;
};

// Encodes a text in CP932. Characters that many inputs produce but CP932 lacks are mapped
// to their usual look-alikes (WAVE DASH to the full-width tilde 0x8160, MINUS SIGN to 0x817C,
// YEN SIGN to 0x5C, OVERLINE to 0x7E, ...); anything else without a code becomes "?".
// Never writes 0xFC 0xFC for a character that has no code.
Cp932Encoding EncodeCp932(const QString& text);

// Shorthand when the caller has already dealt with unmappable characters.
inline QByteArray ToCp932(const QString& text) { return EncodeCp932(text).Bytes; }
