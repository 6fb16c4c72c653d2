#include "files/LabelPicture.h"

#include "core/PictureBytes.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"

namespace {

const QString DataPrefix = QStringLiteral("data:");
const QString Base64Mark = QStringLiteral(";base64,");

QByteArray PictureOf(const StyleElement& element)
{
    const QString& value = element.Values[8];
    const qsizetype mark = value.indexOf(Base64Mark);
    if (mark < 0)
        return QByteArray();
    const auto decoded = QByteArray::fromBase64Encoding(QStringView(value).sliced(mark + Base64Mark.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

}  // namespace

QByteArray PictureElementBytes(const QByteArray& picture)
{
    if (picture.isEmpty())
        return QByteArray();
    QString type = PictureTypeName(PictureTypeOf(picture));
    if (type.isEmpty())
        type = QStringLiteral("application/octet-stream");
    QByteArray out;
    out += QByteArray::number(Kind_PIC);
    out += '\0';
    out += "0";
    out += '\0';
    for (int v = 1; v < 8; ++v)
        out += '\0';
    // Base64 is ASCII, which code page 932 stores byte for byte.
    out += (DataPrefix + type + Base64Mark).toLatin1();
    out += picture.toBase64();
    out += '\0';
    return out;
}

bool IsLabelPictureElement(const StyleElement& element)
{
    if (element.Kind != Kind_PIC || element.Values[0] != u"0")
        return false;
    for (int v = 1; v <= 4; ++v)
        if (!element.Values[static_cast<std::size_t>(v)].isEmpty())
            return false;
    const QString& source = element.Values[8];
    return source.startsWith(DataPrefix) && source.contains(Base64Mark);
}

void TakeLabelPicture(LabelFileRead& read, QByteArrayView bytes, std::int32_t position)
{
    StyleElements& elements = read.Style.Elements;
    for (int i = 0; i < read.ElementsRead; ++i) {
        if (!IsLabelPictureElement(elements[static_cast<std::size_t>(i)]))
            continue;
        read.Picture = PictureOf(elements[static_cast<std::size_t>(i)]);
        for (int k = i; k + 1 < read.ElementsRead; ++k)
            elements[static_cast<std::size_t>(k)] = elements[static_cast<std::size_t>(k + 1)];
        if (read.ElementsRead == MaxElements) {
            // The list was full: it now ends where the picture stood at its end.
            elements[static_cast<std::size_t>(MaxElements - 1)] = StyleElement{};
        } else {
            --read.ElementsRead;
        }
        return;
    }
    StyleElement next;
    next.Kind = static_cast<std::int16_t>(ReadTerminatedString(bytes, position).toInt());
    for (int v = 0; v < StoredValueCount; ++v)
        next.Values[static_cast<std::size_t>(v)] = ReadTerminatedString(bytes, position);
    if (IsLabelPictureElement(next))
        read.Picture = PictureOf(next);
}
