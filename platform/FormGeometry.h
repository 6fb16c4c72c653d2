#pragma once
// Forms are laid out in twips; the screen is measured in pixels at its logical dots per inch.
#include "platform/ScreenTwips.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Places a control at (left, top) with the size given, all in twips, within its parent.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A font of the forms: a face name (mapped to an installed face where needed) at a size in
// points.
QFont FormFont(const QString& name, double points, bool bold = false, bool italic = false);

// Gives a one-line label this font, made smaller by quarter points where its text would not
// fit the label: the faces installed here can run wider than the ones the forms were drawn
// for, and a label cuts off what does not fit.
void FitLabelFont(QLabel* label, const QFont& font);

// Centres a window of the given outer size in twips on the screen, as every dialog does when
// it loads: left = (screen width - width) / 2, top = (screen height - height) / 2, and never
// above or left of the screen.
void CentreOnScreen(QWidget* window, int widthTwips, int heightTwips);

// Where a window kept at `kept` (twips: its left and top, and its size) goes on a screen of
// that size: no smaller than its minimum, no larger than the screen unless its minimum is, and
// moved so that all of it lies on the screen, the top-left corner first.
QRect PlaceOnScreen(QRect kept, QSize minimum, QSize screen);

// A window that can be resized keeps its place and size in the settings file ([Windows]:
// key_Left, key_Top, key_Width and key_Height, in twips): it is put back where it was now,
// fitted onto the screen as it is today, and what it has when it is hidden is kept for the
// next time. A window never kept stays where it was put.
void KeepWindowPlace(QWidget* window, const QString& key);
