#pragma once
// A picture of a label: the JPEG or PNG bytes as they came, never encoded again, with the
// decoded image and its scaled copies made once and kept for the redraws that follow.
#include "core/PictureBytes.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class Picture {
public:
    // The bytes should have passed CheckPicture; bytes that do not decode draw nothing.
    explicit Picture(QByteArray bytes);

    const QByteArray& Bytes() const { return bytes_; }
    PictureType Type() const { return type_; }
    // The hexadecimal SHA-256 of the bytes, as traces show the picture.
    const QString& Sha256() const;
    // The size of the picture in pixels, as its header gives it.
    QSize Pixels() const;
    // The whole decoded picture; null when the bytes do not decode.
    const QImage& Image() const;
    // The part source of the picture (in its pixels) scaled to size, smoothly. The last few
    // are kept, so a preview that draws again at the same magnification scales nothing.
    QImage Scaled(const QRect& source, const QSize& size) const;

private:
    // The decoded image and its scaled copies live in the image library's part of the
    // program: a picture that is only saved, compared or described never loads it.
    struct Decoded;
    QByteArray bytes_;
    PictureType type_ = PictureType::None;
    QSize pixels_;
    mutable QString sha256_;
    mutable std::shared_ptr<Decoded> decoded_;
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

// The same picture for the same bytes while it is among the last few asked for, so that its
// decoded image and scaled copies serve every redraw of the label; null for no bytes.
SharedPicture SharedPictureOf(const QByteArray& bytes);

// The folder against which picture elements' file names are taken: the style library's,
// set once the library is read.
void SetPictureFolder(const QString& folder);
QString PictureFolder();

// A label's picture and the library's folder, as the renderer takes them.
LabelPictures PicturesFor(const QByteArray& labelPicture);
