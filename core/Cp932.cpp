#include "core/Cp932.h"

#include "core/Cp932Decoder.h"
#include "core/Cp932Table.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>

namespace {
bool IsLeadByte(unsigned char b) { return Cp932LeadRow(b) >= 0; }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Five bytes that stand alone and that Windows maps to characters of their own, but that the
// converter reports as errors: 0x80 to U+0080, 0xA0 and 0xFD to 0xFF to private-use U+F8F0 to
// U+F8F3. Kept both ways, a label that holds them is saved again byte for byte.
constexpr unsigned char SingleBytes[] = {0x80, 0xA0, 0xFD, 0xFE, 0xFF};
constexpr char16_t SingleByteChars[] = {0x0080, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3};

char16_t SingleByteChar(unsigned char b)
{
    for (std::size_t i = 0; i < std::size(SingleBytes); ++i)
        if (SingleBytes[i] == b)
            return SingleByteChars[i];
    return 0;
}

int SingleByteOf(char16_t c)
{
    for (std::size_t i = 0; i < std::size(SingleByteChars); ++i)
        if (SingleByteChars[i] == c)
            return SingleBytes[i];
    return -1;
}

// Below 0x80 a byte is the character of its number, but for the three control codes that
// the converter swaps as IBM's tables do (0x1A, 0x1C and 0x7F): a text of the other such
// characters needs no converter, and most texts of a label file are numbers or empty.
bool IsPlainByte(unsigned char b) { return b < 0x80 && b != 0x1A && b != 0x1C && b != 0x7F; }

bool AllPlain(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsPlainByte(static_cast<unsigned char>(c)); });
}

bool AllPlain(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && IsPlainByte(static_cast<unsigned char>(c.unicode())); });
}

// Decodes through the table made from the converter, into *text; false, with *text undefined,
// at the first byte that is not a character by itself or with its trail byte, which is then
// left to the converter. Where the table decodes, it gives what the converter gives.
bool DecodeFromTable(QByteArrayView bytes, QString* text)
{
    text->resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text->data());
    char16_t* const start = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        char16_t c;
        if (const int row = Cp932LeadRow(*in); row >= 0) {
            if (end - in < 2 || in[1] < Cp932FirstTrail || in[1] > Cp932LastTrail)
                return false;
            c = Cp932Pairs[row][in[1] - Cp932FirstTrail];
            in += 2;
        } else {
            c = Cp932SingleBytes[*in];
            ++in;
        }
        if (c == Cp932NoCharacter)
            return false;
        *out++ = c;
    }
    text->truncate(out - start);
    return true;
}

// Decodes through the table into *text whatever the bytes, as DecodeEachCharacter below would
// through the converter: a lead byte pairs only with a byte that can follow it, a byte or pair
// without a character becomes one U+FFFD, and nothing else moves. Used only where the table
// decides every case (Cp932TableDecidesAll), so bytes that are no text at all, a binary body
// pasted into a library, cost a table look-up each instead of a call into the converter.
// Returns whether every byte was good.
bool DecodeEachFromTable(QByteArrayView bytes, QString* text)
{
    text->resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text->data());
    char16_t* const start = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    bool good = true;
    while (in < end) {
        char16_t c;
        if (const int row = Cp932LeadRow(*in); row >= 0) {
            if (end - in >= 2 && IsTrailByte(in[1])) {
                c = Cp932Pairs[row][in[1] - Cp932FirstTrail];
                in += 2;
            } else {
                c = Cp932NoCharacter;
                ++in;
            }
        } else {
            c = Cp932SingleBytes[*in];
            if (c == Cp932NoCharacter)
                if (const char16_t single = SingleByteChar(*in); single != 0)
                    c = single;
            ++in;
        }
        if (c == Cp932NoCharacter) {
            c = QChar::ReplacementCharacter;
            good = false;
        }
        *out++ = c;
    }
    text->truncate(out - start);
    return good;
}

// One decoder for each thread, kept: making one costs more than converting the texts of a
// label file, and one for a whole text rather than one per character keeps garbage of a
// megabyte at a fraction of a second rather than over a second.
CountingDecoder& SharedDecoder()
{
    thread_local CountingDecoder decoder;
    return decoder;
}

