// Writes the inputs of bench/compare.sh into a folder: 1,000 version-4 labels under in/, a
// style library of about 20 MB, big.sty, and face.KVT, the first label's texts in the shipped
// library's disc face style.
//   bench_fixtures FOLDER
#include "bench/support/BenchFixtures.h"
#include "core/LabelModel.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A sheet of face labels is printed in a face style: the labels' own style draws on plain
// paper only. The style is the first the library names so, as bench_sheet chooses it.
bool WriteFaceLabel(const QString& label, const QString& path)
{
    const auto library = std::make_unique<StyleTable>();
    LabelFileRead read = ReadAnyLabelFile(label);
    if (!read.Ok() || !LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *library))
        return false;
    for (int i = 1; i <= library->Count; ++i) {
        const LabelStyle& style = library->Slots[static_cast<std::size_t>(i)];
        if (style.Name.contains(QStringLiteral("面ラベル")))
            return Write(path, LabelFileBytes(read.Texts, style));
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: bench_fixtures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("in")) || !folder.mkpath(QStringLiteral("out")))
        return 1;
    for (int i = 0; i < 1000; ++i)
        if (!Write(folder.filePath(QStringLiteral("in/label%1.KVS").arg(i, 4, 10, QLatin1Char('0'))), Version4Label(i)))
            return 1;
    if (!WriteFaceLabel(folder.filePath(QStringLiteral("in/label0000.KVS")), folder.filePath(QStringLiteral("face.KVT"))))
        return 1;
    return Write(folder.filePath(QStringLiteral("big.sty")), LargeStyleLibrary(20 * 1024 * 1024)) ? 0 : 1;
}
