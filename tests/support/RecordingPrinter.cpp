/*
 * Records what is printed as a list of page surfaces. Page() opens a document or a new page when
 * one is due, and EndDoc closes the document and notes its page count.
 */
#include "tests/support/RecordingPrinter.h"

QStringList RecordingPrinter::Lines(int page) const
{
    if (page < 0 || page >= PageCount())
        return {};
    return Pages[static_cast<std::size_t>(page)].Lines();
}

QStringList RecordingPrinter::LinesOf(int page, const QString& op) const
{
    QStringList lines;
    for (const QString& line : Lines(page))
        if (line == op || line.startsWith(op + QLatin1Char(' ')))
            lines.append(line);
    return lines;
}

// Only marks the page as ended; without a later Page() call no empty page appears.
void RecordingPrinter::NewPage()
{
    ++NewPageCalls;
    if (open_)
        pageEnded_ = true;
}

bool RecordingPrinter::EndDoc()
{
    ++EndDocCalls;
    if (open_)
        DocumentPages.append(PageCount() - documentStart_);
    open_ = false;
    pageEnded_ = false;
    // A failing EndDoc has still counted and closed the document.
    if (FailEndDoc) {
        error_ = FailReason;
        return false;
    }
    error_.clear();
    return true;
}

RecordingSurface& RecordingPrinter::Page()
{
    if (!open_) {
        open_ = true;
        documentStart_ = PageCount();
        Pages.emplace_back();
    } else if (pageEnded_) {
        pageEnded_ = false;
        Pages.emplace_back();
    }
    return Pages.back();
}
