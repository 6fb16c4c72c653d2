#pragma once
// A picture of one printed page: the paper, scaled to fit the control, with what the print
// draws on it, drawn by the very call that draws the printer's page. It keeps what was drawn
// and repaints it by itself.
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

    // Draws the page: white paper of that size in twips, as large as the control allows.
    // The drawing counts from originTwips on the paper, as a printer's page counts from the
    // corner of its printable area. Texts that did not fit their boxes are framed in red.
    DrawResult ShowPage(QSize paperTwips, const PageDrawing& draw, QPoint originTwips = {});

    const QImage& Kept() const { return picture_; }
    // Where the paper lies in the control, in its pixels.
    QRectF PaperRect() const { return paper_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    QRectF paper_;
    QSize paperTwips_;
    QPoint origin_;
    PageDrawing draw_;
};

// The page drawn on an image of its own, at dpi dots per inch: for tests and for looking at
// a page without a window.
QImage PageImage(QSize paperTwips, const PageDrawing& draw, double dpi, DrawResult* result = nullptr);
