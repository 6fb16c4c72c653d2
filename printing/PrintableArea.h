#pragma once
// A printer draws from the top-left corner of its printable area, not from the paper's
// corner. Whatever is placed on the paper itself (a sticker sheet's labels, measured from the
// sheet's edge) goes through here, so that every printer puts it at the same place.
#include <QPoint>

class Printer;

// The place on the paper, in twips from its top-left corner, as a drawing position on the
// printer: the place less the printable area's corner.
QPoint PaperToDrawing(const Printer& printer, QPoint onPaper);
