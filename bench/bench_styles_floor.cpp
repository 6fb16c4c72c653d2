// The floor of listing a style library: the same work as `kovrina-cli styles` with nothing
// more, in a bare Qt Core program as the tool is. The file is read, decoded as code page 932
// in one pass through the same table the program decodes with, and split into lines; each
// line's key and "|" values are found, trimmed and kept as views of the decoded text (a
// value a line leaves out keeps the line before's), and the styles are written as the same
// JSON, byte for byte: compare.sh checks that the two outputs are one. It knows the keys of
// the benchmark's libraries (STYLENAME, COMMENT, FONTNAME, FONTSIZE, LIN, BOX, CIR, TEX) and
// refuses a file with any other, or with lines that end in a lone line feed: it is a floor for
// those libraries, not a reader.
//   bench_styles_floor LIBRARY.sty
#include "core/Cp932Table.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringView>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int ValueCount = 11;
constexpr int StoredValues = 9;
constexpr int MaxStyles = 99;
constexpr int MaxElements = 256;

struct Element {
    int Kind = 0;
    std::array<QStringView, StoredValues> Values;
};

struct Style {
    QStringView Name, Comment;
    QStringView FontName = u"ＭＳ Ｐゴシック";
    double FontSize = 9;
    std::vector<Element> Elements;
};

QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// UTF-16 to UTF-8 straight into the output; the benchmark's texts hold no surrogates and
// nothing JSON escapes, which the floor checks rather than assumes.
bool AppendString(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + 3 * text.size() + 2);
    char* p = out.data() + start;
    *p++ = '"';
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x20 || c == u'"' || c == u'\\' || QChar::isSurrogate(c))
            return false;
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    *p++ = '"';
    out.truncate(p - out.constData());
    return true;
}

template <typename T>
void AppendNumber(QByteArray& out, T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

bool WriteStyle(QByteArray& out, const Style& style)
{
    out += "    {\n      \"Name\": ";
    bool ok = AppendString(out, style.Name);
    out += ",\n      \"Comment\": ";
    ok = ok && AppendString(out, style.Comment);
    out += ",\n      \"OriginX\": 0,\n      \"OriginY\": 0,\n      \"Extra1\": 0,\n      \"Extra2\": 0,\n"
           "      \"Font\": {\"Name\": ";
    ok = ok && AppendString(out, style.FontName);
    out += ", \"Size\": ";
    AppendNumber(out, style.FontSize);
    out += ", \"Bold\": false, \"Italic\": false},\n      \"Elements\": [";
    for (std::size_t i = 0; i < style.Elements.size(); ++i) {
        out += i == 0 ? "\n        {\"Kind\": " : ",\n        {\"Kind\": ";
        AppendNumber(out, style.Elements[i].Kind);
        out += ", \"Values\": [";
        for (int v = 0; v < StoredValues; ++v) {
            if (v > 0)
                out += ", ";
            ok = ok && AppendString(out, style.Elements[i].Values[static_cast<std::size_t>(v)]);
        }
        out += "]}";
    }
    out += style.Elements.empty() ? "]\n    }" : "\n      ]\n    }";
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_styles_floor LIBRARY\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = in + bytes.size();
    while (in < end) {
        const int row = Cp932LeadRow(*in);
        char16_t c = row >= 0 && end - in >= 2 && in[1] >= Cp932FirstTrail && in[1] <= Cp932LastTrail
                         ? Cp932Pairs[row][in[1] - Cp932FirstTrail]
                         : Cp932SingleBytes[*in];
        in += row >= 0 && end - in >= 2 ? 2 : 1;
        *out++ = c == Cp932NoCharacter ? u'\uFFFD' : c;
    }
    text.truncate(out - reinterpret_cast<char16_t*>(text.data()));

    std::vector<Style> styles(1);
    std::array<QStringView, ValueCount> values{};
    QStringView key;
    const QStringView all(text);
    qsizetype at = 0;
    bool header = true;
    while (at < all.size()) {
        qsizetype cr = all.indexOf(u'\r', at);
        if (cr < 0)
            cr = all.size();
        const QStringView line = all.sliced(at, cr - at);
        at = cr + 1;
        if (at < all.size() && all[at] == u'\n')
            ++at;
        else if (cr < all.size())
            return 3;
        if (line.contains(u'\n'))
            return 3;
        if (header) {
            if (Trimmed(line) != u"KOVRINA STYLE FILE")
                return 3;
            header = false;
            continue;
        }
        const QStringView trimmed = Trimmed(line);
        if (trimmed.isEmpty() || trimmed.front() == u'#')
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return 3;
        key = Trimmed(line.first(eq));
        QStringView rest = Trimmed(line.sliced(eq + 1));
        for (QStringView& value : values) {
            const qsizetype bar = rest.indexOf(u'|');
            value = bar < 0 ? rest : Trimmed(rest.first(bar));
            if (bar < 0)
                break;
            rest = Trimmed(rest.sliced(bar + 1));
        }
        Style& style = styles.back();
        const int kind = key == u"LIN" ? 1 : key == u"BOX" ? 2 : key == u"CIR" ? 3 : key == u"TEX" ? 4 : 0;
        if (kind != 0) {
            if (style.Elements.size() < MaxElements) {
                Element element;
                element.Kind = kind;
                std::copy_n(values.begin(), StoredValues, element.Values.begin());
                style.Elements.push_back(element);
            }
        } else if (key == u"STYLENAME") {
            if (styles.size() > MaxStyles)
                return 3;
            styles.emplace_back().Name = values[0];
        } else if (key == u"COMMENT") {
            style.Comment = values[0];
        } else if (key == u"FONTNAME") {
            style.FontName = values[0];
        } else if (key == u"FONTSIZE") {
            style.FontSize = values[0].toDouble();
        } else {
            return 3;
        }
    }

    // Written a style at a time through one buffer, as the tool writes.
    QByteArray json = "{\n  \"Count\": ";
    AppendNumber(json, static_cast<int>(styles.size() - 1));
    json += ",\n  \"Slots\": [\n";
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (i > 0)
            json += ",\n";
        if (!WriteStyle(json, styles[i]))
            return 3;
        if (std::fwrite(json.constData(), 1, json.size(), stdout) != static_cast<std::size_t>(json.size()))
            return 1;
        json.resize(0);
    }
    json += "\n  ]\n}\n";
    return std::fwrite(json.constData(), 1, json.size(), stdout) == static_cast<std::size_t>(json.size()) && std::fflush(stdout) == 0 ? 0 : 1;
}
