// The version-4 reader on any bytes: it reads or refuses with a reason, tells nobody, never
// crashes, and what it reads is a label the rest of the program can store.
#include "fuzz/FuzzSupport.h"

#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzInputPath(QStringLiteral(".KVS"));
    WriteFuzzInput(path, data, size);
    FuzzPlatform& platform = FuzzPlatformInstance();
    platform.MessageCount = 0;

    const LabelFileRead read = ReadVersion4File(path);
    FUZZ_CHECK(platform.MessageCount == 0, "the reader showed a message");
    if (read.Ok()) {
        // Into the open label, as the Open command puts it there.
        ApplyRead(read, CurrentLabel());
        const LabelStyle& style = CurrentLabel().Style();
        // The imported style is saved as a version-5 file next: it must hold no zero
        // character, which would end its string early and shift every string after it.
        QString unstorable;
        StylePartBytes(style, &unstorable);
        TextPartBytes(CurrentLabel().Texts(), &unstorable);
        FUZZ_CHECK(!unstorable.contains(QChar(u'\0')), "an import produced a zero character");
    } else {
        FUZZ_CHECK(!read.Reason.isEmpty(), "a refused read did not say why");
    }
    CurrentLabel().ReplaceTexts(LabelTexts{});
    CurrentLabel().SetStyle(LabelStyle{});
    return 0;
}
