#include "editor/EditorCanvas.h"

#include "core/DrawLabel.h"
#include "core/DrawPicture.h"
#include "core/ElementColour.h"
#include "core/Numbers.h"
#include "core/PainterSurface.h"
#include "core/TextBox.h"
#include "core/Units.h"
#include "editor/DrawnText.h"
#include "editor/StyleEditModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

namespace {

constexpr double ScreenDpi = 96.0;
// The canvas shows room around the label: the margin, and the paper the grid covers.
constexpr double MarginTwips = 300.0;
constexpr double CanvasTwipsWide = 8500.0;
constexpr double CanvasTwipsHigh = 5200.0;
constexpr double GripPixels = 4.0;

// The elements of a mode as the sticker print draws them: a plain-paper print would put the
// page's header band over the label, which is not part of the style.
std::unique_ptr<LabelStyle> ShownStyle(const LabelStyle& style, PrintMode mode)
{
    auto shown = std::make_unique<LabelStyle>(style);
    if (mode != Mode_PlainPaper)
        return shown;
    for (int i = 0; i < shown->ElementCountWithPictures(); ++i) {
        QString& mask = shown->Elements[static_cast<std::size_t>(i)].Values[0];
        // A mask that is no number stays, and the renderer says what is wrong with it.
        if (const auto bits = StrictNumber(mask))
            mask = (std::llround(*bits) & Mode_PlainPaper) ? QStringLiteral("2") : QStringLiteral("0");
    }
    return shown;
}

}  // namespace

EditorCanvas::EditorCanvas(StyleEditModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("EditorCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    connect(&model_, &StyleEditModel::Changed, this, [this] {
        Forget();
        update();
    });
    Resize();
}

// At 100 % a pixel is 15 twips, at 200 % it is 7.5.
double EditorCanvas::PixelsPerTwip() const { return ScreenDpi / 1440.0 * percent_ / 100.0; }

void EditorCanvas::SetZoom(int percent)
{
    percent_ = std::clamp(percent, 100, 800);
    Forget();
    Resize();
    update();
}

void EditorCanvas::SetMode(PrintMode mode)
{
    mode_ = mode;
    Forget();
    update();
}

void EditorCanvas::SetTexts(const LabelTexts& texts)
{
    texts_ = texts;
    Forget();
    update();
}

void EditorCanvas::Resize() { setFixedSize(sizeHint()); }

QSize EditorCanvas::sizeHint() const
{
    // Rounded up so that the last part of a pixel is not cut off: at 200 % the canvas is 1134 by
    // 694 pixels.
    return QSize(qCeil(CanvasTwipsWide * PixelsPerTwip()), qCeil(CanvasTwipsHigh * PixelsPerTwip()));
}

QPointF EditorCanvas::ToTwips(QPointF widget) const
{
    // The style's origin lies inside the margin, at pixel 40 for 200 %, so points to the left of
    // it or above it give negative twips.
    return widget / PixelsPerTwip() - QPointF(MarginTwips, MarginTwips);
}

QPointF EditorCanvas::ToWidget(QPointF twips) const
{
    return (twips + QPointF(MarginTwips, MarginTwips)) * PixelsPerTwip();
}

double EditorCanvas::GridTwips() const
{
    return TwipsPerMm * PixelsPerTwip() >= 4.0 ? TwipsPerMm : 5.0 * TwipsPerMm;
}

// A place in twips onto the nearest grid line, as the grid is drawn now.
int EditorCanvas::Snapped(double twips) const
{
    if (!snap_)
        return static_cast<int>(std::lround(twips));
    return static_cast<int>(std::lround(std::round(twips / GridTwips()) * GridTwips()));
}

