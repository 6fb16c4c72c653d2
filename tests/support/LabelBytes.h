#pragma once
// Building label files and styles byte by byte in tests: the strings of a version-5 file, the
// fixed-width fields of a version-4 file, and elements of a style.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstdint>

// Values 0, 1, 2 ... of element index set from values; the kind as given, the rest untouched.
void SetElement(LabelStyle& style, int index, std::int16_t kind, const QStringList& values);

// Strings joined the way a version-5 file holds them: each followed by one zero byte.
QByteArray Stored(const QList<QByteArray>& strings);

// A version-5 file: the signature, the eight texts, then the style's strings (origin, font,
// extras and the elements' kinds and values), each in code page 932 and ended by one zero byte.
QByteArray Version5File(const QStringList& texts, const QStringList& style);

// A text cut or padded with spaces to a fixed width, as version 4 stored its texts.
QByteArray Padded(const QByteArray& text, int width);
// Little-endian signed integers, as version 4 stored its numbers.
QByteArray Int16Bytes(int value);
QByteArray Int32Bytes(std::int32_t value);

// One version-4 element record of 141 bytes: the kind code, five numbers and the text.
QByteArray Version4Record(const QByteArray& code, const QList<int>& numbers, const QByteArray& text = QByteArray());

// A version-4 file: the space-padded record, the style header and the element records.
struct Version4File {
    explicit Version4File(const QByteArray& signature = "KOVRINAV400");

    QByteArray Bytes;

    // The record's text field at offset, padded to its width.
    Version4File& Text(int offset, int width, const QByteArray& text);
    // The style header: origin, font name, size, bold and italic.
    Version4File& Header(std::int32_t x, std::int32_t y, const QByteArray& font, int size, int bold = 0, int italic = 0);
    // One element record: the kind code, five numbers and the text.
    Version4File& Record(const QByteArray& code, const QList<int>& numbers, const QByteArray& text = QByteArray());
    // A record of zero bytes, which ends the list.
    Version4File& End();
};
