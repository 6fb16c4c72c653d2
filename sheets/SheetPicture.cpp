#include "sheets/SheetPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Margin = 4;

}  // namespace

SheetPicture::SheetPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SheetPicture"));
    setCursor(Qt::PointingHandCursor);
}

void SheetPicture::ShowSheet(const SheetStock& sheet, int used, int start, int filled)
{
    sheet_ = sheet;
    used_ = used;
    start_ = start;
    filled_ = filled;
    update();
}

QRectF SheetPicture::PaperRect() const
{
    if (sheet_.PaperWidth <= 0 || sheet_.PaperHeight <= 0)
        return QRectF();
    const double scale = std::min((width() - 2.0 * Margin) / sheet_.PaperWidth, (height() - 2.0 * Margin) / sheet_.PaperHeight);
    const QSizeF size(sheet_.PaperWidth * scale, sheet_.PaperHeight * scale);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

QRectF SheetPicture::RectOf(const SheetPosition& position) const
{
    const QRectF paper = PaperRect();
    if (paper.isEmpty())
        return QRectF();
    const double scale = paper.width() / sheet_.PaperWidth;
    return QRectF(paper.left() + position.Left * scale, paper.top() + position.Top * scale, position.Width * scale,
                  position.Height * scale);
}

int SheetPicture::PositionAt(QPointF point) const
{
    for (qsizetype i = 0; i < sheet_.Positions.size(); ++i) {
        if (RectOf(sheet_.Positions[i]).contains(point))
            return static_cast<int>(i + 1);
    }
    return 0;
}

QPoint SheetPicture::CentreOf(int position) const
{
    if (position < 1 || position > sheet_.Positions.size())
        return QPoint(-1, -1);
    return RectOf(sheet_.Positions[position - 1]).center().toPoint();
}

SheetPicture::State SheetPicture::StateOf(int position) const
{
    if (position == start_)
        return State::Start;
    if (position > start_ && position < start_ + filled_)
        return State::Filled;
    if (position < used_)
        return State::Used;
    return State::Free;
}

void SheetPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRectF paper = PaperRect();
    if (paper.isEmpty())
        return;
    painter.fillRect(paper, Qt::white);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(paper);
    QFont small = font();
    small.setPixelSize(std::max(7, std::min(12, static_cast<int>(RectOf(sheet_.Positions.value(0)).height() * 0.6))));
    painter.setFont(small);
    for (qsizetype i = 0; i < sheet_.Positions.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const QRectF r = RectOf(sheet_.Positions[i]);
        QColor fill = Qt::white;
        QPen pen(QColor(64, 64, 64));
        switch (StateOf(number)) {
        case State::Used: fill = QColor(176, 176, 176); break;
        case State::Filled: fill = QColor(200, 220, 255); break;
        case State::Start:
            fill = QColor(140, 180, 255);
            pen = QPen(QColor(0, 60, 200), 2);
            break;
        case State::Free: break;
        }
        painter.fillRect(r, fill);
        painter.setPen(pen);
        painter.drawRect(r);
        if (r.height() >= 9 && r.width() >= 14) {
            painter.setPen(StateOf(number) == State::Used ? QColor(96, 96, 96) : QColor(0, 0, 0));
            painter.drawText(r, Qt::AlignCenter, QString::number(number));
        }
    }
}

void SheetPicture::mousePressEvent(QMouseEvent* event)
{
    const int position = PositionAt(event->position());
    if (position > 0)
        emit PositionClicked(position);
}
