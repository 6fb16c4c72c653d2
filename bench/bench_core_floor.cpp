// The fixed cost of a command that draws nothing: a bare Qt Core program that reads the same
// file and writes a line about it, nothing of the program's code.
//   bench_core_floor FILE
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_core_floor FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    std::printf("{\"bytes\": %lld}\n", static_cast<long long>(bytes.size()));
    return 0;
}
