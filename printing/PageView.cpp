#include "printing/PageView.h"

#include "printing/PagePicture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

PageView::PageView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PageView"));
    setFrameShape(QFrame::NoFrame);
    // The view sizes the page itself: the whole view when fitting, the zoomed paper otherwise.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    page_ = new PagePicture;
    setWidget(page_);
    connect(page_, &PagePicture::ZoomedSizeChanged, this, &PageView::Arrange);

    // Shortcuts of the whole window: the page need not have the focus for Ctrl+0 to work.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this, nullptr, nullptr, Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomToFit(); });
    shortcut(QKeySequence(QKeySequence::ZoomIn), [this] { ZoomIn(); });
    // Ctrl and the = key: the + of a keyboard without a number pad, unshifted.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomIn(); });
    shortcut(QKeySequence(QKeySequence::ZoomOut), [this] { ZoomOut(); });
    Arrange();
}

const QList<int>& PageView::Steps()
{
    static const QList<int> steps = {25, 50, 75, 100, 150, 200, 300, 400};
    return steps;
}

void PageView::SetZoomPercent(int percent) { Zoom(percent, QPoint(-1, -1)); }
void PageView::ZoomIn(QPoint anchor) { Step(1, anchor); }
void PageView::ZoomOut(QPoint anchor) { Step(-1, anchor); }

void PageView::Step(int direction, QPoint anchor)
{
    // From the fitted page, the step is taken from the size it is shown at.
    const double shown = percent_ > 0 ? percent_ : page_->ShownPercent();
    const QList<int>& steps = Steps();
    int to = 0;
    if (direction > 0) {
        const auto next = std::find_if(steps.begin(), steps.end(), [&](int s) { return s > shown + 0.5; });
        to = next == steps.end() ? steps.last() : *next;
    } else {
        const auto before = std::find_if(steps.rbegin(), steps.rend(), [&](int s) { return s < shown - 0.5; });
        to = before == steps.rend() ? steps.first() : *before;
    }
    Zoom(to, anchor);
}

void PageView::Zoom(int percent, QPoint anchor)
{
    percent = percent > 0 ? std::clamp(percent, Steps().first(), Steps().last()) : 0;
    if (percent == percent_)
        return;
    // A zoom by the keys or the choice keeps the view's top-left corner in place: labels are
    // printed from the paper's top-left corner, and from the whole page that is what it shows.
    if (anchor.x() < 0 || anchor.y() < 0)
        anchor = QPoint(0, 0);
    // The point of the paper under the anchor, as a fraction of the paper (the margin round it
    // counting as its edge).
    const QRectF before = page_->PaperRect();
    const QPointF onPage = QPointF(anchor) - QPointF(page_->pos());
    QPointF fraction(0, 0);
    if (!before.isEmpty())
        fraction = QPointF(std::clamp((onPage.x() - before.left()) / before.width(), 0.0, 1.0),
                           std::clamp((onPage.y() - before.top()) / before.height(), 0.0, 1.0));
    percent_ = percent;
    page_->SetZoom(percent / 100.0);
    Arrange();
    const QRectF after = page_->PaperRect();
    if (!after.isEmpty()) {
        horizontalScrollBar()->setValue(qRound(after.left() + fraction.x() * after.width() - anchor.x()));
        verticalScrollBar()->setValue(qRound(after.top() + fraction.y() * after.height() - anchor.y()));
    }
    emit ZoomChanged(percent_);
}

void PageView::Arrange()
{
    // Fitting: the page is the view. Zoomed: the paper's room, and at least the view, so that
    // a page smaller than the view sits in its middle.
    setHorizontalScrollBarPolicy(percent_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(percent_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The viewport is laid out only once the view is on the screen; before that, and whenever
    // there are no scroll bars, it is the view's whole inside.
    const QSize view = percent_ > 0 && isVisible() ? viewport()->size() : maximumViewportSize();
    const QSize wanted = percent_ > 0 ? page_->ZoomedSize().expandedTo(view) : view;
    if (page_->size() != wanted)
        page_->resize(wanted);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const int turn = event->angleDelta().y();
    if (turn != 0)
        Step(turn > 0 ? 1 : -1, event->position().toPoint());
    event->accept();
}

QComboBox* NewZoomChoice(PageView* view, QWidget* parent)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("Zoom_Choice"));
    choice->addItem(QCoreApplication::translate("PageView", "ページ全体"), 0);
    for (int percent : PageView::Steps())
        choice->addItem(QStringLiteral("%1 %").arg(percent), percent);
    choice->setToolTip(QCoreApplication::translate("PageView", "Ctrl＋ホイールで拡大・縮小，Ctrl＋0 でページ全体"));
    QObject::connect(choice, &QComboBox::activated, view, [view, choice](int index) {
        view->SetZoomPercent(choice->itemData(index).toInt());
    });
    QObject::connect(view, &PageView::ZoomChanged, choice, [choice](int percent) {
        const int index = choice->findData(percent);
        if (index >= 0)
            choice->setCurrentIndex(index);
    });
    return choice;
}
