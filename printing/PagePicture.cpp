#include "printing/PagePicture.h"

#include "core/CutMarks.h"
#include "core/PainterSurface.h"
#include "core/Units.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int Margin = 6;   // pixels of the control's grey round the paper

}  // namespace

PagePicture::PagePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PagePicture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawResult PagePicture::ShowPage(QSize paperTwips, const PageDrawing& draw, QPoint originTwips)
{
    paperTwips_ = paperTwips;
    origin_ = originTwips;
    draw_ = draw;
    const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    picture_ = QImage(QSize(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(QColor(128, 128, 128));
    DrawResult result;
    if (paperTwips.width() <= 0 || paperTwips.height() <= 0 || width() <= 2 * Margin || height() <= 2 * Margin) {
        update();
        return result;
    }
    // Pixels of the control a twip: the whole paper fits inside the margin.
    const double scale = std::min((width() - 2.0 * Margin) / paperTwips.width(), (height() - 2.0 * Margin) / paperTwips.height());
    const QSizeF paper(paperTwips.width() * scale, paperTwips.height() * scale);
    paper_ = QRectF(QPointF((width() - paper.width()) / 2.0, (height() - paper.height()) / 2.0), paper);
    QPainter painter(&picture_);
    painter.fillRect(paper_, Qt::white);
    painter.setClipRect(paper_);
    painter.translate(paper_.topLeft() + QPointF(originTwips) * scale);
    {
        // The thinnest line of the device, as on a printer page.
        PainterSurface surface(painter, scale * TwipsPerInch, QColor(Qt::black));
        if (draw)
            result = draw(surface);
    }
    // The picture is for the screen only: the printer's page is drawn by the same call, and
    // gets no mark.
    painter.resetTransform();
    painter.translate(paper_.topLeft() + QPointF(originTwips) * scale);
    MarkCutTexts(painter, result.Cuts, scale);
    update();
    return result;
}

void PagePicture::resizeEvent(QResizeEvent*)
{
    if (draw_)
        ShowPage(paperTwips_, draw_, origin_);
}

void PagePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), QColor(128, 128, 128));
    else
        painter.drawImage(QPointF(0, 0), picture_);
}

QImage PageImage(QSize paperTwips, const PageDrawing& draw, double dpi, DrawResult* result)
{
    QImage image(qRound(paperTwips.width() * dpi / TwipsPerInch), qRound(paperTwips.height() * dpi / TwipsPerInch),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, dpi, QColor(Qt::black));
    const DrawResult drawn = draw(surface);
    if (result)
        *result = drawn;
    return image;
}
