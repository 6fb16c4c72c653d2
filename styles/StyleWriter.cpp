#include "styles/StyleWriter.h"

#include "core/Cp932.h"
#include "core/KeyValueFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const char* const KeyOfKind[] = {"", "LIN", "BOX", "CIR", "TEX", "PIC"};

struct LineWriter {
    StyleBlockText& out;

    void Line(const char* key, const QStringList& values)
    {
        // Once a value has failed, later lines do nothing, and Problem keeps the first key and
        // reason.
        if (!out.Problem.isEmpty())
            return;
        // All values are checked before a byte is appended, so a refused line leaves no part of
        // itself behind.
        for (const QString& value : values) {
            const QString problem = ValueProblem(value);
            if (!problem.isEmpty()) {
                out.Problem = QStringLiteral("%1: %2").arg(QLatin1String(key), problem);
                return;
            }
        }
        const Cp932Encoding encoded = EncodeCp932(values.join(u'|'));
        for (QChar c : encoded.Unmappable)
            if (!out.Unmappable.contains(c))
                out.Unmappable += c;
        out.Bytes += key;
        out.Bytes += " = ";
        out.Bytes += encoded.Bytes;
        out.Bytes += "\r\n";
    }
};

// A switch of the style's font is off only at -1; every other number turns it on.
QString SwitchText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("-1"); }

// The library's lines as byte ranges, each with its end of line: CR, optionally followed by LF.
// Keys, "=", "#" and the blank are ASCII, and no trail byte of a double-byte character is one
// of them, so the bytes can be read without decoding.
struct ByteLine {
    qsizetype Begin;
    qsizetype End;      // before the line end
    qsizetype Next;     // after it
};

// "A", CR, LF, "B" gives {0, 1, 3} and {3, 4, 4}: a last line without a line end has End and Next
// both at the size of the data. A lone LF does not end a line, as in the reader.
QList<ByteLine> Lines(const QByteArray& bytes)
{
    QList<ByteLine> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype cr = bytes.indexOf('\r', start);
        if (cr < 0) {
            lines.append({start, bytes.size(), bytes.size()});
            break;
        }
        qsizetype next = cr + 1;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines.append({start, cr, next});
        start = next;
    }
    return lines;
}

// Only spaces go, as in the reader; a key with a tab beside it stays a different key.
QByteArray Trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

// What a data line of a block stands for, so that a line the reader passes over can go back
// before the same thing in the block written anew: a key of the style by its name, a PART,
// an element or a picture by its place among its kind. Empty for a key the reader does not
// know.
struct AnchorCounter {
    int Parts = 0;
    int Elements = 0;
    int Pictures = 0;

    QByteArray Of(const QByteArray& key)
    {
        static const char* const styleKeys[] = {"STYLENAME", "COMMENT", "FONTNAME", "FONTSIZE", "FONTBOLD", "FONTITALIC"};
        for (const char* k : styleKeys)
            if (key == k)
                return key;
        if (key == "PART")
            return "PART " + QByteArray::number(Parts++);
        if (key == "PIC")
            return "PIC " + QByteArray::number(Pictures++);
        for (int kind = Kind_LIN; kind <= Kind_TEX; ++kind)
            if (key == KeyOfKind[kind])
                return "ELEMENT " + QByteArray::number(Elements++);
        return QByteArray();
    }
};

// The lines of a block that the reader passes over: empty lines, comments, and lines of a key
// it does not know (a key in small letters, a note without "#"), with the lines without "="
// that carry such a key on. Each run of them is kept with what the data line after it stands
// for; the run after the last data line under the empty anchor "end".
struct PassedOver {
    QList<std::pair<QByteArray, QByteArray>> Runs;   // anchor, the lines as they stand
    QByteArray AtEnd;
};

QByteArray LineWithEnd(QByteArrayView bytes, const ByteLine& line)
{
    QByteArray text = bytes.sliced(line.Begin, line.Next - line.Begin).toByteArray();
    if (line.Next == line.End)
        text += "\r\n";
    return text;
}

PassedOver PassedOverLines(QByteArrayView block)
{
    PassedOver found;
    AnchorCounter anchors;
    // A block starts at its STYLENAME line, which may be a line without "=" that carries the
    // key on from the line before the block.
    QByteArray key = "STYLENAME";
    QByteArray run;
    for (const ByteLine& line : Lines(block.toByteArray())) {
        const QByteArrayView text = block.sliced(line.Begin, line.End - line.Begin);
        if (text.isEmpty() || Trimmed(text).startsWith('#')) {
            run += LineWithEnd(block, line);
            continue;
        }
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0)
            key = Trimmed(text.first(eq));
        const QByteArray anchor = anchors.Of(key);
        if (anchor.isEmpty()) {
            run += LineWithEnd(block, line);
            continue;
        }
        if (!run.isEmpty())
            found.Runs.append({anchor, run});
        run.clear();
    }
    found.AtEnd = run;
    return found;
}

