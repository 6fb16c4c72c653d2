// Writes the decoding table of code page 932 as C++ source, read from the system's converter
// when the program is built: the program decodes with the table and needs the converter only
// for bytes that are no character. A byte or pair the converter reports as an error, or makes
// into anything but one UTF-16 unit, has no entry (0xFFFF). When every such entry is one the
// converter rejects, the table alone also decides what bad bytes become (U+FFFD each), and the
// program never needs the converter at all.
#include "core/Cp932Decoder.h"
#include "core/Cp932Table.h"

#include <QFile>
#include <cstdio>

namespace {

bool IsLeadByte(int b) { return Cp932LeadRow(static_cast<unsigned char>(b)) >= 0; }
bool IsTrailByte(int b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
// The bytes that stand for characters of their own although the converter rejects them.
bool IsSingleByteCharacter(int b) { return b == 0x80 || b == 0xA0 || b >= 0xFD; }

// Whether the converter rejects these bytes outright (or makes nothing of them), which is what
// a decoder that puts U+FFFD in their place assumes of every byte or pair without an entry.
bool Rejects(CountingDecoder& decoder, QByteArrayView bytes)
{
    const qsizetype before = decoder.InvalidCount();
    const QString text = decoder.decode(bytes);
    return decoder.InvalidCount() != before || text.isEmpty();
}

char16_t Entry(CountingDecoder& decoder, QByteArrayView bytes)
{
    const qsizetype before = decoder.InvalidCount();
    const QString text = decoder.decode(bytes);
    if (decoder.InvalidCount() != before || text.size() != 1 || text[0].unicode() == 0xFFFF ||
        text[0] == QChar::ReplacementCharacter)
        return 0xFFFF;
    return text[0].unicode();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    CountingDecoder decoder;
    if (!decoder.isValid()) {
        std::fprintf(stderr, "%s: no windows-31j converter\n", argv[0]);
        return 1;
    }
    QByteArray out = "// Made by Cp932TableMaker from the system's converter when the program was built.\n"
                     "#include \"core/Cp932Table.h\"\n\n"
                     "const char16_t Cp932SingleBytes[256] = {";
    int mapped = 0;
    bool decidesAll = true;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const char16_t c = IsLeadByte(b) ? 0xFFFF : Entry(decoder, QByteArrayView(&byte, 1));
        mapped += c != 0xFFFF;
        if (c == 0xFFFF && !IsLeadByte(b) && !IsSingleByteCharacter(b))
            decidesAll = decidesAll && Rejects(decoder, QByteArrayView(&byte, 1));
        out += (b % 16 == 0 ? "\n    " : " ") + QByteArray::number(c) + ',';
    }
    out += "\n};\n\nconst char16_t Cp932Pairs[Cp932LeadBytes][Cp932TrailBytes] = {";
    for (int lead = 0; lead < 256; ++lead) {
        if (!IsLeadByte(lead))
            continue;
        out += "\n    {";
        for (int trail = Cp932FirstTrail; trail <= Cp932LastTrail; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const char16_t c = Entry(decoder, QByteArrayView(pair, 2));
            mapped += c != 0xFFFF;
            if (c == 0xFFFF && IsTrailByte(trail))
                decidesAll = decidesAll && Rejects(decoder, QByteArrayView(pair, 2));
            out += ((trail - Cp932FirstTrail) % 16 == 0 ? "\n     " : " ") + QByteArray::number(c) + ',';
        }
        out += "},";
    }
    out += "\n};\n\nconst bool Cp932TableDecidesAll = ";
    out += decidesAll ? "true;\n" : "false;\n";
    // The converter's table has about 7,900 pairs and 190 single bytes; far fewer means it is
    // not the converter the program expects.
    if (mapped < 7000) {
        std::fprintf(stderr, "%s: only %d characters from windows-31j\n", argv[0], mapped);
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
