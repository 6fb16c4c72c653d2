#include "files/Version4Import.h"

#include "core/Cp932.h"
#include "core/LabelModel.h"
#include "files/FileBytes.h"
#include "files/LabelRead.h"

#include <QtEndian>

namespace {

// A field of the file. Bytes behind the end of a short file are not there: a text field
// stops at the end of the file, a number behind it reads as 0, and a kind code behind it
// ends the list. A zero byte ends a text too, since version 4 padded with spaces only.
class Fields {
public:
    Fields(QByteArrayView bytes, qsizetype base) : bytes_(bytes), base_(base) {}

    QByteArrayView Raw(qsizetype offset, qsizetype width) const
    {
        const qsizetype start = base_ + offset;
        if (start >= bytes_.size())
            return {};
        return bytes_.sliced(start, std::min(width, bytes_.size() - start));
    }

    // The text without its trailing spaces; leading spaces stay.
    QString Text(qsizetype offset, qsizetype width) const
    {
        QByteArrayView raw = Raw(offset, width);
        if (const qsizetype zero = raw.indexOf('\0'); zero >= 0)
            raw = raw.first(zero);
        while (!raw.isEmpty() && raw.back() == ' ')
            raw.chop(1);
        return DecodeCp932(raw);
    }

    std::int16_t Int16(qsizetype offset) const
    {
        const QByteArrayView raw = Raw(offset, 2);
        return raw.size() == 2 ? qFromLittleEndian<std::int16_t>(raw.data()) : 0;
    }

    std::int32_t Int32(qsizetype offset) const
    {
        const QByteArrayView raw = Raw(offset, 4);
        return raw.size() == 4 ? qFromLittleEndian<std::int32_t>(raw.data()) : 0;
    }

private:
    QByteArrayView bytes_;
    qsizetype base_;
};

struct RecordField {
    int Offset;
    int Width;
};

// The eight texts of the record, in the order of the fields.
constexpr RecordField TextFields[LabelFieldCount] = {
    {12, 128}, {140, 128}, {268, 16}, {284, 16}, {300, 64}, {364, 1024}, {1388, 1024}, {2412, 1024},
};

// The first byte of a kind code below this ends the list.
constexpr unsigned char EndMarkBelow = 0x20;

// One element record into element. False for a kind code that is none of the four.
bool TakeElement(const Fields& record, std::int16_t headerSize, StyleElement& element)
{
    const QByteArrayView code = record.Raw(0, 3);
    std::int16_t kind = Kind_None;
    if (code == "LIN")
        kind = Kind_LIN;
    else if (code == "BOX")
        kind = Kind_BOX;
    else if (code == "CIR")
        kind = Kind_CIR;
    else if (code == "TEX")
        kind = Kind_TEX;
    else
        return false;

    std::int16_t number[6] = {};
    for (int n = 1; n <= 5; ++n)
        number[n] = record.Int16(3 + 2 * (n - 1));

    // Only the values the kind takes are set; the others keep what the element held.
    element.Kind = kind;
    auto& v = element.Values;
    v[0] = QStringLiteral("1");   // plain paper and preview only, as version 4 printed
    switch (kind) {
    case Kind_LIN:
    case Kind_BOX:
        for (int n = 1; n <= 4; ++n)
            v[static_cast<std::size_t>(n)] = QString::number(number[n]);
        break;
    case Kind_CIR:
        for (int n = 1; n <= 5; ++n)
            v[static_cast<std::size_t>(n)] = QString::number(number[n]);
        break;
    case Kind_TEX: {
        v[1] = QString::number(number[1]);
        v[2] = QString::number(number[2]);
        // The pitch is the font size in twips. It is formed in 32 bits: a size above 1638
        // points gives its true 20-fold (32767 gives 655340) instead of overflowing 16 bits.
        const std::int32_t points = number[3] > 0 ? number[3] : headerSize;
        v[3] = QString::number(20 * points);
        v[4] = QString::number(number[3]);
        v[5] = QString::number(number[4]);
        v[6] = QString::number(number[5]);
        QString text = record.Text(13, 128);
        text.replace(u'[', u'{').replace(u']', u'}');
        v[7] = text;
        break;
    }
    default:
        break;
    }
    return true;
}

// The style part of a file already in memory into style; returns the elements written.
int ReadStylePartFrom(QByteArrayView bytes, LabelStyle& style)
{
    const Fields header(bytes, Version4RecordSize);
    style.OriginX = header.Int32(0);
    style.OriginY = header.Int32(4);
    const QString fontName = header.Text(8, 64);
    const std::int16_t size = header.Int16(72);
    const std::int16_t bold = header.Int16(74);
    const std::int16_t italic = header.Int16(76);

    // A record of an unknown kind is passed over: it is still 141 bytes long, so the records
    // after it are read from their own places and taken. Reading stops at the end mark, at
    // the end of the file, or once 256 elements are taken; more records are not reported.
    int taken = 0;
    qsizetype offset = Version4RecordSize + Version4StyleHeaderSize;
    while (taken < MaxElements && offset < bytes.size()) {
        const Fields record(bytes, offset);
        if (static_cast<unsigned char>(bytes[offset]) < EndMarkBelow)
            break;
        if (TakeElement(record, size, style.Elements[static_cast<std::size_t>(taken)]))
            ++taken;
        offset += Version4ElementSize;
    }
    // The list ends with a Kind of 0; the values of that element stay as they were.
    int written = taken;
    if (taken < MaxElements) {
        style.Elements[static_cast<std::size_t>(taken)].Kind = Kind_None;
        ++written;
    }

    style.Font.Name = TrimSpaces(fontName);
    style.Font.SetSize(size);
    style.Font.Bold = bold != 0;
    style.Font.Italic = italic != 0;
    return written;
}

// The whole field without the spaces at its ends: a zero byte after the signature makes it
// another signature, though a zero byte ends every text of the record.
bool SignatureRight(QByteArrayView bytes)
{
    QByteArrayView field = Fields(bytes, 0).Raw(0, 12);
    while (!field.isEmpty() && field.front() == ' ')
        field = field.sliced(1);
    while (!field.isEmpty() && field.back() == ' ')
        field.chop(1);
    return field == Version4Signature.toLatin1();
}

LabelFileRead Refused(LabelReadStatus status, const QString& reason)
{
    LabelFileRead read;
    read.Kind = LabelFileKind::Version4;
    read.Status = status;
    read.Reason = reason;
    return read;
}

}  // namespace

