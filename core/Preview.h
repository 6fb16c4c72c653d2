#pragma once
// The style chooser's preview picture: an image at the screen's resolution on which the
// label is drawn as it would be printed on plain paper.
#include "core/DrawLabel.h"

#include <QColor>
#include <QImage>
#include <QSize>

// At 96 dpi a pixel is 15 twips.
constexpr double ScreenDpi = 96.0;

// An image of the given size in device-independent pixels, with as many device pixels per
// such pixel as the screen has (2 on a high-density screen), filled with the background.
QImage NewPreviewImage(QSize logicalPixels, qreal devicePixelRatio, const QColor& background);

// Clears the picture to the background and draws the label in the foreground colour at
// offsets (500, 1000) in plain-paper mode, as the preview shows it, each text that did not fit
// its box framed in red (core/CutMarks.h). logicalDpi: the screen's
// dots per inch of device-independent pixels.
DrawResult DrawPreview(QImage& image, const QColor& foreground, const QColor& background,
                       const LabelTexts& texts, float scale, const LabelStyle& style,
                       double logicalDpi = ScreenDpi, const LabelPictures& pictures = {});
