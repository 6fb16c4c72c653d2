/*
 * Turns the text of a text element into the lines that are printed. Expand copies characters to
 * the output and collects those between braces in Name; at the closing brace Replacement looks
 * that name up. InName and Name outlive the call, so the texts of one drawing must pass through
 * the same scanner in drawing order. CutLines works on the expanded text, so line ends inside a
 * label's field cut lines too.
 */
#include "core/Placeholders.h"

bool PlaceholderScanner::Expand(const QString& text, const LabelTexts& texts, QString& output)
{
    for (const QChar c : text) {
        if (output.size() >= MaxExpandedLength)
            return false;
        // A second opening brace inside a name neither joins nor restarts it: {TI{T} looks up TIT.
        if (c == u'{') {
            InName = true;
        } else if (c == u'}') {
            // With no name open, this looks up an empty name, so a stray closing brace prints
            // nothing.
            InName = false;
            const QString replacement = Replacement(texts);
            if (output.size() + replacement.size() > MaxExpandedLength)
                return false;
            output += replacement;
            Name.clear();
        } else if (InName) {
            Name += c;
        } else {
            output += c;
        }
    }
    return output.size() <= MaxExpandedLength;
}

// The replacement is appended as it is and never scanned again, so braces typed into a
// label's texts are printed.
QString PlaceholderScanner::Replacement(const LabelTexts& texts) const
{
    static const struct { const char16_t* Name; int Field; } Fields[] = {
        {u"TIT", Field_Title},     {u"SUB", Field_SubTitle},  {u"TIM", Field_Time},
        {u"SRC", Field_Source},    {u"ART", Field_Artist},    {u"LB1", Field_Contents1},
        {u"LB2", Field_Contents2}, {u"LB3", Field_Contents3},
    };
    for (const auto& f : Fields)
        if (Name == QStringView(f.Name))
            return texts[f.Field];
    if (Name == u"lt")
        return QStringLiteral("{");
    if (Name == u"gt")
        return QStringLiteral("}");
    return QString();
}

QStringList CutLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype end = lf;
        if (end > start && text[end - 1] == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = lf + 1;
    }
    return lines;
}
