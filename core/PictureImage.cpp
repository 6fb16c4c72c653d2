// The decoded side of Picture: what drawing and the cover's colours need.
#include "core/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>

namespace {

constexpr qsizetype KeptScaledCopies = 4;

}  // namespace

struct Picture::Decoded {
    struct ScaledCopy {
        QRect Source;
        QSize Size;
        QImage Image;
    };
    QImage Whole;
    QList<ScaledCopy> Scaled;
};

// The picture's pixels as it is shown: a JPEG is turned as its Exif orientation asks, which
// CheckPicture reads too, so the frame the renderer places and the image drawn into it agree.
const QImage& Picture::Image() const
{
    if (!decoded_) {
        auto decoded = std::make_shared<Decoded>();
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(type_ == PictureType::Jpeg);
        decoded->Whole = reader.read();
        decoded_ = std::move(decoded);
    }
    return decoded_->Whole;
}

QImage Picture::Scaled(const QRect& source, const QSize& size) const
{
    const QImage& whole = Image();
    QList<Decoded::ScaledCopy>& kept = decoded_->Scaled;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i].Source == source && kept[i].Size == size) {
            if (i > 0)
                kept.move(i, 0);
            return kept.front().Image;
        }
    }
    if (whole.isNull() || size.isEmpty())
        return QImage();
    const QImage part = source == whole.rect() ? whole : whole.copy(source);
    QImage image = part.size() == size ? part : part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kept.prepend(Decoded::ScaledCopy{source, size, image});
    if (kept.size() > KeptScaledCopies)
        kept.removeLast();
    return image;
}
