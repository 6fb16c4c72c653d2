#pragma once
// The style library written back, in its own format: code page 932, CR LF, one block of lines
// a style. Every element line gives all nine values an element stores (a text element's box
// among them), so a block never depends on values carried over from a line before it.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

// How many leading values an element of this kind is drawn with: the mask and its numbers,
// and for a text element the text and its box.
int UsedValueCount(int kind);

// The same style as the renderer sees it: every key, and every value an element draws with.
// Values a kind never reads (what an earlier line of a hand-written file left behind) do not
// count.
bool SameDrawnStyle(const LabelStyle& a, const LabelStyle& b);

// The same and more: every value each element stores, whether its kind draws with it or not.
// A style written by StyleBlockLines reads back the same in this sense.
bool SameStoredStyle(const LabelStyle& a, const LabelStyle& b);

struct StyleBlockText {
    QByteArray Bytes;       // STYLENAME to the last element, each line ending in CR LF
    QString Unmappable;     // characters code page 932 cannot hold, each once ("?" written)
    QString Problem;        // a value the file cannot hold; then Bytes is empty
};

// Why a value cannot stand in a library line, or empty: a "|" would split it, a CR would end
// the line, and blanks at its ends would be trimmed away when it is read.
QString ValueProblem(const QString& value);

StyleBlockText StyleBlockLines(const LabelStyle& style);

// Where the blocks of styles 1, 2, ... stand in a library's bytes: from the start of the
// STYLENAME line to the end of the last data line before the next one. Comments and blank
// lines after a block's last data line lie outside it and belong to what follows.
struct StyleBlockSpan {
    qsizetype Begin = 0;
    qsizetype End = 0;
};
QList<StyleBlockSpan> StyleBlockSpans(const QByteArray& library);

// The library with style `index` (1-based) replaced by block, or with block added at the end
// when index is one past the last style. Every other byte stays, but for the line ends of a
// library written with LF line ends, which become CR LF (the lines stay the same).
QByteArray WithStyleBlock(const QByteArray& library, int index, const QByteArray& block);
// The library without style `index`.
QByteArray WithoutStyleBlock(const QByteArray& library, int index);
