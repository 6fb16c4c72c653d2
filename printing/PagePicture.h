#pragma once
// A picture of one printed page: the paper, scaled to fit the control or at a zoom of its own,
// with what the print draws on it, drawn by the very call that draws the printer's page. It
// keeps what was drawn and repaints it by itself.
#include "core/Units.h"
#include "printing/PrintCommands.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

// A4 portrait, 210 x 297 mm, in twips.
inline const QSize A4PaperTwips(A4WidthTwips, A4HeightTwips);

class PagePicture : public QWidget {
    Q_OBJECT
public:
    explicit PagePicture(QWidget* parent = nullptr);

    // Draws the page: white paper of that size in twips, as large as the control allows, or at
    // the zoom set.
    // The drawing counts from originTwips on the paper, as a printer's page counts from the
    // corner of its printable area. Texts that did not fit their boxes are framed in red.
    DrawResult ShowPage(QSize paperTwips, const PageDrawing& draw, QPoint originTwips = {});

    const QImage& Kept() const { return picture_; }
    // Where the paper lies in the control, in its pixels.
    QRectF PaperRect() const { return paper_; }

    // The zoom: 0 fits the whole paper into the control; otherwise the paper is shown at that
    // factor of its true size on the screen (1 for 100 %), and the control asks for the room.
    void SetZoom(double factor);
    double Zoom() const { return zoom_; }
    // Pixels of the control a twip of the paper, as drawn now.
    double Scale() const { return scale_; }
    // The size the paper is shown at now, in percent of its true size on the screen.
    double ShownPercent() const;
    // The control's size that shows the whole paper at the zoom set, margin included; empty
    // when fitting or before a page was shown.
    QSize ZoomedSize() const;

signals:
    // The size the control asks for changed: another paper, or another zoom.
    void ZoomedSizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    QRectF paper_;
    QSize paperTwips_;
    QPoint origin_;
    PageDrawing draw_;
    double zoom_ = 0;
    double scale_ = 0;
};

// The page drawn on an image of its own, at dpi dots per inch: for tests and for looking at
// a page without a window.
QImage PageImage(QSize paperTwips, const PageDrawing& draw, double dpi, DrawResult* result = nullptr);
