// The texts a label draws shortened, told on the error stream one line each: the command
// still succeeds, since the page or the file is written all the same.
#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "cli/CliSession.h"
#include "core/MeasuredDrawing.h"

void WarnCutTexts(CliSession& session, const QString& file, const DrawResult& result)
{
    for (const QString& line : CutTextLines(result))
        session.Fail(file, line);
}

void WarnCutTextsOf(const CliFollowUp& followUp, QIODevice& err)
{
    if (followUp.LabelFile.isEmpty())
        return;
    // Drawn as render draws a label by default: its own style, on plain paper, at full size.
    const DrawResult result = DrawMeasuredAsPdf(followUp.Texts, followUp.Style, Mode_PlainPaper);
    CliPlatform platform(&err);
    for (const QString& line : CutTextLines(result))
        platform.Tell(followUp.LabelFile, line);
}

DrawResult DrawMeasuredAsPdf(const LabelTexts& texts, const LabelStyle& style, PrintMode mode)
{
    // Measured on a PDF page like the one a render writes.
    RecordingSurface surface;
    return DrawMeasuredOnPdfPage(surface, texts, style, mode, PdfResolution);
}
