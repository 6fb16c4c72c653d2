#pragma once
// The two print commands of the Print menu: the label on plain paper, one page per copy with
// the page header, and the label once on a sticker sheet at the calibrated offsets.

#include "core/Calibration.h"
#include "core/DrawLabel.h"
#include "core/LabelModel.h"

#include <functional>

class Printer;
struct CommonDialog;

// What draws one page: the same call for the printer and for the preview.
using PageDrawing = std::function<DrawResult(DrawingSurface&)>;

// Both print what the caller hands them: the texts as the fields show them and the working
// style, which the commands only read.

// Plain paper (Ctrl+P): the Print dialog with one copy preset, then one page per copy chosen.
// pictures: the label's own picture and the style library's folder (PicturesFor).
void PlainPaperPrintCommand(const LabelTexts& texts, const LabelStyle& style, const LabelPictures& pictures = {});
// Sticker sheet: the Print dialog, then one page through the calibration of the printer
// chosen in it, whatever copy count the dialog shows.
void StickerPrintCommand(const LabelTexts& texts, const LabelStyle& style, const LabelPictures& pictures = {});

// The calibration of the printer the document goes to: its own, or the one for printers
// without their own.
Calibration PrinterCalibration(const Printer& printer);

// The one page each command draws, on the printer and in the preview alike.
DrawResult DrawPlainPaperPage(const LabelTexts& texts, const LabelStyle& style, DrawingSurface& surface,
                              const LabelPictures& pictures = {});
// The sticker is drawn through the calibration: a point of the style at p is drawn at
// Offset + Scale * p.
DrawResult DrawStickerPage(const LabelTexts& texts, const LabelStyle& style, const Calibration& calibration, DrawingSurface& surface,
                           const LabelPictures& pictures = {});
DrawResult DrawStickerPage(const LabelTexts& texts, const LabelStyle& style, PrintOffset offset, DrawingSurface& surface,
                           const LabelPictures& pictures = {});

// The label as one print document on the printer, without a dialog: on plain paper one page
// per copy, each with the page header; on a sticker sheet one page at the offsets given,
// whatever the copy count. A label that cannot be drawn stops the print where it failed and
// the user is told which element failed; a document the print system refuses is told too.
// True when the document went to the printer.
bool PrintLabelDocument(Printer& printer, const LabelTexts& texts, const LabelStyle& style, PrintMode mode,
                        int copies, const Calibration& sticker, const LabelPictures& pictures = {});
bool PrintLabelDocument(Printer& printer, const LabelTexts& texts, const LabelStyle& style, PrintMode mode,
                        int copies, PrintOffset stickerOffset, const LabelPictures& pictures = {});

// Shows the Print dialog with cancel reporting switched on only while it is up. False when
// the command is to end: a cancel ends it quietly, any other failure of the dialog is one no
// command handles.
bool ChoosePrinter(CommonDialog& dialog);

// When the printer writes to a file, asks for the file with the Save dialog (an existing file
// is replaced only after the dialog's overwrite question). False when the user cancelled.
bool ChooseOutputFile(Printer& printer);

// Ends the print document; when the print system refused it, tells the user why. True when
// the document went to the printer.
bool EndPrintDocument(Printer& printer);
