#pragma once
// What landed on a printed page, read back from the file a print wrote: the first page of a
// PDF (through pdftoppm) or of a PostScript file (through Ghostscript) as a grey image, and
// the places of the marks the print tests look for, in millimetres from the paper's top-left
// corner.
#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>

// Empty, with the reason in *error, when the converter is missing or fails.
QImage ReadPage(const QString& path, int dpi, QString* error);

// The top-left corner of the first grey area (the page header band).
std::optional<QPointF> GreyCornerMm(const QImage& page);
// The left end of the topmost black horizontal line at least minMm long (a box's top edge).
std::optional<QPointF> LineStartMm(const QImage& page, double minMm);
// Where the first short horizontal and the first short vertical black line cross: both
// between 2 and 8 mm long, as the calibration cross's arms are.
std::optional<QPointF> CrossMm(const QImage& page);
