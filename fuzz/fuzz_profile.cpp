// The settings file reader and writer on any bytes. The first byte picks the key the program
// writes and the value it writes; the rest is the file. After the write the key reads back as
// written, every other key reads as before, and writing the same again changes no byte.
#include "fuzz/FuzzSupport.h"

#include "platform/Profile.h"

#include <QFile>
#include <array>

namespace {

struct Key {
    const char* Section;
    const char* Name;
};

// The keys the program reads and writes, and a few of other letter cases.
constexpr std::array<Key, 7> Keys{{
    {"Init", "Version"},
    {"Init", "Main_Left"},
    {"Init", "Main_Top"},
    {"Printer", "Locate_X"},
    {"Printer", "Locate_Y"},
    {"INIT", "main_left"},
    {"printer", "LOCATE_y"},
}};

QByteArray ReadBack(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Distinct spellings only: the reader finds keys without regard to letter case.
bool SameKey(const Key& a, const Key& b)
{
    return QString::fromLatin1(a.Section).compare(QString::fromLatin1(b.Section), Qt::CaseInsensitive) == 0 &&
           QString::fromLatin1(a.Name).compare(QString::fromLatin1(b.Name), Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzInputPath(QStringLiteral(".ini"));
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    WriteFuzzInput(path, data + 1, size - 1);

    std::array<QString, Keys.size()> before;
    std::array<std::int32_t, Keys.size()> numbers{};
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        before[i] = GetPrivateProfileStringA(QString::fromLatin1(Keys[i].Section), QString::fromLatin1(Keys[i].Name),
                                             QStringLiteral("\x01"), path);
        numbers[i] = GetPrivateProfileIntA(QString::fromLatin1(Keys[i].Section), QString::fromLatin1(Keys[i].Name), 7, path);
        FUZZ_CHECK(before[i] != QStringLiteral("\x01") || numbers[i] == 7, "a missing key did not give the default");
    }

    const Key& target = Keys[choice % Keys.size()];
    const QString value = QString::number(static_cast<int>(choice) * 997 - 100000);
    const QString section = QString::fromLatin1(target.Section);
    const QString name = QString::fromLatin1(target.Name);
    FUZZ_CHECK(WritePrivateProfileStringA(section, name, value, path), "the settings file could not be written");
    FUZZ_CHECK(GetPrivateProfileStringA(section, name, QString(), path) == value, "a written key reads back otherwise");
    FUZZ_CHECK(GetPrivateProfileIntA(section, name, 0, path) == value.toInt(), "a written number reads back otherwise");
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (SameKey(Keys[i], target))
            continue;
        const QString after = GetPrivateProfileStringA(QString::fromLatin1(Keys[i].Section),
                                                       QString::fromLatin1(Keys[i].Name), QStringLiteral("\x01"), path);
        FUZZ_CHECK(after == before[i], "writing one key changed another");
    }
    const QByteArray once = ReadBack(path);
    FUZZ_CHECK(WritePrivateProfileStringA(section, name, value, path), "the settings file could not be written again");
    FUZZ_CHECK(ReadBack(path) == once, "writing the same value again changed the file");
    return 0;
}
