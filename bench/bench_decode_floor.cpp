// The floor of reading a large style library: the whole file decoded as code page 932 in one
// pass and split into lines, nothing else.
//   bench_decode_floor LIBRARY.sty
#include <QFile>
#include <QStringDecoder>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_decode_floor LIBRARY\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    std::printf("%lld lines\n", static_cast<long long>(lines.size()));
    return 0;
}
