// The style writer against the reader, on every style any bytes make: each style the writer can
// write reads back alone with every stored value the same, and the library with every style
// rewritten reads as the library it came from.
#include "fuzz/FuzzSupport.h"

#include "core/LabelModel.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"

#include <memory>

namespace {

// A whole table made anew would be megabytes on the stack, and emptying all hundred slots
// would cost more than the reading: only the slots a read reached are emptied.
void Clear(StyleTable& table)
{
    for (int s = 0; s <= table.Count; ++s)
        table.Slots[static_cast<std::size_t>(s)] = LabelStyle{};
    table.Count = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray header = "KOVRINA STYLE FILE\r\n";
    const QByteArray library = header + QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Tables of a hundred styles are megabytes: on the heap, and made once.
    static const auto table = std::make_unique<StyleTable>();
    static const auto back = std::make_unique<StyleTable>();
    Clear(*table);
    if (!ReadStyleLibrary(library, *table))
        return 0;
    QByteArray rewritten = library;
    bool whole = true;
    for (int i = table->Count; i >= 1; --i) {
        const LabelStyle& style = table->Slots[static_cast<std::size_t>(i)];
        const StyleBlockText block = StyleBlockLines(style);
        if (!block.Problem.isEmpty() || !block.Unmappable.isEmpty()) {
            whole = false;
            continue;
        }
        Clear(*back);
        FUZZ_CHECK(ReadStyleLibrary(header + block.Bytes, *back), "a written block is no library");
        FUZZ_CHECK(back->Count == 1, "a written block is not one style");
        FUZZ_CHECK(SameStoredStyle(back->Slots[1], style), "a written style reads back differently");
        rewritten = WithStyleBlock(rewritten, i, block.Bytes);
    }
    if (!whole)
        return 0;
    Clear(*back);
    FUZZ_CHECK(ReadStyleLibrary(rewritten, *back), "the rewritten library is no library");
    FUZZ_CHECK(back->Count == table->Count, "the rewritten library has another count");
    for (int i = 0; i <= table->Count; ++i)
        FUZZ_CHECK(SameStoredStyle(back->Slots[static_cast<std::size_t>(i)], table->Slots[static_cast<std::size_t>(i)]),
                   "a rewritten style reads back differently");
    return 0;
}
