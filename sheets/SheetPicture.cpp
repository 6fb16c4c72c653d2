/*
 * Draws a sheet of labels scaled to the control and turns clicks and keys into position numbers.
 * ShowSheet stores the sheet and the three numbers that StateOf later sorts positions by.
 * PaperRect works out the scale from the control's current size, and RectOf maps a position
 * through it; painting and hit testing both use RectOf, so a click lands on what is drawn. Input
 * never changes start_ here: it only emits PositionClicked, and the frame moves when ShowSheet is
 * called with the new start.
 */
#include "sheets/SheetPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Margin = 4;

QColor FreeColour(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Spine: return QColor(255, 240, 200);
    case LabelKind::Card: return QColor(220, 240, 220);
    case LabelKind::Face:
    case LabelKind::Any: break;
    }
    return Qt::white;
}

}  // namespace

SheetPicture::SheetPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SheetPicture"));
    setCursor(Qt::PointingHandCursor);
    // The start is chosen from the keyboard as well: Tab reaches the picture, the arrow keys
    // step to the position before or after, Home and End go to the first and the last.
    setFocusPolicy(Qt::StrongFocus);
}

void SheetPicture::ShowSheet(const SheetStock& sheet, int used, int start, int filled)
{
    sheet_ = sheet;
    used_ = used;
    start_ = start;
    filled_ = filled;
    update();
}

// The smaller of the two ratios keeps the whole paper visible, centred in the control. A 208 by
// 308 control and a paper of 10000 by 20000 give 0.02 and 0.015, so the paper is drawn 150 by 300
// at (29, 4). A control no larger than its margins gives a rectangle that isEmpty reports, which
// stops the callers.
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

// Contains counts the edges as inside, so on an edge shared by two labels the lower number wins.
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

// The order of the tests settles overlaps. With used 5, start 3 and filled 4, positions 1 and 2
// are used, 3 is the start, 4 to 6 are filled although 4 is also below used, and 7 is free.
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
    // The first position sets the number size for the whole sheet: 60% of its height, held between
    // 7 and 12 pixels. value(0) gives a default position when the list is empty, where indexing
    // would be out of range.
    small.setPixelSize(std::max(7, std::min(12, static_cast<int>(RectOf(sheet_.Positions.value(0)).height() * 0.6))));
    painter.setFont(small);
    for (qsizetype i = 0; i < sheet_.Positions.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const QRectF r = RectOf(sheet_.Positions[i]);
        // Each kind of label its own tint while free, so that the grids of a sheet tell apart.
        QColor fill = FreeColour(sheet_.Positions[i].Kind);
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
        // Below this size a number would not fit in its label, so only the colour shows.
        if (r.height() >= 9 && r.width() >= 14) {
            painter.setPen(StateOf(number) == State::Used ? QColor(96, 96, 96) : QColor(0, 0, 0));
            painter.drawText(r, Qt::AlignCenter, QString::number(number));
        }
    }
    if (hasFocus()) {
        // Where the keyboard is: a dotted line just inside the control's edge.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom edges at left + width and top + height, so 2
        // is taken off there to leave the same single pixel free as at the left and top.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

int SheetPicture::PositionBeside(int direction) const
{
    // The nearest position straight above (-1) or below (1) the start: one whose width spans
    // the start's middle, on the paper as the sheet file places it.
    if (start_ < 1 || start_ > sheet_.Positions.size())
        return 0;
    const SheetPosition& from = sheet_.Positions[start_ - 1];
    const double middle = from.Left + from.Width / 2.0;
    int best = 0;
    double bestDistance = 0;
    for (qsizetype i = 0; i < sheet_.Positions.size(); ++i) {
        const SheetPosition& p = sheet_.Positions[i];
        const double distance = (p.Top - from.Top) * direction;
        // A distance of zero or less drops the start itself, its row and everything on the wrong
        // side. The right edge is exclusive, so of two touching labels only one spans the middle.
        if (distance <= 0 || middle < p.Left || middle >= p.Left + p.Width)
            continue;
        // The strict comparison keeps the lower number when two are equally near.
        if (best == 0 || distance < bestDistance) {
            best = static_cast<int>(i + 1);
            bestDistance = distance;
        }
    }
    return best;
}

void SheetPicture::keyPressEvent(QKeyEvent* event)
{
    int to = 0;
    switch (event->key()) {
    case Qt::Key_Left: to = start_ - 1; break;
    case Qt::Key_Right: to = start_ + 1; break;
    case Qt::Key_Up: to = PositionBeside(-1); break;
    case Qt::Key_Down: to = PositionBeside(1); break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = static_cast<int>(sheet_.Positions.size()); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    // Steps off either end and a 0 from PositionBeside are dropped here. The event is accepted
    // even so, which keeps an arrow key at the edge from passing on to the parent widget.
    if (to >= 1 && to <= sheet_.Positions.size() && to != start_)
        emit PositionClicked(to);
}

// Any mouse button chooses, and a click on the present start is signalled again, unlike a key that
// leads back to it.
void SheetPicture::mousePressEvent(QMouseEvent* event)
{
    const int position = PositionAt(event->position());
    if (position > 0)
        emit PositionClicked(position);
}