// The new block with the old block's passed-over lines put back before what they stood
// before. A run whose anchor the new block no longer has (an element that is gone) goes to
// the block's end, in its order.
QByteArray WithPassedOverLines(const QByteArray& block, PassedOver kept)
{
    if (kept.Runs.isEmpty() && kept.AtEnd.isEmpty())
        return block;
    QByteArray out;
    AnchorCounter anchors;
    for (const ByteLine& line : Lines(block)) {
        const QByteArrayView text = QByteArrayView(block).sliced(line.Begin, line.End - line.Begin);
        const qsizetype eq = text.indexOf('=');
        const QByteArray anchor = eq >= 0 ? anchors.Of(Trimmed(text.first(eq))) : QByteArray();
        for (qsizetype i = 0; i < kept.Runs.size(); ++i) {
            if (!anchor.isEmpty() && kept.Runs[i].first == anchor) {
                out += kept.Runs[i].second;
                kept.Runs.removeAt(i);
                break;
            }
        }
        out += LineWithEnd(block, line);
    }
    for (const auto& run : kept.Runs)
        out += run.second;
    return out + kept.AtEnd;
}

}  // namespace

int UsedValueCount(int kind)
{
    switch (kind) {
    // The colours stand behind the values of the shapes: a line's in value 5, a box's in 5
    // and 6, a circle's in 6, a text's in 8 after its box.
    case Kind_LIN:
        return 6;
    case Kind_BOX:
    case Kind_CIR:
        return 7;
    case Kind_TEX:
    case Kind_PIC:
        return 9;
    default:
        return 0;
    }
}

bool SameDrawnStyle(const LabelStyle& a, const LabelStyle& b)
{
    if (a.Name != b.Name || a.Comment != b.Comment || a.Font.Name != b.Font.Name || a.Font.Size != b.Font.Size ||
        a.Font.Bold != b.Font.Bold || a.Font.Italic != b.Font.Italic)
        return false;
    const int count = a.ElementCountWithPictures();
    if (count != b.ElementCountWithPictures())
        return false;
    for (int i = 0; i < count; ++i) {
        const StyleElement& x = a.Elements[static_cast<std::size_t>(i)];
        const StyleElement& y = b.Elements[static_cast<std::size_t>(i)];
        if (x.Kind != y.Kind)
            return false;
        for (int v = 0; v < UsedValueCount(x.Kind); ++v)
            if (x.Values[static_cast<std::size_t>(v)] != y.Values[static_cast<std::size_t>(v)])
                return false;
    }
    return true;
}

bool SameStoredStyle(const LabelStyle& a, const LabelStyle& b)
{
    if (!SameDrawnStyle(a, b) || a.Parts != b.Parts)
        return false;
    for (int i = 0; i < a.ElementCountWithPictures(); ++i) {
        const auto& x = a.Elements[static_cast<std::size_t>(i)].Values;
        const auto& y = b.Elements[static_cast<std::size_t>(i)].Values;
        if (!std::equal(x.begin(), x.begin() + StoredValueCount, y.begin()))
            return false;
    }
    return true;
}

// A lone LF and tabs pass, since the reader keeps both as part of the value.
QString ValueProblem(const QString& value)
{
    if (value.contains(u'|'))
        return QCoreApplication::translate("StyleWriter", "「|」は書けません．");
    if (value.contains(u'\r'))
        return QCoreApplication::translate("StyleWriter", "改行（CR）は書けません．");
    if (value.startsWith(u' ') || value.endsWith(u' '))
        return QCoreApplication::translate("StyleWriter", "前後の空白は読み込むときに取り除かれます．");
    return QString();
}

