#pragma once
// Pictures for tests: the real front cover beside the repository, and small PNGs made here.
#include <QByteArray>
#include <QColor>
#include <QString>

// The 494 x 500 JPEG front cover that a cover archive gave.
QString RealCoverPath();
QByteArray RealCoverBytes();

// A PNG of width x height in one colour, with its left quarter in another when given.
QByteArray PngBytes(int width, int height, QColor colour, QColor leftQuarter = QColor());
