#include "tests/support/OpenLabel.h"

#include "core/Document.h"
#include "printing/PrintCommands.h"

void PrintOpenLabelOnPlainPaper()
{
    PlainPaperPrintCommand(CurrentTexts(), App().Styles.Slots[0]);
}

void PrintOpenLabelOnSticker()
{
    StickerPrintCommand(CurrentTexts(), App().Styles.Slots[0]);
}
