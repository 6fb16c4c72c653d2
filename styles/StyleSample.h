#pragma once
// The preview picture of the style chooser: it keeps what was drawn on it and repaints it by
// itself, so a repaint of the window never runs the renderer again.
#include <QImage>
#include <QWidget>

class StyleSample : public QWidget {
    Q_OBJECT
public:
    explicit StyleSample(QWidget* parent = nullptr);

    // The picture to draw on, the size of the control: the screen's pixels (15 twips a pixel
    // at 96 dpi) times the device pixel ratio, so that it stays sharp on high-density screens.
    QImage& Picture();
    const QImage& Kept() const { return picture_; }
    // Dots per inch of the picture's device-independent pixels.
    double LogicalDpi() const;

    // Drawing in the window text colour on the window background colour.
    QColor Background() const;
    QColor Foreground() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