// One character at a time, so that a bad pair or a lone lead byte at the end becomes U+FFFD in
// its place and nothing else moves. (The converter itself would drop the lone byte and write
// U+001A for a bad pair.) Returns whether every byte was good.
bool DecodeEachCharacter(QByteArrayView bytes, CountingDecoder& one, QString* text)
{
    text->clear();
    text->reserve(bytes.size());
    bool bad = false;
    for (qsizetype i = 0; i < bytes.size();) {
        // A lead byte pairs only with a byte that can follow it; before anything else (a blank,
        // a line feed, the end) it stands alone as U+FFFD and the next byte is read for itself.
        const bool lead = IsLeadByte(static_cast<unsigned char>(bytes[i]));
        const qsizetype len = !lead ? 1 : (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) ? 2 : 0;
        if (len == 0) {
            *text += QChar(QChar::ReplacementCharacter);
            bad = true;
            ++i;
            continue;
        }
        if (const char16_t single = len == 1 ? SingleByteChar(static_cast<unsigned char>(bytes[i])) : 0; single != 0) {
            *text += QChar(single);
            ++i;
            continue;
        }
        const qsizetype before = one.InvalidCount();
        const QString piece = one.decode(bytes.sliced(i, len));
        if (one.InvalidCount() != before || piece.isEmpty()) {
            *text += QChar(QChar::ReplacementCharacter);
            bad = true;
        } else {
            *text += piece;
        }
        i += len;
    }
    return !bad;
}
}  // namespace

QString DecodeCp932(QByteArrayView bytes, bool* ok)
{
    if (AllPlain(bytes)) {
        if (ok)
            *ok = true;
        // Never a null text, as the converter gives none.
        return QString::fromLatin1(bytes.data() ? bytes : QByteArrayView("", 0));
    }
    QString text;
    if (Cp932TableDecidesAll) {
        const bool good = DecodeEachFromTable(bytes, &text);
        if (ok)
            *ok = good;
        return text;
    }
    if (DecodeFromTable(bytes, &text)) {
        if (ok)
            *ok = true;
        return text;
    }
    CountingDecoder& decoder = SharedDecoder();
    const qsizetype before = decoder.InvalidCount();
    text = decoder.decode(bytes);
    if (decoder.InvalidCount() == before) {
        if (ok)
            *ok = true;
        return text;
    }
    // Slow path, only for bytes the converter does not take whole.
    const bool good = DecodeEachCharacter(bytes, decoder, &text);
    if (ok)
        *ok = good;
    return text;
}

// With Qt 6.4 the converter's error flag stays raised after resetState(), so the one converter
// is judged by its count of bad characters, piece by piece. It is made only for a piece the
// table does not decode.
struct Cp932Lines::Converter {
    CountingDecoder Decoder;
};

Cp932Lines::Cp932Lines(QByteArrayView bytes, LoneLineFeed lineFeed) : Bytes(bytes), LineFeed(lineFeed) {}

Cp932Lines::~Cp932Lines() = default;

namespace {
// The line of text that starts at *done, and *done moved past its CR, CR LF or (when it ends a
// line) LF. CR and LF are never the second byte of a double-byte character, so the bytes can be
// cut as well as the text.
template <typename Text>
Text LineAt(Text text, qsizetype* done, LoneLineFeed lineFeed)
{
    const qsizetype start = *done;
    qsizetype end = start;
    const bool lfEnds = lineFeed == LoneLineFeed::EndsLine;
    while (end < text.size() && text[end] != u'\r' && !(lfEnds && text[end] == u'\n'))
        ++end;
    *done = end + 1;
    if (end < text.size() && text[end] == u'\r' && *done < text.size() && text[*done] == u'\n')
        ++*done;
    return text.sliced(start, end - start);
}
}  // namespace

bool Cp932Lines::Next(QString* line)
{
    QStringView view;
    if (!Next(&view))
        return false;
    *line = view.toString();
    return true;
}

bool Cp932Lines::Next(QStringView* line)
{
    for (;;) {
        if (PieceDone < Piece.size()) {
            *line = LineAt(QStringView(Piece), &PieceDone, LineFeed);
            return true;
        }
        if (BadPieceDone < BadPiece.size()) {
            const QByteArrayView bytes = LineAt(BadPiece, &BadPieceDone, LineFeed);
            const qsizetype before = Decoder->Decoder.InvalidCount();
            BadLine = Decoder->Decoder.decode(bytes);
            if (Decoder->Decoder.InvalidCount() != before)
                DecodeEachCharacter(bytes, Decoder->Decoder, &BadLine);
            *line = BadLine;
            return true;
        }
        if (BytesDone >= Bytes.size())
            return false;
        DecodePiece();
    }
}

