#include "core/CutMarks.h"

#include <QPainter>
#include <QPen>

void MarkCutTexts(QPainter& painter, const std::vector<CutText>& cuts, double pixelsPerTwip)
{
    if (cuts.empty())
        return;
    painter.save();
    QPen pen(CutMarkColour);
    // Two pixels whatever the scale: a mark to be seen, not a line of the label.
    pen.setWidthF(2.0);
    pen.setStyle(Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const CutText& cut : cuts) {
        // A little outside the box, so the frame does not cover the text's first and last strokes.
        const QRectF box = QRectF(QPointF(cut.X1, cut.Y1) * pixelsPerTwip, QPointF(cut.X2, cut.Y2) * pixelsPerTwip)
                               .normalized()
                               .adjusted(-2.0, -2.0, 2.0, 2.0);
        painter.drawRect(box);
    }
    painter.restore();
}