const QHash<int, QRectF>& EditorCanvas::DrawnTexts() const
{
    if (drawnValid_)
        return drawn_;
    drawn_.clear();
    const DeviceTextMeasure measure(this, ScreenDpi * percent_ / 100.0);
    const std::unique_ptr<LabelStyle> shown = ShownStyle(model_.Style(), mode_);
    for (int i = 0; i < model_.Count(); ++i) {
        const QRectF r = DrawnTextBounds(*shown, i, texts_, Mode_Sticker, measure);
        if (r.width() > 0 && r.height() > 0)
            drawn_.insert(i, r);
    }
    drawnValid_ = true;
    return drawn_;
}

QRectF EditorCanvas::ShownBounds(int element) const
{
    const auto it = DrawnTexts().constFind(element);
    return it != DrawnTexts().constEnd() ? *it : ElementBounds(model_.Element(element), model_.Style().Font);
}

QList<GripPlace> EditorCanvas::Grips(int element) const
{
    // A text without a box offers its box's grip where its drawn lines end.
    const auto it = DrawnTexts().constFind(element);
    if (it != DrawnTexts().constEnd())
        return {{Grip::TextBox, it->bottomRight()}};
    return ElementGrips(model_.Element(element), model_.Style().Font);
}

void EditorCanvas::DrawGrid(QPainter& painter) const
{
    // Every millimetre once the lines are far enough apart to be told from each other, else
    // every fifth; every centimetre darker. A move snaps onto these lines.
    const int every = GridTwips() > TwipsPerMm ? 5 : 1;
    for (int mm = 0;; ++mm) {
        const double x = ToWidget(QPointF(mm * TwipsPerMm, 0)).x();
        if (x > width())
            break;
        if (mm % every != 0)
            continue;
        painter.setPen(mm % 10 == 0 ? QColor(200, 210, 230) : QColor(235, 238, 245));
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (int mm = 0;; ++mm) {
        const double y = ToWidget(QPointF(0, mm * TwipsPerMm)).y();
        if (y > height())
            break;
        if (mm % every != 0)
            continue;
        painter.setPen(mm % 10 == 0 ? QColor(200, 210, 230) : QColor(235, 238, 245));
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
}

void EditorCanvas::DrawMarks(QPainter& painter) const
{
    // Text boxes, dashed, for every text that has one.
    QPen dashed(QColor(0, 120, 200), 1, Qt::DashLine);
    for (int i = 0; i < model_.Count(); ++i) {
        const StyleElement& e = model_.Element(i);
        if (e.Kind != Kind_TEX || !ReadTextBox(TextBoxPart(e.Values[8])))
            continue;
        const QRectF r = ShownBounds(i);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(ToWidget(r.topLeft()), ToWidget(r.bottomRight())));
    }
    // Pictures' frames, dashed, and crossed where there is no picture to show, so that an
    // empty one is still found.
    QPen picture(QColor(120, 120, 120), 1, Qt::DashLine);
    for (int i = 0; i < model_.Count(); ++i) {
        if (model_.Element(i).Kind != Kind_PIC)
            continue;
        const QRectF r(ToWidget(ShownBounds(i).topLeft()), ToWidget(ShownBounds(i).bottomRight()));
        painter.setPen(picture);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        if (PictureOfElement(model_.Element(i), pictures_))
            continue;
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    }
    painter.setPen(QPen(QColor(255, 110, 0), 1));
    for (int i : model_.Selection()) {
        const QRectF r = ShownBounds(i);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(ToWidget(r.topLeft()), ToWidget(r.bottomRight())).adjusted(-2, -2, 2, 2));
        if (model_.Selection().size() != 1)
            continue;
        painter.setBrush(QColor(255, 110, 0));
        for (const GripPlace& g : Grips(i))
            painter.drawRect(QRectF(ToWidget(g.Place) - QPointF(GripPixels, GripPixels), QSizeF(2 * GripPixels, 2 * GripPixels)));
    }
    if (drag_ == Drag::Band) {
        painter.setBrush(QColor(0, 120, 200, 40));
        painter.setPen(QPen(QColor(0, 120, 200), 1, Qt::DotLine));
        painter.drawRect(QRectF(ToWidget(band_.topLeft()), ToWidget(band_.bottomRight())));
    }
}

