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

struct Reader {
    SheetFileRead& result;
    const KeyValueFile& file;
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

    void Labels(SheetStock& sheet)
    {
        std::array<std::int32_t, 8> n{};
        for (int i = 0; i < 8; ++i) {
            const auto v = Number(i);
            if (!v)
                return;
            n[static_cast<std::size_t>(i)] = *v;
        }
        const auto [columns, rows, left, top, width, height, pitchX, pitchY] = n;
        if (columns < 1 || rows < 1) {
            Problem(QCoreApplication::translate("SheetFile", "LABELS の列と行の数は 1 以上にして下さい．"));
            return;
        }
        if (width <= 0 || height <= 0) {
            Problem(QCoreApplication::translate("SheetFile", "LABELS の幅と高さは 0 より大きくして下さい．"));
            return;
        }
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
                sheet.Positions.append({*x, *y, width, height});
            }
        }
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
    Reader reader{result, file, false, {}};
    while (file.NextDataLine())
        reader.Apply();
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
    return QCoreApplication::translate("SheetFile", "シート定義ファイル (%1) を読み込めませんでした．\r\n%2").arg(path, read.Reason);
}

QString SheetFileProblemsMessage(const QString& path, const SheetFileRead& read)
{
    QList<SheetFileProblem> problems = read.Problems + read.EmptySheets;
    if (problems.isEmpty())
        return QString();
    std::stable_sort(problems.begin(), problems.end(), [](const SheetFileProblem& a, const SheetFileProblem& b) { return a.Line < b.Line; });
    // A file broken on every line still gets one box that fits on the screen.
    constexpr int ShownLines = 10;
    QString text = QCoreApplication::translate("SheetFile", "シート定義ファイル (%1) に読めない行がありました．その行は使いません．").arg(path);
    for (int i = 0; i < problems.size() && i < ShownLines; ++i)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("SheetFile", "%1 行目：%2").arg(problems[i].Line).arg(problems[i].Text);
    if (problems.size() > ShownLines)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("SheetFile", "ほかに %1 行．").arg(problems.size() - ShownLines);
    return text;
}
