#pragma once
// What every fuzz target shares: a platform layer that answers every box at once and keeps
// nothing, the one input file on a memory file system, and a check that aborts loudly so the
// fuzzer keeps the input.
#include "platform/Platform.h"

#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzPlatform final : public PlatformServices {
public:
    int MessageCount = 0;

    MsgAnswer MessageBox(const QString&, MsgButtons buttons, int, MsgIcon) override
    {
        ++MessageCount;
        // Ok where that is the only button; otherwise the safe choice, so no file is overwritten.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    int ShowOpen(CommonDialog& dialog) override { dialog.FileName.clear(); return 0; }
    int ShowSave(CommonDialog& dialog) override { dialog.FileName.clear(); return 0; }
    int ShowPrinter(CommonDialog&) override { return 0; }
    int ShowFont(CommonDialog&) override { return 0; }
    Printer& DefaultPrinter() override;
    QString ProgramFolder() const override;
    QString ProgramName() const override { return QStringLiteral("Kovrina"); }
    QString ProgramFileName() const override { return QStringLiteral("Kovrina"); }
    QSize ScreenTwips() const override { return QSize(19200, 14400); }
    QString LongDate() const override { return QStringLiteral("2026年12月18日"); }
    QString LongTime() const override { return QStringLiteral("12:34:56"); }
    void OsVersion(int* major, int* minor) const override { *major = 6; *minor = 1; }
    int ShellOpen(const QString&) override { return 42; }
    void SendKeystroke(Keystroke) override {}
    void EndProgram() override {}
};

// Once per process: the Qt application object (offscreen), the platform, the memory fields as
// the main window's fields, and the program state as at start-up.
void FuzzStart(int* argc, char*** argv);
FuzzPlatform& FuzzPlatformInstance();

// A folder of this process on a memory file system, and the input file in it.
QString FuzzFolder();
QString FuzzInputPath(const QString& ending);
// Puts the fuzzer's bytes in place as the whole input file.
void WriteFuzzInput(const QString& path, const std::uint8_t* data, std::size_t size);

// Aborts with the message when the condition is false: a broken promise of the code under test.
#define FUZZ_CHECK(condition, message) \
    do { \
        if (!(condition)) \
            FuzzFail(__FILE__, __LINE__, #condition, message); \
    } while (false)
[[noreturn]] void FuzzFail(const char* file, int line, const char* condition, const char* message);

// Reads the input in small pieces: fixed-width numbers and zero-terminated strings, with
// zeros once the bytes run out.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int32_t Int32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    // Up to the next zero byte (or the end), as UTF-8, so that any character can come out.
    QString Text();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
