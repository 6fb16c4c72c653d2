#pragma once
// Code page 932 (Shift-JIS as Windows has it), the code page of every file the program reads
// or writes.
#include <QByteArray>
#include <QString>
#include <memory>

// Decodes CP932 bytes. The single bytes 0x80, 0xA0 and 0xFD to 0xFF are characters too
// (U+0080, U+F8F0 to U+F8F3), as Windows has them. A byte sequence that is not CP932 decodes
// to U+FFFD and, when given, sets *ok to false; it never throws and never reads past the bytes.
QString DecodeCp932(QByteArrayView bytes, bool* ok = nullptr);

// Whether a line feed that follows no carriage return ends a line (as a Linux editor writes
// lines) or is a character of the line (how a text of a Windows file carries a line break).
enum class LoneLineFeed { InsideLine, EndsLine };

// The lines of a CP932 text, each decoded as DecodeCp932 would decode it alone. A line ends at
// CR, optionally followed by LF; a lone LF stays inside the line unless told to end it, and a
// last line without a line end is a line like any other. One converter serves the whole text, in pieces of many
// lines, so a large file costs little more than decoding it in one pass, and only the line in
// hand is held besides the bytes. The bytes must outlive the reader.
class Cp932Lines {
public:
    explicit Cp932Lines(QByteArrayView bytes, LoneLineFeed lineFeed = LoneLineFeed::InsideLine);
    ~Cp932Lines();
    Cp932Lines(const Cp932Lines&) = delete;
    Cp932Lines& operator=(const Cp932Lines&) = delete;

    // The next line into *line; false at the end of the text.
    bool Next(QString* line);
    // The same as a view that holds until the next call: no copy of each line.
    bool Next(QStringView* line);

private:
    void DecodePiece();

    struct Converter;
    std::unique_ptr<Converter> Decoder;
    QByteArrayView Bytes;
    LoneLineFeed LineFeed;
    qsizetype BytesDone = 0;
    // The piece in hand, decoded whole, and how far its lines have been handed out.
    QString Piece;
    qsizetype PieceDone = 0;
    // A piece with a bad byte is handed out from its bytes instead, a line at a time.
    QByteArrayView BadPiece;
    qsizetype BadPieceDone = 0;
    QString BadLine;
};

struct Cp932Encoding {
    QByteArray Bytes;
    // The characters that had no code even after the usual look-alike mapping, each once,
    // in the order met. Each was written as "?".
    QString Unmappable;
};

// Encodes a text in CP932. Characters that many inputs produce but CP932 lacks are mapped
// to their usual look-alikes (WAVE DASH to the full-width tilde 0x8160, MINUS SIGN to 0x817C,
// YEN SIGN to 0x5C, OVERLINE to 0x7E, ...); anything else without a code becomes "?".
// Never writes 0xFC 0xFC for a character that has no code.
Cp932Encoding EncodeCp932(const QString& text);

// Shorthand when the caller has already dealt with unmappable characters.
inline QByteArray ToCp932(const QString& text) { return EncodeCp932(text).Bytes; }
