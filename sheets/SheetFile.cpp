#include "sheets/SheetFile.h"

#include "core/KeyValueFile.h"
#include "core/Numbers.h"
#include "platform/BoundedRead.h"

#include "platform/FileNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString HeaderText = QStringLiteral("KOVRINA SHEET FILE");

// A sheet file is a few kilobytes; anything this large is not one, and reading it whole
// would only cost memory.
constexpr qint64 MaxSheetFileBytes = 4 * 1024 * 1024;

// Paper sizes by name, in twips: JIS B5 is 182 x 257 mm, Letter 8.5 x 11 inches.
struct NamedPaper {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
};
constexpr NamedPaper NamedPapers[] = {
    {"A4", A4WidthTwips, A4HeightTwips},
    {"B5", 10318, 14570},
    {"LETTER", 12240, 15840},
};

// Cut marks are short strokes in the waste between labels; an inch is far more than any needs.
constexpr std::int32_t MaxMarkTwips = 1440;

// A grid as read, until its sheet is complete: only then is the paper known for certain (a
// PAPER line may stand after the grids).
struct ReadGrid {
    int Line = 0;
    qsizetype First = 0;
    qsizetype Count = 0;
};

bool OnPaper(const SheetPosition& p, const SheetStock& sheet)
{
    return p.Left >= 0 && p.Top >= 0 && std::int64_t{p.Left} + p.Width <= sheet.PaperWidth &&
           std::int64_t{p.Top} + p.Height <= sheet.PaperHeight;
}

struct Reader {
    SheetFileRead& result;
    const KeyValueFile& file;
    QList<ReadGrid> grids;
    // Set by a SHEETNAME line beyond the 99th: that sheet and every line after it are
    // passed over rather than added to the 99th.
    bool full = false;
    // The line of each sheet's SHEETNAME, for the sheets that end up with no positions.
    QList<int> sheetLines;

    void Problem(const QString& text) { result.Problems.append({file.Line(), text}); }

    const QString& Value(int i) const { return file.Value(i); }

    std::optional<std::int32_t> Number(int i)
    {
        const auto n = StrictNumber(Value(i));
        const auto whole = n ? RoundToInt32(*n) : std::nullopt;
        if (!whole)
            Problem(QCoreApplication::translate("SheetFile", "%1 の %2 番目の値「%3」が数ではありません．").arg(ShownPath(file.Key())).arg(i + 1).arg(ShownPath(Value(i))));
        return whole;
    }

    SheetStock* Current()
    {
        if (result.Sheets.isEmpty()) {
            Problem(QCoreApplication::translate("SheetFile", "%1 が最初の SHEETNAME より前にあります．").arg(ShownPath(file.Key())));
            return nullptr;
        }
        return &result.Sheets.last();
    }

    void Apply()
    {
        if (full)
            return;
        const QString& key = file.Key();
        if (key == u"SHEETNAME") {
            Finish();
            if (result.Sheets.size() >= MaxSheets) {
                Problem(QCoreApplication::translate("SheetFile", "シートは %1 枚までです．ここから後は読みません．").arg(MaxSheets));
                full = true;
                return;
            }
            SheetStock sheet;
            sheet.Name = Value(0);
            result.Sheets.append(sheet);
            sheetLines.append(file.Line());
        } else if (key == u"COMMENT") {
            if (SheetStock* sheet = Current())
                sheet->Comment = Value(0);
        } else if (key == u"PAPER") {
            if (SheetStock* sheet = Current())
                Paper(*sheet);
        } else if (key == u"LABELS") {
            if (SheetStock* sheet = Current())
                Labels(*sheet);
        } else {
            Problem(QCoreApplication::translate("SheetFile", "「%1」というキーはありません．").arg(ShownPath(file.Key())));
        }
    }

