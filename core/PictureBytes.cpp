#include "core/PictureBytes.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>

namespace {

// A cut-off download or a copy that stopped early decodes with a grey or empty band; the end
// marker tells it. Some writers put padding after it, so it is looked for near the end.
bool EndsWhole(const QByteArray& bytes, PictureType type)
{
    if (type == PictureType::Jpeg) {
        const qsizetype at = bytes.lastIndexOf("\xFF\xD9");
        return at > 2 && bytes.size() - at <= 4096;
    }
    const qsizetype at = bytes.lastIndexOf("IEND");
    return at > 8 && bytes.size() - at == 8;
}

// Byte by byte: the callers check the bounds, and GCC's bounds warning of the sanitizer build
// took qFromBigEndian's copy for a read past an empty array.
quint16 Big16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>((static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]));
}

// The turn a camera notes in a JPEG's Exif data (APP1): orientation 1 to 8 of its first image
// directory, 1 (upright) when there is none or it cannot be read.
int ExifOrientation(const QByteArray& b, qsizetype app1, quint16 length)
{
    const qsizetype tiff = app1 + 10;
    const qsizetype end = std::min<qsizetype>(b.size(), app1 + 2 + length);
    if (tiff + 8 > end || b.mid(app1 + 4, 6) != QByteArray("Exif\0\0", 6))
        return 1;
    const bool little = b.mid(tiff, 2) == "II";
    if (!little && b.mid(tiff, 2) != "MM")
        return 1;
    auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(b.constData() + at) : qFromBigEndian<quint16>(b.constData() + at);
    };
    auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(b.constData() + at) : qFromBigEndian<quint32>(b.constData() + at);
    };
    const quint32 directory = u32(tiff + 4);
    if (directory > static_cast<quint32>(end - tiff - 2))
        return 1;
    const qsizetype entries = tiff + directory + 2;
    const int count = u16(tiff + directory);
    for (int i = 0; i < count && entries + 12 * (i + 1) <= end; ++i) {
        const qsizetype entry = entries + 12 * i;
        // Orientation: one SHORT, held in the entry itself.
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3 && u32(entry + 4) == 1) {
            const int orientation = u16(entry + 8);
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
    }
    return 1;
}

// The size in the frame header, found by walking the markers up to the start of the scan, and
// the turn of the Exif data before it.
QSize JpegSize(const QByteArray& b, int* orientation)
{
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return QSize();
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {   // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return QSize();
        const quint16 length = Big16(b, at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (marker == 0xE1 && *orientation == 1)
            *orientation = ExifOrientation(b, at, length);
        if (frame) {
            if (at + 9 > b.size())
                return QSize();
            return QSize(Big16(b, at + 7), Big16(b, at + 5));
        }
        if (length < 2)
            return QSize();
        at += 2 + length;
    }
    return QSize();
}

QSize PngSize(const QByteArray& b)
{
    if (b.size() < 24 || b.mid(12, 4) != "IHDR")
        return QSize();
    const quint32 w = qFromBigEndian<quint32>(b.constData() + 16);
    const quint32 h = qFromBigEndian<quint32>(b.constData() + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return QSize();
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

PictureCheck Refused(const char* what, const QString& arg = QString())
{
    PictureCheck check;
    check.Reason = QString::fromUtf8(what);
    check.ShownReason = QCoreApplication::translate("Picture", what);
    if (!arg.isNull()) {
        check.Reason = check.Reason.arg(arg);
        check.ShownReason = check.ShownReason.arg(arg);
    }
    return check;
}

}  // namespace

PictureType PictureTypeOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureType::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureType::Png;
    return PictureType::None;
}

PictureCheck CheckPicture(const QByteArray& bytes)
{
    if (bytes.size() > MaxPictureBytes)
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が大きすぎます（%1 バイト）．ラベルに入れられる画像は 16 MB までです．"),
                       QString::number(bytes.size()));
    const PictureType type = PictureTypeOf(bytes);
    if (type == PictureType::None)
        return Refused(QT_TRANSLATE_NOOP("Picture", "JPEG または PNG の画像ではありません．"));
    if (!EndsWhole(bytes, type))
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が壊れています（途中で切れています）．"));
    int orientation = 1;
    const QSize size = type == PictureType::Jpeg ? JpegSize(bytes, &orientation) : PngSize(bytes);
    if (size.isEmpty())
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が壊れています（読み取れません）．"));
    PictureCheck check;
    check.Type = type;
    check.Orientation = orientation;
    // Orientations 5 to 8 turn the picture a quarter: it stands on its other side.
    check.Pixels = orientation >= 5 ? size.transposed() : size;
    return check;
}

QString PictureTypeName(PictureType type)
{
    switch (type) {
    case PictureType::Jpeg: return QStringLiteral("image/jpeg");
    case PictureType::Png: return QStringLiteral("image/png");
    case PictureType::None: break;
    }
    return QString();
}
