#pragma once
// A page picture that can be enlarged: the whole page by default, or 25 % to 400 % of its true
// size with scroll bars where it is larger than the view. Ctrl and the wheel, Ctrl++ and Ctrl+-
// step the zoom, Ctrl+0 fits the page again. Only the scale changes: the page is drawn by the
// same call at every zoom, with its marks.
#include <QList>
#include <QScrollArea>

class PagePicture;
class QComboBox;

class PageView : public QScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    PagePicture* Page() const { return page_; }

    // The zoom in percent of the page's true size; 0 fits the page into the view.
    int ZoomPercent() const { return percent_; }
    void SetZoomPercent(int percent);
    // The next step up or down from what is shown now (from the fitted page's own size when
    // fitting), keeping the point at `anchor` of the view (its top-left corner when none) in place.
    void ZoomIn(QPoint anchor = {-1, -1});
    void ZoomOut(QPoint anchor = {-1, -1});
    void ZoomToFit() { SetZoomPercent(0); }

    // The zooms offered, in percent, smallest first.
    static const QList<int>& Steps();

    // Gives the page its room in the view as it is placed now. The view does so when it is
    // resized on the screen; a form that places it before it is shown calls this.
    void Arrange();

signals:
    void ZoomChanged(int percent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int direction, QPoint anchor);
    void Zoom(int percent, QPoint anchor);

    PagePicture* page_ = nullptr;
    int percent_ = 0;
};

// A choice of the view's zoom: ページ全体 and the steps. It follows the view's zoom, however
// that was set, and sets it when chosen.
QComboBox* NewZoomChoice(PageView* view, QWidget* parent);
