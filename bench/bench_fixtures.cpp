// Writes the inputs of bench/compare.sh into a folder: 1,000 version-4 labels under in/ and a
// style library of about 20 MB, big.sty.
//   bench_fixtures FOLDER
#include "bench/support/BenchFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_fixtures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("in")) || !folder.mkpath(QStringLiteral("out")))
        return 1;
    for (int i = 0; i < 1000; ++i)
        if (!Write(folder.filePath(QStringLiteral("in/label%1.KVS").arg(i, 4, 10, QLatin1Char('0'))), Version4Label(i)))
            return 1;
    return Write(folder.filePath(QStringLiteral("big.sty")), LargeStyleLibrary(20 * 1024 * 1024)) ? 0 : 1;
}
