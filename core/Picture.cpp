/*
 * Loads pictures and shares them, so that repeated requests can return one object with its
 * computed state. Files are kept by path and checked against time and size at each call; byte
 * arrays are kept by content. PicturesFor joins a shared picture with the folder last given to
 * SetPictureFolder.
 */
#include "core/Picture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

Picture::Picture(QByteArray bytes) : bytes_(std::move(bytes)), type_(PictureTypeOf(bytes_))
{
    pixels_ = CheckPicture(bytes_).Pixels;
}

const QString& Picture::Sha256() const
{
    // Hashed at the first request and kept from then on.
    if (sha256_.isEmpty())
        sha256_ = QString::fromLatin1(QCryptographicHash::hash(bytes_, QCryptographicHash::Sha256).toHex());
    return sha256_;
}

QSize Picture::Pixels() const { return pixels_; }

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
            // The read is bounded even if the file has grown since its size was taken.
            QByteArray bytes = file.read(MaxPictureBytes + 1);
            if (CheckPicture(bytes).Ok())
                picture = std::make_shared<const Picture>(std::move(bytes));
        }
    }
    // A null result is kept too: a refused file is not read again until its time or size changes.
    kept.insert(path, Kept{info.lastModified(), info.size(), picture});
    return picture;
}

namespace {

QString& Folder()
{
    static QString folder;
    return folder;
}

}  // namespace

SharedPicture SharedPictureOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    // A label, its previews and the sheet being printed ask for a handful of pictures at most.
    constexpr qsizetype Kept = 8;
    static QList<SharedPicture> kept;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QByteArray& held = kept[i]->Bytes();
        // A shared buffer matches without comparing bytes; equal content in another buffer matches
        // by the comparison.
        if (held.isSharedWith(bytes) || held == bytes) {
            SharedPicture found = kept[i];
            // Moving a hit to the front makes the last entry the least recently used, the one
            // dropped below. Callers still holding that picture keep it alive.
            kept.move(i, 0);
            return found;
        }
    }
    SharedPicture picture = std::make_shared<const Picture>(bytes);
    kept.prepend(picture);
    if (kept.size() > Kept)
        kept.removeLast();
    return picture;
}

void SetPictureFolder(const QString& folder) { Folder() = folder; }

QString PictureFolder() { return Folder(); }

LabelPictures PicturesFor(const QByteArray& labelPicture) { return LabelPictures{SharedPictureOf(labelPicture), Folder()}; }
