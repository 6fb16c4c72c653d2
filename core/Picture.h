#pragma once
// A picture of a label: the JPEG or PNG bytes as they came, never encoded again, with the
// decoded image and its scaled copies made once and kept for the redraws that follow.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <memory>

// The largest picture a label keeps: a label file holds it as text inside the file, and
// covers of this size are far beyond anything a label can print.
constexpr qsizetype MaxPictureBytes = 16 * 1024 * 1024;

enum class PictureType { None, Jpeg, Png };

struct PictureCheck {
    PictureType Type = PictureType::None;
    QSize Pixels;
    QString Reason;       // why the bytes are no picture, in Japanese
    QString ShownReason;  // the same in the user's language
    bool Ok() const { return Type != PictureType::None; }
};

// Whether the bytes are a JPEG or PNG that a label can keep: not beyond MaxPictureBytes,
// whole (a JPEG ends in its end marker, a PNG in its end chunk) and decodable.
PictureCheck CheckPicture(const QByteArray& bytes);

QString PictureTypeName(PictureType type);   // "image/jpeg", "image/png", ""

class Picture {
public:
    // The bytes should have passed CheckPicture; bytes that do not decode draw nothing.
    explicit Picture(QByteArray bytes);

    const QByteArray& Bytes() const { return bytes_; }
    PictureType Type() const { return type_; }
    // The hexadecimal SHA-256 of the bytes, as traces show the picture.
    const QString& Sha256() const;
    // The size of the picture as it is shown, its orientation applied.
    QSize Pixels() const;
    // The whole decoded picture; null when the bytes do not decode.
    const QImage& Image() const;
    // The part source of the picture (in its pixels) scaled to size, smoothly. The last few
    // are kept, so a preview that draws again at the same magnification scales nothing.
    QImage Scaled(const QRect& source, const QSize& size) const;

private:
    struct ScaledCopy {
        QRect Source;
        QSize Size;
        QImage Image;
    };
    QByteArray bytes_;
    PictureType type_ = PictureType::None;
    mutable QString sha256_;
    mutable QSize pixels_;
    mutable bool decoded_ = false;
    mutable QImage image_;
    mutable QList<ScaledCopy> scaled_;
};

using SharedPicture = std::shared_ptr<const Picture>;

// Where a style's pictures come from: the label's own picture, and the folder against which
// a picture element's file name is taken (the style library's folder).
struct LabelPictures {
    SharedPicture Label;
    QString Folder;
};

// The picture in the file at path, read once and kept while the file stays the same; null
// when there is no such file or it is no picture.
SharedPicture PictureFromFile(const QString& path);
