#pragma once
// The texts of a style's text elements as they are printed: the label's texts put in for
// their placeholders ({TIT}, {ART}, ...), cut into lines. The renderer and the check of
// whether texts may not fit (core/TextFitBound.h) read them alike.
#include "core/LabelModel.h"

#include <QStringList>

// A text element's output is at most this long. Without a bound, a file whose text holds a
// placeholder many thousand times over and a field of a few megabytes would ask for terabytes;
// no label has room for a millionth of this.
constexpr qsizetype MaxExpandedLength = 1 << 20;

// The scanner belongs to a whole drawing: a name left open at the end of one text goes on
// collecting in the next text element drawn.
struct PlaceholderScanner {
    bool InName = false;
    QString Name;

    // Appends text with its placeholders put in to output. False, with the output cut short,
    // once it would grow beyond MaxExpandedLength.
    bool Expand(const QString& text, const LabelTexts& texts, QString& output);

private:
    QString Replacement(const LabelTexts& texts) const;
};

// The output text cut at each LF; a CR right before the LF belongs to the line end. A text
// that ends in a line end has no further line after it.
QStringList CutLines(const QString& text);
