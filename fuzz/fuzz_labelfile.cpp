// The version-5 label reader on any bytes. A file it reads must come back the same after a
// save: the texts and the style part written by the writer read back to what was read, as
// long as nothing had to be replaced by "?".
#include "fuzz/FuzzSupport.h"

#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"

#include <QFile>

namespace {

struct Snapshot {
    LabelTexts Texts;
    std::int32_t OriginX, OriginY, Extra1, Extra2;
    StyleFont Font;
    QList<StyleElement> Elements;   // up to and including the first of a kind below 1
};

Snapshot Take()
{
    const LabelStyle& style = CurrentLabel().Style();
    Snapshot s{CurrentLabel().Texts(), style.OriginX, style.OriginY, style.Extra1, style.Extra2, style.Font, {}};
    for (int i = 0; i < MaxElements; ++i) {
        const StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
        StyleElement kept;
        if (i > 0 && e.Kind <= 0) {
            // The element that ends the list after the first is not stored: the end of the
            // file ends it. Only that it ends the list counts.
            s.Elements.append(kept);
            break;
        }
        kept.Kind = e.Kind;
        for (int v = 0; v < StoredValueCount; ++v)
            kept.Values[static_cast<std::size_t>(v)] = e.Values[static_cast<std::size_t>(v)];
        s.Elements.append(kept);
        if (e.Kind <= 0)
            break;
    }
    return s;
}

// The first part that differs, or nullptr.
const char* Difference(const Snapshot& a, const Snapshot& b)
{
    if (a.Texts.Text != b.Texts.Text) return "texts";
    if (a.OriginX != b.OriginX || a.OriginY != b.OriginY) return "origin";
    if (a.Extra1 != b.Extra1 || a.Extra2 != b.Extra2) return "extras";
    if (a.Font.Name != b.Font.Name) return "font name";
    if (a.Font.Size != b.Font.Size) return "font size";
    if (a.Font.Bold != b.Font.Bold || a.Font.Italic != b.Font.Italic) return "font bold or italic";
    if (a.Elements.size() != b.Elements.size()) return "element count";
    for (qsizetype i = 0; i < a.Elements.size(); ++i) {
        if (a.Elements[i].Kind != b.Elements[i].Kind) return "element kind";
        if (a.Elements[i].Values != b.Elements[i].Values) return "element values";
    }
    return nullptr;
}

// What the Open command does with a version-5 file, without its message and caption.
bool Load(const QString& path)
{
    const LabelFileRead read = ReadLabelFile(path);
    if (!read.Ok())
        return false;
    ApplyRead(read, CurrentLabel());
    return true;
}

void Clear()
{
    CurrentLabel().ReplaceTexts(LabelTexts{});
    CurrentLabel().SetStyle(LabelStyle{});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzInputPath(QStringLiteral(".KVT"));
    static const QString again = FuzzInputPath(QStringLiteral("-again.KVT"));
    WriteFuzzInput(path, data, size);
    Clear();

    if (Load(path)) {
        const Snapshot first = Take();
        QString unstorable;
        QByteArray saved = TextPartBytes(first.Texts, &unstorable);
        saved += StylePartBytes(CurrentLabel().Style(), &unstorable);
        if (unstorable.isEmpty()) {
            WriteFuzzInput(again, reinterpret_cast<const std::uint8_t*>(saved.constData()),
                           static_cast<std::size_t>(saved.size()));
            Clear();
            FUZZ_CHECK(Load(again), "a saved label file does not load");
            const char* difference = Difference(first, Take());
            FUZZ_CHECK(difference == nullptr, difference);
        }
    }
    Clear();
    return 0;
}
