// The sheet file reader on any bytes: it reads or refuses, never crashes, keeps within its
// limits, and every problem it reports names a line of the input.
#include "fuzz/FuzzSupport.h"

#include "sheets/SheetFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SheetFileRead read = ParseSheetFile(bytes);
    if (!read.Ok) {
        FUZZ_CHECK(read.Sheets.isEmpty() && !read.Reason.isEmpty(), "a refused sheet file gave sheets or no reason");
        return 0;
    }
    FUZZ_CHECK(read.Sheets.size() <= MaxSheets, "more sheets than the limit");
    for (const SheetStock& sheet : read.Sheets) {
        FUZZ_CHECK(sheet.Positions.size() <= MaxSheetPositions, "more positions than the limit");
        FUZZ_CHECK(sheet.PaperWidth > 0 && sheet.PaperHeight > 0, "a paper without size");
        for (const SheetPosition& p : sheet.Positions)
            FUZZ_CHECK(p.Width > 0 && p.Height > 0, "a position without size");
    }
    // CR LF, CR and LF each end a line.
    const qsizetype lines = bytes.count('\r') + bytes.count('\n') - bytes.count("\r\n") + 1;
    for (const SheetFileProblem& problem : read.Problems)
        FUZZ_CHECK(problem.Line >= 2 && problem.Line <= lines && !problem.Text.isEmpty(), "a problem off the file's lines");
    return 0;
}
