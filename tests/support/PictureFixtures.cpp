/*
 * Supplies pictures as encoded bytes: one JPEG read from the shared data folder, and PNGs painted
 * in memory.
 */
#include "tests/support/PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

QString RealCoverPath()
{
    return QStringLiteral(KV_SHARED_DATA_DIR "/coverartarchive/whipper-front-500-76df3287-6cda-33eb-8e9a-044b5e15ffdd.jpg");
}

QByteArray RealCoverBytes()
{
    // An unreadable file gives empty bytes, not a failure.
    QFile file(RealCoverPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray PngBytes(int width, int height, QColor colour, QColor leftQuarter)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The default colour is invalid and leaves the picture plain. The painter must end with this
    // block, before the image is saved.
    if (leftQuarter.isValid()) {
        QPainter p(&image);
        p.fillRect(0, 0, width / 4, height, leftQuarter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