void EditorCanvas::SetPictures(const LabelPictures& pictures)
{
    pictures_ = pictures;
    update();
}

void EditorCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawGrid(painter);
    {
        PainterSurface surface(painter, ScreenDpi * percent_ / 100.0, QColor(Qt::black));
        DrawLabel(texts_, surface, 1.0f, static_cast<std::int32_t>(MarginTwips), static_cast<std::int32_t>(MarginTwips),
                  *ShownStyle(model_.Style(), mode_), Mode_Sticker, pictures_);
    }
    DrawMarks(painter);
}

void EditorCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    pressTwips_ = ToTwips(event->position());
    moved_ = QPoint();
    gesture_ = model_.NewGesture();
    const double slack = 5.0 / PixelsPerTwip();
    // A grip of the one selected element comes first: it lies on the element's edge.
    if (model_.Selection().size() == 1) {
        const int i = model_.Selection().first();
        for (const GripPlace& g : Grips(i)) {
            if (std::hypot(g.Place.x() - pressTwips_.x(), g.Place.y() - pressTwips_.y()) <= slack * 1.5) {
                drag_ = Drag::Grip;
                grip_ = g.Kind;
                gripElement_ = i;
                return;
            }
        }
    }
    const int hit = model_.ElementAt(pressTwips_, slack, DrawnTexts());
    const bool adding = event->modifiers() & Qt::ShiftModifier;
    if (hit < 0) {
        if (!adding)
            model_.Select({});
        drag_ = Drag::Band;
        band_ = QRectF(pressTwips_, pressTwips_);
        return;
    }
    if (adding)
        model_.Toggle(hit);
    else if (!model_.Selection().contains(hit))
        model_.Select({hit});
    drag_ = model_.Selection().contains(hit) ? Drag::Move : Drag::None;
    anchor_ = QPointF(ValueNumber(model_.Element(hit), 1).value_or(0.0), ValueNumber(model_.Element(hit), 2).value_or(0.0));
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = ToTwips(event->position());
    switch (drag_) {
    case Drag::Move: {
        // The element moves with the pointer and its place lands on a grid line: a move by whole
        // grid steps would keep an element that stands between lines between them.
        const QPointF free = anchor_ + (at - pressTwips_);
        const QPoint want(Snapped(free.x()) - static_cast<int>(std::lround(anchor_.x())),
                          Snapped(free.y()) - static_cast<int>(std::lround(anchor_.y())));
        model_.MoveSelection(want.x() - moved_.x(), want.y() - moved_.y(), gesture_);
        moved_ = want;
        break;
    }
    case Drag::Grip:
        model_.DragGrip(gripElement_, grip_, QPoint(Snapped(at.x()), Snapped(at.y())), gesture_);
        break;
    case Drag::Band:
        band_ = QRectF(pressTwips_, at).normalized();
        update();
        break;
    case Drag::None:
        break;
    }
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (drag_ == Drag::Band) {
        QList<int> chosen = model_.ElementsWithin(band_, DrawnTexts());
        if (event->modifiers() & Qt::ShiftModifier)
            chosen = model_.Selection() + chosen;
        drag_ = Drag::None;
        model_.Select(chosen);
        return;
    }
    drag_ = Drag::None;
}

void EditorCanvas::keyPressEvent(QKeyEvent* event)
{
    // A tenth of a millimetre a press, a millimetre with Shift.
    const int step = static_cast<int>(std::lround((event->modifiers() & Qt::ShiftModifier ? 1.0 : 0.1) * TwipsPerMm));
    switch (event->key()) {
    case Qt::Key_Left: model_.MoveSelection(-step, 0); break;
    case Qt::Key_Right: model_.MoveSelection(step, 0); break;
    case Qt::Key_Up: model_.MoveSelection(0, -step); break;
    case Qt::Key_Down: model_.MoveSelection(0, step); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: model_.DeleteSelection(); break;
    // Keys not used here go to the base class, and the return skips the accept below, so they can
    // still reach the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
