// The style library reader on any bytes: it reads or refuses, never crashes, never writes
// beyond the table, and a refused file leaves the table as it was.
#include "fuzz/FuzzSupport.h"

#include "core/Document.h"
#include "styles/StyleLibrary.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzInputPath(QStringLiteral(".sty"));
    WriteFuzzInput(path, data, size);

    StyleTable& table = App().Styles;
    // A marker in a slot the reader must not touch when it refuses the file.
    table.Count = 7;
    table.Slots[1].Name = QStringLiteral("marker");
    const bool read = LoadStyleLibrary(path, table);
    if (!read) {
        FUZZ_CHECK(table.Count == 7 && table.Slots[1].Name == QStringLiteral("marker"),
                   "a refused style file changed the table");
    } else {
        FUZZ_CHECK(table.Count >= 0 && table.Count <= MaxLibraryStyles, "style count out of range");
        for (int s = 0; s <= table.Count; ++s) {
            const LabelStyle& style = table.Slots[static_cast<std::size_t>(s)];
            FUZZ_CHECK(style.ElementCount() >= 0 && style.ElementCount() <= MaxElements, "element count out of range");
            FUZZ_CHECK(style.Font.Size == style.Font.Size, "font size is not a number");
        }
    }
    // Only the slots this input could reach are cleared: clearing all hundred every time
    // would cost more than the reading.
    const int used = std::max<int>(table.Count, 1);
    for (int s = 0; s <= used; ++s)
        table.Slots[static_cast<std::size_t>(s)] = LabelStyle{};
    table.Count = 0;
    return 0;
}
