/*
 * Runs the two print commands on the open label, reading its texts and style at each call.
 */
#include "tests/support/OpenLabel.h"

#include "core/Document.h"
#include "printing/PrintCommands.h"

void PrintOpenLabelOnPlainPaper()
{
    PlainPaperPrintCommand(CurrentLabel().Texts(), CurrentLabel().Style());
}

void PrintOpenLabelOnSticker()
{
    StickerPrintCommand(CurrentLabel().Texts(), CurrentLabel().Style());
}
