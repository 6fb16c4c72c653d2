/*
 * Answers Qt's requests for a translation from a small constant table, searched in order for a
 * match on both context and source text.
 */
#include "platform/QtJapaneseCatalogue.h"

#include <cstring>

namespace {

struct Entry {
    const char* Context;
    const char* Source;
    // UTF-8, as translate decodes it. For QT_LAYOUT_DIRECTION it is no wording but the direction
    // Qt lays widgets out in.
    const char* Japanese;
};

// Context and source text exactly as Qt asks for them.
const Entry Entries[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたは範囲をコンマで区切って指定します．範囲は二つの番号をハイフンでつなぎます．"
     "例: 3,5-7,9 は 3，5，6，7，9 ページを印刷します．"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "両立しないオプションがあります．直して下さい．"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
};

}  // namespace

// The disambiguation and the plural number are ignored, so they cannot select a different text.
QString QtJapaneseCatalogue::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Entry& entry : Entries) {
        // Both must match: "Off" is しない under QPrintSettingsOutput but not found under another
        // context.
        if (std::strcmp(entry.Context, context) == 0 && std::strcmp(entry.Source, sourceText) == 0)
            return QString::fromUtf8(entry.Japanese);
    }
    // A null string, unlike an empty one, makes Qt ask the next translator.
    return {};
}