    void Paper(SheetStock& sheet)
    {
        for (const NamedPaper& paper : NamedPapers) {
            if (Value(0).compare(QLatin1String(paper.Name), Qt::CaseInsensitive) == 0) {
                sheet.PaperWidth = paper.Width;
                sheet.PaperHeight = paper.Height;
                return;
            }
        }
        const auto width = Number(0);
        const auto height = width ? Number(1) : std::nullopt;
        if (!width || !height)
            return;
        if (*width <= 0 || *height <= 0) {
            Problem(QCoreApplication::translate("SheetFile", "PAPER の幅と高さは 0 より大きくして下さい．"));
            return;
        }
        if (*width > MaxPaperTwips || *height > MaxPaperTwips) {
            Problem(QCoreApplication::translate("SheetFile", "PAPER の幅と高さは %1 mm までです．").arg(MaxPaperMillimetres));
            return;
        }
        sheet.PaperWidth = *width;
        sheet.PaperHeight = *height;
    }

    // The sheet just read is complete: a grid that leaves the paper is dropped with its line
    // named, and the positions take their numbers in reading order.
    void Finish()
    {
        if (result.Sheets.isEmpty() || full)
            return;
        SheetStock& sheet = result.Sheets.last();
        QList<bool> dropped(sheet.Positions.size(), false);
        for (const ReadGrid& grid : grids) {
            bool outside = false;
            for (qsizetype i = grid.First; i < grid.First + grid.Count; ++i)
                outside = outside || !OnPaper(sheet.Positions[i], sheet);
            if (!outside)
                continue;
            result.Problems.append({grid.Line, QCoreApplication::translate("SheetFile", "LABELS の並びが用紙からはみ出します．この並びは使いません．")});
            for (qsizetype i = grid.First; i < grid.First + grid.Count; ++i)
                dropped[i] = true;
        }
        grids.clear();
        QList<SheetPosition> kept;
        for (qsizetype i = 0; i < sheet.Positions.size(); ++i) {
            if (!dropped[i])
                kept.append(sheet.Positions[i]);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const SheetPosition& a, const SheetPosition& b) {
            return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
        });
        sheet.Positions = std::move(kept);
    }

    // Value 8 names the kind of label the grid's positions take, value 9 the length of the cut
    // marks; both may be left empty.
    bool GridKind(LabelKind* kind, std::int32_t* marks)
    {
        *kind = LabelKind::Any;
        *marks = 0;
        if (!Value(8).isEmpty()) {
            const std::optional<LabelKind> named = KindFromKey(Value(8));
            if (!named) {
                Problem(QCoreApplication::translate("SheetFile", "LABELS の 9 番目の値「%1」はラベルの種類（FACE，SPINE，CARD）ではありません．").arg(Value(8)));
                return false;
            }
            *kind = *named;
        }
        if (!Value(9).isEmpty()) {
            const auto length = Number(9);
            if (!length)
                return false;
            if (*length < 0 || *length > MaxMarkTwips) {
                Problem(QCoreApplication::translate("SheetFile", "LABELS の切り取り線の長さは 0 から %1 にして下さい．").arg(MaxMarkTwips));
                return false;
            }
            *marks = *length;
        }
        return true;
    }

    void Labels(SheetStock& sheet)
    {
        std::array<std::int32_t, 8> n{};
        for (int i = 0; i < 8; ++i) {
            const auto v = Number(i);
            if (!v)
                return;
            n[static_cast<std::size_t>(i)] = *v;
        }
        LabelKind kind = LabelKind::Any;
        std::int32_t marks = 0;
        if (!GridKind(&kind, &marks))
            return;
        const auto [columns, rows, left, top, width, height, pitchX, pitchY] = n;
        if (columns < 1 || rows < 1) {
            Problem(QCoreApplication::translate("SheetFile", "LABELS の列と行の数は 1 以上にして下さい．"));
            return;
        }
        if (width <= 0 || height <= 0) {
            Problem(QCoreApplication::translate("SheetFile", "LABELS の幅と高さは 0 より大きくして下さい．"));
            return;
        }
        // A grid cut short here has its line named already; what it gave is kept as it is.
        const qsizetype first = sheet.Positions.size();
        for (std::int64_t row = 0; row < rows; ++row) {
            for (std::int64_t column = 0; column < columns; ++column) {
                if (sheet.Positions.size() >= MaxSheetPositions) {
                    Problem(QCoreApplication::translate("SheetFile", "1 枚のシートの位置は %1 個までです．").arg(MaxSheetPositions));
                    return;
                }
                const std::optional<std::int32_t> x = RoundToInt32(left + column * static_cast<double>(pitchX));
                const std::optional<std::int32_t> y = RoundToInt32(top + row * static_cast<double>(pitchY));
                if (!x || !y) {
                    Problem(QCoreApplication::translate("SheetFile", "LABELS の位置が大きすぎます．"));
                    return;
                }
                sheet.Positions.append({*x, *y, width, height, kind, marks});
            }
        }
        grids.append({file.Line(), first, sheet.Positions.size() - first});
    }

    // A sheet with no label on it would print nothing: each is named, at its SHEETNAME line.
    void SheetsWithoutPositions()
    {
        for (qsizetype i = 0; i < result.Sheets.size(); ++i) {
            if (result.Sheets[i].Positions.isEmpty())
                result.EmptySheets.append({sheetLines[i], QCoreApplication::translate("SheetFile", "シート「%1」にラベルの位置 (LABELS) がありません．").arg(ShownPath(result.Sheets[i].Name))});
        }
    }
};

}  // namespace