// The next piece: about 64 KB of whole lines, so a line never spans two pieces.
void Cp932Lines::DecodePiece()
{
    constexpr qsizetype PieceBytes = 64 * 1024;
    const qsizetype start = BytesDone;
    qsizetype end = Bytes.size();
    if (end - start > PieceBytes) {
        const QByteArrayView rest = Bytes.sliced(start + PieceBytes);
        qsizetype cut = rest.indexOf('\r');
        if (LineFeed == LoneLineFeed::EndsLine) {
            const qsizetype lf = rest.indexOf('\n');
            if (lf >= 0 && (cut < 0 || lf < cut))
                cut = lf;
        }
        if (cut >= 0) {
            end = start + PieceBytes + cut + 1;
            if (rest[cut] == '\r' && end < Bytes.size() && Bytes[end] == '\n')
                ++end;
        }
    }
    BytesDone = end;
    const QByteArrayView piece = Bytes.sliced(start, end - start);
    PieceDone = 0;
    if (Cp932TableDecidesAll) {
        DecodeEachFromTable(piece, &Piece);
        return;
    }
    if (DecodeFromTable(piece, &Piece))
        return;
    if (!Decoder)
        Decoder = std::make_unique<Converter>();
    const qsizetype before = Decoder->Decoder.InvalidCount();
    Piece = Decoder->Decoder.decode(piece);
    PieceDone = 0;
    if (Decoder->Decoder.InvalidCount() != before) {
        Piece.clear();
        BadPiece = piece;
        BadPieceDone = 0;
    }
}

namespace {

// Look-alikes for characters that input methods produce but code page 932 has no code for.
char16_t LookAlike(char16_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E;  // WAVE DASH -> FULLWIDTH TILDE (0x8160)
    case 0x2016: return 0x2225;  // DOUBLE VERTICAL LINE -> PARALLEL TO (0x8161)
    case 0x2212: return 0xFF0D;  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS (0x817C)
    case 0x00A2: return 0xFFE0;  // CENT SIGN -> FULLWIDTH CENT SIGN (0x8191)
    case 0x00A3: return 0xFFE1;  // POUND SIGN -> FULLWIDTH POUND SIGN (0x8192)
    case 0x00AC: return 0xFFE2;  // NOT SIGN -> FULLWIDTH NOT SIGN (0x81CA)
    case 0x2014: return 0x2015;  // EM DASH -> HORIZONTAL BAR (0x815C)
    case 0x00A5: return u'\\';   // YEN SIGN -> 0x5C
    case 0x203E: return u'~';    // OVERLINE -> 0x7E
    default: return 0;
    }
}

// The encoder's counterpart of CountingDecoder: one for a whole text.
class CountingEncoder : public QStringEncoder {
public:
    CountingEncoder() : QStringEncoder("windows-31j", QStringConverter::Flag::Stateless) {}
    qsizetype InvalidCount() const { return state.invalidChars; }

    bool Encodes(QStringView piece, QByteArray* out)
    {
        const qsizetype before = InvalidCount();
        QByteArray bytes = encode(piece);
        if (InvalidCount() != before)
            return false;
        *out = bytes;
        return true;
    }
};

CountingEncoder& SharedEncoder()
{
    thread_local CountingEncoder encoder;
    return encoder;
}

}  // namespace

Cp932Encoding EncodeCp932(const QString& text)
{
    Cp932Encoding result;
    if (AllPlain(text)) {
        result.Bytes = QByteArray(text.size(), Qt::Uninitialized);
        std::transform(text.begin(), text.end(), result.Bytes.begin(), [](QChar c) { return static_cast<char>(c.unicode()); });
        return result;
    }
    CountingEncoder& one = SharedEncoder();
    if (one.Encodes(text, &result.Bytes))
        return result;
    // Slow path, only for texts with a character that has no code: one character at a time.
    result.Bytes.clear();
    result.Bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QStringView piece(text.constData() + i, len);
        QByteArray bytes;
        if (const int single = len == 1 ? SingleByteOf(piece[0].unicode()) : -1; single >= 0) {
            result.Bytes += static_cast<char>(single);
        } else if (one.Encodes(piece, &bytes)) {
            result.Bytes += bytes;
        } else if (char16_t alike = LookAlike(piece[0].unicode()); len == 1 && alike != 0 &&
                   one.Encodes(QStringView(&alike, 1), &bytes)) {
            result.Bytes += bytes;
        } else {
            result.Bytes += '?';
            if (!result.Unmappable.contains(piece))
                result.Unmappable += piece;
        }
        i += len - 1;
    }
    return result;
}
