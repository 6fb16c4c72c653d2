/*
 * Converts between a label's picture and the style element that carries it. PictureElementBytes
 * builds the element's strings for writing; on reading, IsLabelPictureElement recognises the
 * element and PictureOfElement decodes its value 8, both by the same mark.
 */
#include "files/LabelPicture.h"

#include "core/PictureBytes.h"

namespace {

const QString DataPrefix = QStringLiteral("data:");
const QString Base64Mark = QStringLiteral(";base64,");

}  // namespace

QByteArray PictureOfElement(const StyleElement& element)
{
    const QString& value = element.Values[8];
    const qsizetype mark = value.indexOf(Base64Mark);
    if (mark < 0)
        return QByteArray();
    // In "data:image/png;base64,QUJD" the mark is at 14, so the data starts at 14 + 8 = 22.
    // Without the abort option, bad characters would be skipped and a damaged picture returned.
    const auto decoded = QByteArray::fromBase64Encoding(QStringView(value).sliced(mark + Base64Mark.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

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
    // Values 1 to 7 stay empty so that the data address lands in value 8.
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