LabelFileRead ReadVersion4Bytes(QByteArrayView bytes)
{
    if (!SignatureRight(bytes))
        return Refused(LabelReadStatus::NotLabelFile, NotKovrinaFileText());
    LabelFileRead read;
    read.Kind = LabelFileKind::Version4;
    const Fields record(bytes, 0);
    for (int i = 0; i < LabelFieldCount; ++i)
        read.Texts[i] = record.Text(TextFields[i].Offset, TextFields[i].Width);
    read.ElementsRead = ReadStylePartFrom(bytes, read.Style);
    read.Status = LabelReadStatus::Read;
    return read;
}

LabelFileRead ReadVersion4File(const QString& path)
{
    // A file that can be read whole is read once: a batch converts each input with one open.
    QByteArray bytes;
    QString reason;
    if (ReadWholeFile(path, &bytes, &reason) == ReadOutcome::Read) {
        if (!SignatureRight(bytes))
            return Refused(LabelReadStatus::NotLabelFile, NotKovrinaFileText());
        return ReadVersion4Bytes(bytes);
    }
    // Otherwise the record, to tell a file of some other kind (one too large to read whole
    // among them) from a version-4 file that cannot be read; then the whole file once for the
    // style part. A file that is not there has no signature either.
    if (ReadWholeFile(path, &bytes, &reason, Version4RecordSize) == ReadOutcome::Failed)
        return Refused(LabelReadStatus::Unreadable, ReadFailureText(path, reason));
    if (!SignatureRight(bytes))
        return Refused(LabelReadStatus::NotLabelFile, NotKovrinaFileText());
    if (ReadWholeFile(path, &bytes, &reason) != ReadOutcome::Read)
        return Refused(LabelReadStatus::Unreadable, ReadFailureText(path, reason));
    return ReadVersion4Bytes(bytes);
}

bool ReadVersion4StylePart(const QString& path, LabelStyle& style)
{
    // A file that cannot be read leaves the style as it was.
    QByteArray bytes;
    QString reason;
    if (ReadWholeFile(path, &bytes, &reason) != ReadOutcome::Read)
        return false;
    ReadStylePartFrom(bytes, style);
    return true;
}
