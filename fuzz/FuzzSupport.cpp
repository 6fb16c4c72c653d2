#include "fuzz/FuzzSupport.h"

#include "core/Cp932.h"
#include "core/Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
FuzzPlatform* platform = nullptr;
}

Printer& FuzzPlatform::DefaultPrinter()
{
    FuzzFail(__FILE__, __LINE__, "DefaultPrinter", "a reader asked for the printer");
}

QString FuzzPlatform::ProgramFolder() const { return FuzzFolder(); }

void FuzzFail(const char* file, int line, const char* condition, const char* message)
{
    std::fprintf(stderr, "%s:%d: check failed: %s: %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

void FuzzStart(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives to the end of the process, like the program's own.
    new QCoreApplication(*argc, *argv);
    platform = new FuzzPlatform;
    SetPlatform(platform);
    ResetProgramState();
    // The converter's tables are loaded and cached on first use; load them before the fuzzer
    // starts counting allocations, so they are not taken for leaks of the first input.
    DecodeCp932(QByteArrayView("\x82\xA0\x81", 3));
    EncodeCp932(QStringLiteral("〜é"));
    QDir().mkpath(FuzzFolder());
    // The folder goes when the fuzzer ends normally; after a crash it stays with the input.
    std::atexit([] { QDir(FuzzFolder()).removeRecursively(); });
}

FuzzPlatform& FuzzPlatformInstance() { return *platform; }

QString FuzzFolder()
{
    static const QString folder = [] {
        // The robustness script gives each run a folder of its own, which it removes itself:
        // libFuzzer ends without running the exit handlers that would remove ours.
        const QString given = qEnvironmentVariable("KOVRINA_FUZZ_SCRATCH");
        if (!given.isEmpty())
            return given;
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return base + QStringLiteral("/kovrina-fuzz-") + QString::number(getpid());
    }();
    return folder;
}

QString FuzzInputPath(const QString& ending) { return FuzzFolder() + QStringLiteral("/input") + ending; }

void WriteFuzzInput(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    // The scratch folder lives in a shared temporary place that a cleaner may empty while the
    // fuzzer runs: make it again rather than report the harness's own trouble as a finding.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        !(QDir().mkpath(FuzzFolder()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)))
        FuzzFail(__FILE__, __LINE__, "open", "the fuzz input file cannot be written");
    if (file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        FuzzFail(__FILE__, __LINE__, "write", "the fuzz input file cannot be written");
}

QString FuzzBytes::Text()
{
    const std::size_t start = pos_;
    while (pos_ < size_ && data_[pos_] != 0)
        ++pos_;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data_ + start), static_cast<qsizetype>(pos_ - start));
    if (pos_ < size_)
        ++pos_;
    return text;
}
