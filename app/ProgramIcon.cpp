/*
 * Renders one SVG resource anew at each pixel size asked for, so the icon's entries are each drawn
 * at their size and not scaled from one another.
 */
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size alone holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QSvgRenderer picture(QStringLiteral(":/kovrina.svg"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    return image;
}

QPixmap ProgramIconPixmap()
{
    return QPixmap::fromImage(ProgramIconImage(32));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}
