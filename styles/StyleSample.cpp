/*
 * Keeps the preview as an image that Picture hands out for drawing and paintEvent copies to the
 * widget.
 */
#include "styles/StyleSample.h"

#include "core/Preview.h"

#include <QPainter>

StyleSample::StyleSample(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StyleSample"));
    // Qt does not clear the widget before a paint, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor StyleSample::Background() const { return palette().color(QPalette::Window); }
QColor StyleSample::Foreground() const { return palette().color(QPalette::WindowText); }
double StyleSample::LogicalDpi() const { return logicalDpiX(); }

QImage& StyleSample::Picture()
{
    const qreal ratio = devicePixelRatioF();
    // A new size or pixel ratio replaces the image, and the drawing on the old one is dropped.
    if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != size() || picture_.devicePixelRatio() != ratio)
        picture_ = NewPreviewImage(size(), ratio, Background());
    return picture_;
}

void StyleSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), Background());
    else
        painter.drawImage(QPointF(0, 0), picture_);
}