StyleBlockText StyleBlockLines(const LabelStyle& style)
{
    StyleBlockText out;
    LineWriter writer{out};
    writer.Line("STYLENAME", {style.Name});
    writer.Line("COMMENT", {style.Comment});
    writer.Line("FONTNAME", {style.Font.Name});
    writer.Line("FONTSIZE", {SizeText(style.Font.Size)});
    writer.Line("FONTBOLD", {SwitchText(style.Font.Bold)});
    writer.Line("FONTITALIC", {SwitchText(style.Font.Italic)});
    // Before the elements: a PART line sets values 0 to 4 only, and every element line after
    // it gives all of its own.
    for (const StylePart& part : style.Parts)
        writer.Line("PART", {KindKey(part.Kind), QString::number(part.X1), QString::number(part.Y1),
                             QString::number(part.X2), QString::number(part.Y2)});
    const int count = style.ElementCountWithPictures();
    for (int i = 0; i < count; ++i) {
        const StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        // Every value the element stores, the ones its kind never draws with too: then the line
        // reads back exactly, whatever line stands before it.
        QStringList values;
        for (int v = 0; v < StoredValueCount; ++v)
            values << element.Values[static_cast<std::size_t>(v)];
        writer.Line(KeyOfKind[element.Kind], values);
    }
    if (!out.Problem.isEmpty())
        out.Bytes.clear();
    return out;
}

// For the lines STYLENAME, comment, LIN, comment, STYLENAME the first span runs from the first
// line to the end of LIN. The comment between its data lines is inside; the one after LIN is not.
QList<StyleBlockSpan> StyleBlockSpans(const QByteArray& library)
{
    QList<StyleBlockSpan> spans;
    const QList<ByteLine> lines = Lines(library);
    qsizetype i = 0;
    while (i < lines.size() && lines[i].Begin == lines[i].End)
        ++i;
    // The header line is not data.
    QByteArray key;
    for (++i; i < lines.size(); ++i) {
        const QByteArrayView line = QByteArrayView(library).sliced(lines[i].Begin, lines[i].End - lines[i].Begin);
        const QByteArray trimmed = Trimmed(line);
        // A line of spaces alone is neither empty nor a comment. It repeats the key before it, as
        // in the reader, so right after a STYLENAME line it starts one more style and needs a span
        // of its own.
        if (line.isEmpty() || trimmed.startsWith('#'))
            continue;
        // A line without "=" applies the key of the line before it once more.
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0)
            key = Trimmed(line.first(eq));
        if (key == "STYLENAME") {
            // The reader passes over everything from this line on, so the last span must not grow
            // past it.
            if (spans.size() == MaxLibraryStyles)
                break;
            spans.append({lines[i].Begin, lines[i].Next});
        } else if (!spans.isEmpty()) {
            // Each data line moves the end forward over any comments skipped since the last one.
            // Data before the first STYLENAME belongs to no span.
            spans.last().End = lines[i].Next;
        }
    }
    return spans;
}

namespace {

// A library written with LF line ends, where the reader takes every LF for a line end, is
// changed as the CR LF file it stands for: the same lines, so its blocks are found where the
// reader finds them, and a text's line break (a lone LF) can be written into it.
QByteArray WithCrLfLines(const QByteArray& library)
{
    if (!HeaderEndsInLoneLineFeed(library))
        return library;
    QByteArray lines;
    lines.reserve(library.size() + library.count('\n'));
    for (qsizetype i = 0; i < library.size(); ++i) {
        if (library[i] == '\n' && (i == 0 || library[i - 1] != '\r'))
            lines += '\r';
        lines += library[i];
    }
    return lines;
}

}  // namespace

QByteArray WithStyleBlock(const QByteArray& original, int index, const QByteArray& block)
{
    const QByteArray library = WithCrLfLines(original);
    const QList<StyleBlockSpan> spans = StyleBlockSpans(library);
    if (index >= 1 && index <= spans.size()) {
        // The comments and the lines the reader passes over stay where they stood.
        const StyleBlockSpan span = spans[index - 1];
        const PassedOver kept = PassedOverLines(QByteArrayView(library).sliced(span.Begin, span.End - span.Begin));
        return library.first(span.Begin) + WithPassedOverLines(block, kept) + library.sliced(span.End);
    }
    QByteArray result = library;
    if (!result.isEmpty() && !result.endsWith('\r') && !result.endsWith('\n'))
        result += "\r\n";
    return result + "\r\n" + block;
}

QByteArray WithoutStyleBlock(const QByteArray& original, int index)
{
    const QByteArray library = WithCrLfLines(original);
    const QList<StyleBlockSpan> spans = StyleBlockSpans(library);
    if (index < 1 || index > spans.size())
        return original;
    // The style's comments and the lines the reader passes over stay: they are the user's
    // text, not the style's.
    const StyleBlockSpan span = spans[index - 1];
    const PassedOver kept = PassedOverLines(QByteArrayView(library).sliced(span.Begin, span.End - span.Begin));
    QByteArray left;
    for (const auto& run : kept.Runs)
        left += run.second;
    return library.first(span.Begin) + left + kept.AtEnd + library.sliced(span.End);
}
