#pragma once
// The editor's drawing area: the style drawn by the one renderer at 100 % to 800 %, over a
// millimetre grid, with the selection, its grips and the text boxes shown; mouse and keys edit
// the model.
#include "core/LabelModel.h"
#include "core/Picture.h"
#include "editor/ElementGeometry.h"

#include <QHash>
#include <QWidget>

class StyleEditModel;

class EditorCanvas : public QWidget {
    Q_OBJECT
public:
    EditorCanvas(StyleEditModel& model, QWidget* parent = nullptr);

    void SetZoom(int percent);
    int Zoom() const { return percent_; }
    void SetMode(PrintMode mode);
    void SetSnap(bool on) { snap_ = on; }
    void SetTexts(const LabelTexts& texts);
    // The label's own picture, which picture elements of the style show.
    void SetPictures(const LabelPictures& pictures);
    const LabelTexts& Texts() const { return texts_; }

    // Twips of the style at a point of the widget, and back.
    QPointF ToTwips(QPointF widget) const;
    QPointF ToWidget(QPointF twips) const;

    QSize sizeHint() const override;

    // The rectangle the element covers on the canvas, in style twips: a text without a box as
    // the renderer sets it with the texts shown, anything else as its values place it.
    QRectF ShownBounds(int element) const;
    // Where the grid lines stand, in twips: every millimetre where they are far enough apart
    // to be told from each other, else every fifth.
    double GridTwips() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    enum class Drag { None, Move, Grip, Band };
    double PixelsPerTwip() const;
    int Snapped(double twips) const;
    const QHash<int, QRectF>& DrawnTexts() const;
    QList<GripPlace> Grips(int element) const;
    void Forget() { drawnValid_ = false; }
    void DrawGrid(class QPainter& painter) const;
    void DrawMarks(class QPainter& painter) const;
    void Resize();

    StyleEditModel& model_;
    int percent_ = 200;
    PrintMode mode_ = Mode_PlainPaper;
    bool snap_ = true;
    LabelTexts texts_;
    LabelPictures pictures_;
    Drag drag_ = Drag::None;
    QPointF pressTwips_;
    QPoint moved_;
    Grip grip_ = Grip::None;
    int gripElement_ = -1;
    QRectF band_;
    int gesture_ = 0;
    // The place (values 1 and 2) of the element a move started on, which snaps onto the grid.
    QPointF anchor_;
    mutable QHash<int, QRectF> drawn_;
    mutable bool drawnValid_ = false;
};
