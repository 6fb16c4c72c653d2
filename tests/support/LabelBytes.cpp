/*
 * Assembles label files as raw bytes: version 5 as zero-ended strings, version 4 as space-padded
 * fields and little-endian integers. A Version4File begins as one blank record that Text writes
 * into, while Header, Record and End append, so they must be called in file order.
 */
#include "tests/support/LabelBytes.h"

#include "core/Cp932.h"
#include "files/Version4Import.h"

#include <QtEndian>

void SetElement(LabelStyle& style, int index, std::int16_t kind, const QStringList& values)
{
    StyleElement& e = style.Elements[static_cast<std::size_t>(index)];
    e.Kind = kind;
    // Values past ElementValueCount are dropped; index itself is not checked.
    for (int i = 0; i < values.size() && i < ElementValueCount; ++i)
        e.Values[static_cast<std::size_t>(i)] = values[i];
}

QByteArray Stored(const QList<QByteArray>& strings)
{
    QByteArray out;
    for (const QByteArray& s : strings)
        out += s + '\0';
    return out;
}

QByteArray Version5File(const QStringList& texts, const QStringList& style)
{
    QByteArray bytes = "KOVRINAV500";
    bytes += '\0';
    for (const QString& s : texts + style) {
        bytes += ToCp932(s);
        bytes += '\0';
    }
    return bytes;
}

QByteArray Padded(const QByteArray& text, int width)
{
    // With width 5, three bytes gain two spaces and seven are cut to five; qMax keeps the space
    // count from going negative.
    return text.left(width) + QByteArray(qMax(0, width - int(text.size())), ' ');
}

QByteArray Int16Bytes(int value)
{
    QByteArray b(2, '\0');
    qToLittleEndian<std::int16_t>(static_cast<std::int16_t>(value), b.data());
    return b;
}

QByteArray Int32Bytes(std::int32_t value)
{
    QByteArray b(4, '\0');
    qToLittleEndian<std::int32_t>(value, b.data());
    return b;
}

Version4File::Version4File(const QByteArray& signature)
    : Bytes(Padded(signature, 12) + QByteArray(Version4RecordSize - 12, ' '))
{
}

Version4File& Version4File::Text(int offset, int width, const QByteArray& text)
{
    // Swaps width bytes for exactly width bytes, so the other fields keep their offsets.
    Bytes.replace(offset, width, Padded(text, width));
    return *this;
}

Version4File& Version4File::Header(std::int32_t x, std::int32_t y, const QByteArray& font, int size, int bold, int italic)
{
    Bytes += Int32Bytes(x) + Int32Bytes(y) + Padded(font, 64) + Int16Bytes(size) + Int16Bytes(bold) + Int16Bytes(italic);
    return *this;
}

QByteArray Version4Record(const QByteArray& code, const QList<int>& numbers, const QByteArray& text)
{
    // 3 + 5 * 2 + 128 = 141 bytes. A code shorter than three bytes is not padded and would shorten
    // the record; numbers left out become 0.
    QByteArray r = code.left(3);
    for (int n = 0; n < 5; ++n)
        r += Int16Bytes(numbers.value(n));
    return r + Padded(text, 128);
}

Version4File& Version4File::Record(const QByteArray& code, const QList<int>& numbers, const QByteArray& text)
{
    Bytes += Version4Record(code, numbers, text);
    return *this;
}

Version4File& Version4File::End()
{
    Bytes += QByteArray(Version4ElementSize, '\0');
    return *this;
}
