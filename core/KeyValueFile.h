#pragma once
// The reader of the program's "KEY = v0|v1|..." text files, the style library and the sheet
// file: their lines, header, comments, keys and values, with one rule for each. What a key
// means is left to the file's own reader.
#include "core/Cp932.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>

// How the file's bytes become text.
enum class FileText {
    // Code page 932 and nothing else.
    Cp932,
    // UTF-8 when the file starts with a byte-order mark or is UTF-8 throughout and not plain
    // ASCII; code page 932 otherwise. Japanese text in code page 932 is almost never valid
    // UTF-8, so a file saved by either kind of editor reads as it was written.
    Cp932OrUtf8,
};

// Which line feeds end a line. A CR, with or without an LF after it, always does.
enum class LineFeeds {
    // As the header line ends: a file whose header ends in a lone LF was written with LF line
    // ends, and every LF ends a line; in a file of CR LF lines a lone LF is a character of
    // its line, which is how a text value carries a line break.
    AsTheHeaderLine,
    // Every LF: the file holds no value that could carry a line break.
    EndLines,
};

// The first line end of the file after its leading empty lines, that is the header's: whether
// it is a line feed with no carriage return before it (the file then has LF line ends).
bool HeaderEndsInLoneLineFeed(QByteArrayView bytes);

class KeyValueFile {
public:
    static constexpr int ValueCount = 11;

    // The bytes must outlive the reader.
    KeyValueFile(QByteArrayView bytes, FileText text, LineFeeds lineFeeds);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // Passes over the empty lines at the start; true when the first line of any character,
    // trimmed, is header. Before the header only empty lines may stand.
    bool ReadHeader(QStringView header);

    // The next data line after the header, comment and empty lines passed over; false at the
    // end of the file. A data line overwrites the key and the values that it gives; values it
    // does not reach keep what earlier lines put there, and a line without "=" keeps key and
    // values, so it applies the line before once more.
    bool NextDataLine();

    // The 1-based number of the line last read.
    int Line() const { return LineNumber; }
    const QString& Key() const { return CurrentKey; }
    const QString& Value(int i) const { return Values[static_cast<std::size_t>(i)]; }

    // Trimming removes the space U+0020 and nothing else. A tab is a character of the line: a
    // header or key with a tab beside it is not that header or key, a tab before "#" makes no
    // comment, and values and names keep their tabs. The ideographic space U+3000 is text too:
    // a name may begin or end with one on purpose.
    static QStringView Trimmed(QStringView text);

private:
    // The next line, a view that holds until the next call.
    bool NextLine(QStringView* line);
    void Split(QStringView rest);

    std::unique_ptr<Cp932Lines> Cp932;
    QString Utf8Text;
    qsizetype Utf8Done = 0;
    LoneLineFeed LineFeed = LoneLineFeed::InsideLine;
    int LineNumber = 0;
    QString CurrentKey;
    std::array<QString, ValueCount> Values;
};
