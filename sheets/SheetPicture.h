#pragma once
// The picture of a sheet in the sheet dialog: the paper and every label position to scale, every
// grid of the sheet, spines and cards tinted apart from faces.
// Positions already used on this sheet are grey, those this print fills on the first sheet
// are tinted, and the start position is framed. A click on a position chooses it as the start,
// and so do the arrow keys (Left and Right to the position before or after, Up and Down to the
// one above or below), Home and End.
#include "sheets/SheetFile.h"

#include <QWidget>

class SheetPicture : public QWidget {
    Q_OBJECT
public:
    explicit SheetPicture(QWidget* parent = nullptr);

    // used: positions 1 to used-1 are used already. filled: how many positions from the start
    // this print fills on the first sheet.
    void ShowSheet(const SheetStock& sheet, int used, int start, int filled);

    // The 1-based position under a point of the control, 0 for none.
    int PositionAt(QPointF point) const;
    // The middle of a position in the control's pixels, for tests that click it.
    QPoint CentreOf(int position) const;

    enum class State { Free, Used, Start, Filled };
    State StateOf(int position) const;

signals:
    void PositionClicked(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF RectOf(const SheetPosition& position) const;
    QRectF PaperRect() const;
    int PositionBeside(int direction) const;

    SheetStock sheet_;
    int used_ = 1;
    int start_ = 1;
    int filled_ = 0;
};
