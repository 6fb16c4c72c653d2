#pragma once
// The sheet file: the sticker stock that labels are printed on, several labels a sheet. A
// text file of the same form as the style library (KEY = v0|v1|..., read by the same rules),
// in code page 932 or UTF-8, lines ending in CR LF or LF, first line "KOVRINA SHEET FILE". Every length is twips measured on the paper.
#include "core/LabelParts.h"
#include "core/Units.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

constexpr int MaxSheets = 99;
// A sheet holds at most this many positions: a label's count goes to 999, and a grid of
// absurd size must not cost the memory of millions of positions.
constexpr int MaxSheetPositions = 999;

inline const QString SheetFileName = QStringLiteral("Kovrina.sht");

// One label position: its outline's top-left corner from the paper's corner, and its size.
struct SheetPosition {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // The kind of label the position takes; Any for a grid that names none.
    LabelKind Kind = LabelKind::Any;
    // The length of the cut marks printed beside the position's corners, 0 for none.
    std::int32_t Marks = 0;
    bool operator==(const SheetPosition&) const = default;
};

// The largest paper side, 2 m: a sheet's page is drawn whole, and a size beyond any printer's
// paper would only cost memory and time.
constexpr int MaxPaperMillimetres = 2000;
constexpr std::int32_t MaxPaperTwips = MaxPaperMillimetres * 1440 * 10 / 254;

struct SheetStock {
    QString Name;
    QString Comment;
    std::int32_t PaperWidth = A4WidthTwips;
    std::int32_t PaperHeight = A4HeightTwips;
    // Numbered from 1 in this order: as the sheet is read, by rows from the top of the paper,
    // each row from the left; positions of one height on the paper form a row, whichever grid
    // they come from, and positions in one place keep the order of their lines.
    QList<SheetPosition> Positions;
    // The kinds the positions take, each once, in the order of their first positions.
    QList<LabelKind> Kinds() const;
};

// What the reader found wrong in one line; the rest of the file is still read.
struct SheetFileProblem {
    int Line = 0;     // 1-based line number in the file
    QString Text;     // what is wrong, in the user's language
};

struct SheetFileRead {
    bool Ok = false;
    QString Reason;   // why the file could not be read at all, when not Ok
    QList<SheetStock> Sheets;
    QList<SheetFileProblem> Problems;
    // The sheets that got no label position, each at its SHEETNAME line: they are read, but
    // print nothing, so the problems message names them too.
    QList<SheetFileProblem> EmptySheets;
};

// Reads the sheet file at path. Not Ok when the file is missing, cannot be read or does not
// begin with the header line.
SheetFileRead ReadSheetFile(const QString& path);
// The same from the file's bytes.
SheetFileRead ParseSheetFile(const QByteArray& bytes);

// The message for a file that could not be read, naming it.
QString SheetFileFailureMessage(const QString& path, const SheetFileRead& read);
// The one message for the lines the reader passed over, naming the file and each line; empty
// when there were none.
QString SheetFileProblemsMessage(const QString& path, const SheetFileRead& read);