QList<LabelKind> SheetStock::Kinds() const
{
    QList<LabelKind> kinds;
    for (const SheetPosition& p : Positions) {
        if (!kinds.contains(p.Kind))
            kinds.append(p.Kind);
    }
    return kinds;
}

// Lines end at CR, CR LF or LF: the file holds no text that carries a line break, and an
// editor on Linux ends its lines with LF alone.
SheetFileRead ParseSheetFile(const QByteArray& bytes)
{
    SheetFileRead result;
    KeyValueFile file(bytes, FileText::Cp932OrUtf8, LineFeeds::EndLines);
    if (!file.ReadHeader(HeaderText)) {
        result.Reason = QCoreApplication::translate("SheetFile", "シート定義ファイルではありません（最初の行が「%1」ではありません）．").arg(HeaderText);
        return result;
    }
    Reader reader{result, file, {}, false, {}};
    while (file.NextDataLine())
        reader.Apply();
    reader.Finish();
    // A dropped grid is found only at the end of its sheet; the lines are told in file order.
    std::stable_sort(result.Problems.begin(), result.Problems.end(),
                     [](const SheetFileProblem& a, const SheetFileProblem& b) { return a.Line < b.Line; });
    reader.SheetsWithoutPositions();
    result.Ok = true;
    return result;
}

SheetFileRead ReadSheetFile(const QString& path)
{
    const FileRead file = ReadBoundedFile(path, MaxSheetFileBytes);
    if (!file.Ok()) {
        SheetFileRead failed;
        failed.Reason = file.Reason;
        return failed;
    }
    return ParseSheetFile(file.Bytes);
}

QString SheetFileFailureMessage(const QString& path, const SheetFileRead& read)
{
    return QCoreApplication::translate("SheetFile", "シート定義ファイル (%1) を読み込めませんでした．\r\n%2").arg(ShownPath(path), read.Reason);
}

QString SheetFileProblemsMessage(const QString& path, const SheetFileRead& read)
{
    QList<SheetFileProblem> problems = read.Problems + read.EmptySheets;
    if (problems.isEmpty())
        return QString();
    std::stable_sort(problems.begin(), problems.end(), [](const SheetFileProblem& a, const SheetFileProblem& b) { return a.Line < b.Line; });
    // A file broken on every line still gets one box that fits on the screen.
    constexpr int ShownLines = 10;
    QString text = QCoreApplication::translate("SheetFile", "シート定義ファイル (%1) に読めない行がありました．その行は使いません．").arg(ShownPath(path));
    for (int i = 0; i < problems.size() && i < ShownLines; ++i)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("SheetFile", "%1 行目：%2").arg(problems[i].Line).arg(problems[i].Text);
    if (problems.size() > ShownLines)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("SheetFile", "ほかに %1 行．").arg(problems.size() - ShownLines);
    return text;
}
