#include "core/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {

constexpr qsizetype KeptScaledCopies = 4;

PictureType TypeByMagic(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureType::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureType::Png;
    return PictureType::None;
}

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

QImage Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

}  // namespace

PictureCheck CheckPicture(const QByteArray& bytes)
{
    if (bytes.size() > MaxPictureBytes)
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が大きすぎます（%1 バイト）．ラベルに入れられる画像は 16 MB までです．"),
                       QString::number(bytes.size()));
    const PictureType type = TypeByMagic(bytes);
    if (type == PictureType::None)
        return Refused(QT_TRANSLATE_NOOP("Picture", "JPEG または PNG の画像ではありません．"));
    if (!EndsWhole(bytes, type))
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が壊れています（途中で切れています）．"));
    const QImage image = Decode(bytes);
    if (image.isNull())
        return Refused(QT_TRANSLATE_NOOP("Picture", "画像が壊れています（読み取れません）．"));
    PictureCheck check;
    check.Type = type;
    check.Pixels = image.size();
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

Picture::Picture(QByteArray bytes) : bytes_(std::move(bytes)), type_(TypeByMagic(bytes_)) {}

const QString& Picture::Sha256() const
{
    if (sha256_.isEmpty())
        sha256_ = QString::fromLatin1(QCryptographicHash::hash(bytes_, QCryptographicHash::Sha256).toHex());
    return sha256_;
}

QSize Picture::Pixels() const
{
    if (!pixels_.isValid()) {
        // The size alone is in the header: no need to decode a large cover for it.
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        QSize size = reader.size();
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        pixels_ = size.isValid() ? size : Image().size();
    }
    return pixels_;
}

const QImage& Picture::Image() const
{
    if (!decoded_) {
        image_ = Decode(bytes_);
        decoded_ = true;
    }
    return image_;
}

QImage Picture::Scaled(const QRect& source, const QSize& size) const
{
    for (qsizetype i = 0; i < scaled_.size(); ++i) {
        if (scaled_[i].Source == source && scaled_[i].Size == size) {
            if (i > 0)
                scaled_.move(i, 0);
            return scaled_.front().Image;
        }
    }
    const QImage& whole = Image();
    if (whole.isNull() || size.isEmpty())
        return QImage();
    const QImage part = source == whole.rect() ? whole : whole.copy(source);
    QImage image = part.size() == size ? part : part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.prepend(ScaledCopy{source, size, image});
    if (scaled_.size() > KeptScaledCopies)
        scaled_.removeLast();
    return image;
}

SharedPicture PictureFromFile(const QString& path)
{
    struct Kept {
        QDateTime Modified;
        qint64 Size = -1;
        SharedPicture Picture;
    };
    static QHash<QString, Kept> kept;
    const QFileInfo info(path);
    if (!info.isFile()) {
        kept.remove(path);
        return nullptr;
    }
    const auto it = kept.constFind(path);
    if (it != kept.constEnd() && it->Modified == info.lastModified() && it->Size == info.size())
        return it->Picture;
    SharedPicture picture;
    if (info.size() <= MaxPictureBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.read(MaxPictureBytes + 1);
            if (CheckPicture(bytes).Ok())
                picture = std::make_shared<const Picture>(std::move(bytes));
        }
    }
    kept.insert(path, Kept{info.lastModified(), info.size(), picture});
    return picture;
}
