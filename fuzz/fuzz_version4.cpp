// The version-4 import on any bytes: it imports or refuses with a message, never crashes,
// and what it imports is a style the rest of the program can store.
#include "fuzz/FuzzSupport.h"

#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/Version4Import.h"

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

    if (ImportVersion4File(path)) {
        FUZZ_CHECK(platform.MessageCount == 0, "an import that worked showed a message");
        const LabelStyle& style = CurrentLabel().Style();
        // The imported style is saved as a version-5 file next: it must hold no zero
        // character, which would end its string early and shift every string after it.
        QString unstorable;
        StylePartBytes(style, &unstorable);
        TextPartBytes(CurrentLabel().Texts(), &unstorable);
        FUZZ_CHECK(!unstorable.contains(QChar(u'\0')), "an import produced a zero character");
    } else {
        FUZZ_CHECK(platform.MessageCount == 1, "a refused import did not say why, once");
    }
    CurrentLabel().ReplaceTexts(LabelTexts{});
    CurrentLabel().SetStyle(LabelStyle{});
    return 0;
}
