// The floor of reading a style library: the whole file decoded as code page 932 through the
// same table the program decodes with, in one pass, and split into lines, nothing else. A
// Qt Core program, as the tool is for this command.
//   bench_decode_floor LIBRARY.sty
#include "core/Cp932Table.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_decode_floor LIBRARY\n");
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
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    std::printf("%lld lines\n", static_cast<long long>(lines.size()));
    return 0;
}
